// The installation record card: its controls, the opening and each activation, the header with
// the type rules that chain the parent lists, change tracking, the buttons and the hierarchy
// refresh. The tabs and grids, the save and the grid checks have their own files.
#include "installations/frmDetallePotrero.h"

#include "data/AccionUsuario.h"
#include "data/CLoginInterno.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "installations/BaseFinca.h"
#include "installations/CPotrero.h"
#include "installations/EstadoInstalaciones.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmDetallePotrero");

using controls::boton;
using controls::caja;
using controls::etiqueta;

controls::ComboBox* lista(const char* nombre, bool editable, QWidget* padre)
{
    auto* c = controls::nombrado<controls::ComboBox>(QString::fromLatin1(nombre), padre);
    c->setEditable(editable);
    if (editable)
        c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Chooses the first entry, from the top, whose item data is the id; none when no entry has it.
void elegirPorDato(controls::ComboBox& c, const Variant& id)
{
    c.setCurrentIndex(-1);
    if (id.sinValor())
        return;
    for (int i = 0; i < c.ListCount(); ++i)
        if (c.ItemData(i) == id.toLong()) {
            c.setCurrentIndex(i);
            return;
        }
}

// Empties the list and fills it with the rows' text and id, nothing chosen.
void llenar(controls::ComboBox& c, db::Recordset& rs, const char* texto, const char* id)
{
    c.Clear();
    for (; !rs.Eof(); rs.MoveNext()) {
        c.AddItem(rs.valor(QString::fromLatin1(texto)).toString());
        c.setItemData(c.NewIndex(), rs.valor(QString::fromLatin1(id)).toInt32());
    }
    c.setCurrentIndex(-1);
}

} // namespace

frmDetallePotrero::frmDetallePotrero(QWidget* padre) : QDialog(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Detalle Instalación"));
    construir();
    conectar();
}

frmDetallePotrero::~frmDetallePotrero() = default;

void frmDetallePotrero::construir()
{
    lblNombreInstalacion = etiqueta("lblNombreInstalacion", QStringLiteral("Nombre:"), this);
    txtPotrero = caja("txtPotrero", this);
    lblTipoInstalacion = etiqueta("lblTipoInstalacion", QStringLiteral("Tipo Instalación:"), this);
    cboTipoInstalacion = lista("cboTipoInstalacion", true, this);
    txtTipoInstalacion = caja("txtTipoInstalacion", this);
    txtTipoInstalacion->setReadOnly(true);
    txtTipoInstalacion->setVisible(false);
    lblGalpon = etiqueta("lblGalpon", QStringLiteral("Granja:"), this);
    cboGalpon = lista("cboGalpon", true, this);
    lblCorral = etiqueta("lblCorral", QStringLiteral("Galpón:"), this);
    cboCorral = lista("cboCorral", true, this);
    for (QWidget* w : {static_cast<QWidget*>(lblGalpon), static_cast<QWidget*>(cboGalpon), static_cast<QWidget*>(lblCorral),
                       static_cast<QWidget*>(cboCorral)})
        w->setEnabled(false);

    auto* cabecera = new QGridLayout();
    cabecera->addWidget(lblNombreInstalacion, 0, 0);
    cabecera->addWidget(txtPotrero, 0, 1);
    cabecera->addWidget(lblTipoInstalacion, 1, 0);
    cabecera->addWidget(cboTipoInstalacion, 1, 1);
    cabecera->addWidget(txtTipoInstalacion, 1, 1);
    cabecera->addWidget(lblGalpon, 2, 0);
    cabecera->addWidget(cboGalpon, 2, 1);
    cabecera->addWidget(lblCorral, 3, 0);
    cabecera->addWidget(cboCorral, 3, 1);
    cabecera->setColumnStretch(1, 1);

    cmdApply = boton("cmdApply", QStringLiteral("Grabar"), this);
    cmdOK = boton("cmdOK", QStringLiteral("Aceptar"), this);
    cmdCancel = boton("cmdCancel", QStringLiteral("Cancelar"), this);
    cmdActualizarJerarquias = boton("cmdActualizarJerarquias", QStringLiteral("Actualizar Jerarquías"), this);
    auto* botones = new QVBoxLayout();
    for (QPushButton* b : {cmdApply, cmdOK, cmdCancel, cmdActualizarJerarquias})
        botones->addWidget(b);
    botones->addStretch(1);

    tabPotrero = new controls::TabStrip(this);
    tabPotrero->setObjectName(QStringLiteral("tabPotrero"));
    tabPotrero->TabsAdd(QStringLiteral("Resena"), QStringLiteral("Reseña"));
    tabPotrero->TabsAdd(QStringLiteral("Labores"), QStringLiteral("Labores"));

    paneles = new QStackedWidget(this);
    picPotrero[1] = construirResena();
    picPotrero[2] = new QWidget(paneles);
    picPotrero[2]->setObjectName(QStringLiteral("picPotrero2"));
    grdPotreros = new grid::DataGrid(picPotrero[2]);
    grdPotreros->setObjectName(QStringLiteral("grdPotreros"));
    grdPotreros->setAllowAddNew(true);
    grdPotreros->setAllowUpdate(true);
    grdPotreros->setAllowDelete(true);
    auto* capaGrilla = new QVBoxLayout(picPotrero[2]);
    capaGrilla->setContentsMargins(0, 0, 0, 0);
    capaGrilla->addWidget(grdPotreros);
    picPotrero[3] = construirPastoreo();
    for (int i = 1; i <= 3; ++i)
        paneles->addWidget(picPotrero[i]);

    auto* superior = new QHBoxLayout();
    superior->addLayout(cabecera, 1);
    superior->addSpacing(12);
    superior->addLayout(botones);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(superior);
    capa->addWidget(tabPotrero);
    capa->addWidget(paneles, 1);
    resize(twips::aPixeles(9600), twips::aPixeles(7800));
}

QWidget* frmDetallePotrero::construirResena()
{
    auto* panel = new QWidget(paneles);
    panel->setObjectName(QStringLiteral("picPotrero1"));
    txtArea = caja("txtArea", panel);
    txtFuentes = caja("txtFuentes", panel);
    txtPasto = caja("txtPasto", panel);
    txtTopografia = caja("txtTopografia", panel);
    txtTipoPiso = caja("txtTipoPiso", panel);
    cboSensorITH = lista("cboSensorITH", false, panel);
    // The grazing type is kept without being shown.
    cboPastoreo = lista("cboPastoreo", false, panel);
    cboPastoreo->setVisible(false);
    auto* formulario = new QFormLayout(panel);
    formulario->addRow(etiqueta("lblArea", QStringLiteral("Area (Metros cuadrados) :"), panel), txtArea);
    formulario->addRow(etiqueta("lblFuentes", QStringLiteral("Fuentes de agua :"), panel), txtFuentes);
    formulario->addRow(etiqueta("lblPasto", QStringLiteral("Sistema alimentación :"), panel), txtPasto);
    formulario->addRow(etiqueta("lblTopografia", QStringLiteral("Material construcción :"), panel), txtTopografia);
    formulario->addRow(etiqueta("lblTipoPiso", QStringLiteral("Tipo piso :"), panel), txtTipoPiso);
    formulario->addRow(etiqueta("lblSensorITH", QStringLiteral("Sensor ITH :"), panel), cboSensorITH);
    return panel;
}

QWidget* frmDetallePotrero::construirPastoreo()
{
    auto* panel = new QWidget(paneles);
    panel->setObjectName(QStringLiteral("picPotrero3"));
    dtFecha = new controls::DatePicker(panel);
    dtFecha->setObjectName(QStringLiteral("dtFecha"));
    dtFecha->setFormat(QStringLiteral("dd/MMM/yyyy"));
    txtTotalAnimales = caja("txtTotalAnimales", panel);
    txtTotalAnimales->setEnabled(false);
    lvwAnimales = new controls::ListView(panel);
    lvwAnimales->setObjectName(QStringLiteral("lvwAnimales"));
    auto* fila = new QHBoxLayout();
    fila->addWidget(etiqueta("lblFecha", QStringLiteral("Fecha :"), panel));
    fila->addWidget(dtFecha);
    fila->addSpacing(12);
    fila->addWidget(etiqueta("lblTotalAnimales", QStringLiteral("Total animales :"), panel));
    fila->addWidget(txtTotalAnimales);
    fila->addStretch(1);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addLayout(fila);
    capa->addWidget(lvwAnimales, 1);
    return panel;
}

void frmDetallePotrero::conectar()
{
    auto marcar = [this] { MarcarCambio(); };
    auto modificado = [] { gDatosModificados = true; };
    for (QLineEdit* c : {txtPotrero, txtArea, txtFuentes, txtPasto, txtTopografia, txtTipoPiso})
        connect(c, &QLineEdit::textChanged, this, marcar);
    connect(txtTipoInstalacion, &QLineEdit::textChanged, this, modificado);
    connect(cboTipoInstalacion->lineEdit(), &QLineEdit::textEdited, this, marcar);
    connect(cboTipoInstalacion, qOverload<int>(&QComboBox::activated), this, modificado);
    for (controls::ComboBox* c : {cboGalpon, cboCorral}) {
        connect(c->lineEdit(), &QLineEdit::textEdited, this, modificado);
        connect(c, qOverload<int>(&QComboBox::activated), this, modificado);
    }
    connect(cboSensorITH, qOverload<int>(&QComboBox::activated), this, marcar);
    for (QObject* o : {static_cast<QObject*>(cboTipoInstalacion), static_cast<QObject*>(cboTipoInstalacion->lineEdit()),
                       static_cast<QObject*>(cboGalpon), static_cast<QObject*>(cboGalpon->lineEdit())})
        o->installEventFilter(this);

    connect(cmdApply, &QPushButton::clicked, this, &frmDetallePotrero::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // What the save refused stays unsaved; the card closes all the same.
        cmdApply_Click();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdActualizarJerarquias, &QPushButton::clicked, this, &frmDetallePotrero::cmdActualizarJerarquias_Click);
    connect(dtFecha, &controls::DatePicker::Change, this, &frmDetallePotrero::AlistarRejillaPastoreo);

    connect(tabPotrero, &controls::TabStrip::Click, this, &frmDetallePotrero::tabPotrero_Click);
    // A row being edited is written (after its checks) before another tab is shown; a row that
    // the checks hold back keeps the grid in front.
    connect(tabPotrero, &controls::TabStrip::BeforeClick, this, [this](bool& cancel) {
        if (paneles->currentWidget() == picPotrero[2] && grdPotreros->DataChanged())
            cancel = !grdPotreros->confirmarFila();
    });
    connect(grdPotreros, &grid::DataGrid::BeforeColEdit, this, &frmDetallePotrero::grdPotreros_BeforeColEdit);
    connect(grdPotreros, &grid::DataGrid::ComboSelect, this, [] { gComboSeleccionado = true; });
    connect(grdPotreros, &grid::DataGrid::BeforeColUpdate, this,
            [this](int col, const Variant&, bool& cancel) { grdPotreros_BeforeColUpdate(col, cancel); });
    connect(grdPotreros, &grid::DataGrid::BeforeUpdate, this, &frmDetallePotrero::grdPotreros_BeforeUpdate);
    connect(grdPotreros, &grid::DataGrid::AfterUpdate, this, [this] {
        Trampa t(QStringLiteral("grdPotreros_AfterUpdate"), Objeto);
        if (m_accionFila) {
            m_accionFila->confirmar(t, 1);
            m_accionFila.reset();
        }
        cmdApply->setEnabled(true);
    });
    connect(grdPotreros, &grid::DataGrid::Error, this, [this](int numero, int&) {
        // A row the farm file refused: its supplies exit goes with it.
        if (numero == grid::ErrorGrid::ActualizacionCancelada)
            m_accionFila.reset();
    });
}

bool frmDetallePotrero::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == cboTipoInstalacion || objeto == cboTipoInstalacion->lineEdit()) {
            MarcarCambio();
            cboTipoInstalacion_LostFocus();
        } else if (objeto == cboGalpon || objeto == cboGalpon->lineEdit()) {
            cboGalpon_LostFocus();
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmDetallePotrero::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada) {
        m_cargada = true;
        Form_Load();
    }
    Form_Activate();
}

void frmDetallePotrero::done(int resultado)
{
    Form_Unload();
    QDialog::done(resultado);
}

void frmDetallePotrero::Form_Unload()
{
    m_accionFila.reset();
    m_login.reset();
    IDPotreroActual = 0;
    txtTipoInstalacion->clear();
}

void frmDetallePotrero::Form_Activate()
{
    Trampa t(QStringLiteral("Form_Activate"), Objeto);
    if (!t.paso(1, [&] {
            if (IDPotreroActual != 0) {
                CargarDatosPotrero();
            } else {
                CargarComboTipoInstalacion();
                cboGalpon->Clear();
                cboCorral->Clear();
            }
        }))
        return;
    if (!t.paso(2, [&] {
            auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("Select * from ListaPastoreo order by Descripcion"));
            llenar(*cboPastoreo, *rs, "Descripcion", "IDPastoreo");
            cboPastoreo->setListIndex(cboPastoreo->ListCount() > 0 ? 0 : -1);
        }))
        return;
    if (!t.paso(3, [&] {
            if (gIDPotreroActual == 0)
                while (tabPotrero->TabsCount() > 1)
                    tabPotrero->TabsRemove(tabPotrero->TabsCount() - 1);
        }))
        return;
    t.paso(4, [&] { tabPotrero->setSelectedIndex(0); });
}

void frmDetallePotrero::CargarDatosPotrero()
{
    Trampa t(QStringLiteral("CargarDatosPotrero"), Objeto);
    if (!t.paso(1, [&] { CargarComboTipoInstalacion(); }))
        return;
    t.paso(2, [&] {
        auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("SELECT * FROM Potreros WHERE IDPotrero = ?"), {IDPotreroActual});
        if (rs->Eof())
            return;
        const Variant tipo = rs->valor(QStringLiteral("TipoInstalacion"));
        const Variant padre = rs->valor(QStringLiteral("IDPotreroPadre"));
        const int64_t clase = tipo.sinValor() ? 0 : tipo.toLong();
        if (clase == 1) {
            cboTipoInstalacion->setVisible(false);
            txtTipoInstalacion->setVisible(true);
            txtTipoInstalacion->setText(QStringLiteral("Todos los lotes"));
            return;
        }
        if (clase < 2 || clase > 4)
            return;
        elegirPorDato(*cboTipoInstalacion, Variant(clase));
        if (clase == 2)
            return;
        CargarComboGalpon();
        cboGalpon->setEnabled(true);
        lblGalpon->setEnabled(true);
        if (clase == 3) {
            elegirPorDato(*cboGalpon, padre);
            return;
        }
        // A cage: the shed is the one of its pen.
        const Variant galpon = padre.sinValor() ? Variant::null()
                                                : BaseFinca::dao().conexion()->valorEscalar(
                                                      QStringLiteral("SELECT IDPotreroPadre FROM Potreros WHERE IDPotrero = ?"), {padre});
        elegirPorDato(*cboGalpon, galpon);
        CargarComboCorral();
        cboCorral->setEnabled(true);
        lblCorral->setEnabled(true);
        elegirPorDato(*cboCorral, padre);
    });
}

void frmDetallePotrero::CargarComboTipoInstalacion()
{
    Trampa t(QStringLiteral("CargarComboTipoInstalacion"), Objeto);
    t.paso(1, [&] {
        auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("select * from ListaTipoInstalacion where IDTipoInstalacion <> 1"));
        llenar(*cboTipoInstalacion, *rs, "Nombre", "IDTipoInstalacion");
    });
}

void frmDetallePotrero::CargarComboGalpon()
{
    Trampa t(QStringLiteral("CargarComboGalpon"), Objeto);
    t.paso(1, [&] {
        auto rs = BaseFinca::dao().OpenRecordset(QStringLiteral("select * from Potreros where TipoInstalacion = 2 "));
        llenar(*cboGalpon, *rs, "Nombre", "IDPotrero");
    });
}

void frmDetallePotrero::CargarComboCorral()
{
    Trampa t(QStringLiteral("CargarComboCorral"), Objeto);
    t.paso(1, [&] {
        const int galpon = cboGalpon->ListIndex();
        if (galpon < 0)
            return;
        auto rs = BaseFinca::dao().OpenRecordset(
            QStringLiteral("SELECT * FROM Potreros WHERE TipoInstalacion = 3 AND IDPotreroPadre = ?"), {cboGalpon->ItemData(galpon)});
        llenar(*cboCorral, *rs, "Nombre", "IDPotrero");
    });
}

void frmDetallePotrero::MarcarCambio()
{
    gDatosModificados = true;
    cmdApply->setEnabled(true);
}

void frmDetallePotrero::cboTipoInstalacion_LostFocus()
{
    Trampa t(QStringLiteral("cboTipoInstalacion_LostFocus"), Objeto);
    t.paso(1, [&] {
        const int i = cboTipoInstalacion->ListIndex();
        if (i >= 0)
            reglasDeTipo(cboTipoInstalacion->ItemData(i));
    });
}

void frmDetallePotrero::reglasDeTipo(int tipo)
{
    static const QString nombres[] = {QStringLiteral("Nombre galpón:"), QStringLiteral("Nombre corral:"),
                                      QStringLiteral("Nombre jaula:")};
    if (tipo >= 2 && tipo <= 4)
        lblNombreInstalacion->setText(nombres[tipo - 2]);
    CargarComboGalpon();
    cboCorral->Clear();
    txtPotrero->setEnabled(true);
    const bool galpon = tipo == 3 || tipo == 4;
    const bool corral = tipo == 4;
    lblGalpon->setEnabled(galpon);
    cboGalpon->setEnabled(galpon);
    lblCorral->setEnabled(corral);
    cboCorral->setEnabled(corral);
    if (galpon)
        cboGalpon->setFocus();
}

void frmDetallePotrero::cboGalpon_LostFocus()
{
    Trampa t(QStringLiteral("cboGalpon_LostFocus"), Objeto);
    t.paso(1, [&] {
        if (cboGalpon->ListIndex() >= 0)
            CargarComboCorral();
    });
}

void frmDetallePotrero::cmdActualizarJerarquias_Click()
{
    Trampa t(QStringLiteral("cmdActualizarJerarquias_Click"), Objeto);
    t.paso(1, [&] {
        if (CPotrero().ActualizarJerarquias())
            dialogs::MsgBox(QStringLiteral("Nombres compuestos de la jerarquía guardados satisfactoriamente."), dialogs::vbOKOnly);
    });
}
