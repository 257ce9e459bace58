// The animal window as a whole: how it opens (on a new animal or on the one an opener asked
// for), closes and places its panels, the tab switch, the sex options, and the events of its
// controls routed to their handlers.
#include "animals/frmAnimal.h"

#include "animals/CCategoriaAnimal.h"
#include "animals/ControlesHistoria.h"
#include "animals/ControlesParto.h"
#include "charts/RegistroGraficas.h"
#include "data/AccionUsuario.h"
#include "animals/EstadoVentanaAnimal.h"
#include "animals/ResenaAnimal.h"
#include "animals/frmRazas.h"
#include "animals/frmSalida.h"
#include "animals/frmTrazabilidad.h"
#include "common/IDocumentoPrincipal.h"
#include "common/VentanasAbiertas.h"
#include "data/ConexionesAbiertas.h"
#include "data/ModoIdentificacion.h"
#include "data/Trampa.h"
#include "data/basDatosEntrada.h"
#include "farm/VentanasVecinas.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");
QPointer<frmAnimal> gVentanaAbierta;

} // namespace

frmAnimal::frmAnimal(QWidget* parent) : QWidget(parent)
{
    setObjectName(Ventana);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" "));
    crearControles();
    agregarPestanasFijas();
    conectar();
    gVentanaAbierta = this;
}

frmAnimal::~frmAnimal() = default;

frmAnimal* frmAnimal::abierta()
{
    return gVentanaAbierta;
}

frmAnimal* frmAnimal::AbrirFichaPorID(int32_t idAnimal)
{
    gAbrirAnimalActual = true;
    gIDAnimalActual = idAnimal;
    if (gVentanaAbierta)
        basFunciones::CerrarFormulario(gVentanaAbierta);
    auto* ventana = new frmAnimal;
    ventana->Form_Load();
    if (IDocumentoPrincipal* principal = IDocumentoPrincipal::principal())
        principal->mostrarVentana(ventana);
    else
        ventana->show();
    return ventana;
}

void frmAnimal::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Ventana);
    if (!t.paso(1, [&] {
            // Every load starts a new registry of the chart windows it opens.
            RegistroGraficas::Crear();
            fRazas = std::make_unique<frmRazas>(this);
            connect(fRazas.get(), &frmRazas::Error, this, [](const QString& m) { dialogs::MsgBox(m, dialogs::vbInformation); });
        }))
        return;
    if (!t.paso(5, [&] {
            m_estado = EstadoFrmAnimal{};
            gTipoIdentificacion = 2;
        }))
        return;
    if (!t.paso(7, [&] {
            LeeIdentificaciones();
            cboIdentifica->setListIndex(0);
        }))
        return;
    if (!t.paso(8, [&] {
            if (gAbrirAnimalActual) {
                for (int i = 0; i < cboIdentifica->ListCount(); ++i)
                    if (cboIdentifica->ItemData(i) == gIDAnimalActual) {
                        cboIdentifica->setListIndex(i);
                        tabHistoria->setSelectedKey(QStringLiteral("Resena"));
                        mostrarPanel(1);
                        break;
                    }
            }
            gAbrirAnimalActual = false;
        }))
        return;
    t.paso(10, [&] { cboIdentifica_LostFocus(); });
}

void frmAnimal::Form_Click()
{
    Trampa t(QStringLiteral("Form_Click"), Ventana);
    t.paso(1, [&] { tabHistoria->setSelectedIndex(0); });
}

void frmAnimal::mousePressEvent(QMouseEvent* evento)
{
    QWidget::mousePressEvent(evento);
    // Only the window's own background: a click that a panel passed on is not the window's.
    if (!childAt(evento->position().toPoint()))
        Form_Click();
}

int32_t frmAnimal::idSeleccionado() const
{
    const int i = cboIdentifica->ListIndex();
    return i < 0 ? 0 : cboIdentifica->ItemData(i);
}

void frmAnimal::mostrarPanel(int indice)
{
    paneles->setCurrentWidget(picHistoria[indice]);
}

void frmAnimal::tabHistoria_Click()
{
    Trampa t(QStringLiteral("tabHistoria_Click"), Ventana);
    const QString clave = tabHistoria->SelectedKey();
    if (cboIdentifica->ListIndex() == 0 && clave != QLatin1String("Resena")) {
        t.paso(1, [&] {
            dialogs::MsgBox(QStringLiteral("Debe seleccionar un animal."));
            tabHistoria->setSelectedIndex(0);
        });
        return;
    }
    t.paso(2, [&] { historiaHabilitada(); });
    t.paso(3, [&] {
        if (clave == QLatin1String("Resena")) {
            mostrarPanel(1);
            AlistarResenaAnimal();
            AlistarDatosCriador();
        } else if (clave == QLatin1String("DatosCriador")) {
            mostrarPanel(7);
        } else if (clave == QLatin1String("Peso") || clave == QLatin1String("AlturaSacro") || clave == QLatin1String("Perimetro")) {
            mostrarPanel(2);
            mostrarMedidas(clave);
        } else if (clave == QLatin1String("Historia")) {
            mostrarPanel(4);
            // The history page is written afresh each time, into the panel's own browser.
            VentanasVecinas::abrir(QStringLiteral("HistoriaAnimal"),
                                   {{QStringLiteral("IDAnimal"), idSeleccionado()},
                                    {QStringLiteral("panel"), QVariant::fromValue<QObject*>(picHistoria[4])}});
        } else if (clave == QLatin1String("Localiza") || clave == QLatin1String("Preventiva") || clave == QLatin1String("Curativa")
                   || clave == QLatin1String("Fertilidad")) {
            mostrarPanel(3);
            mostrarListas(clave);
        } else {
            mostrarPanel(5);
            CargarDatosParto(clave.mid(5, 2).toInt());
        }
    });
    t.paso(4, [&] { mostrarGrillaListas(clave == QLatin1String("Localiza")); });
}

void frmAnimal::limpiarSexo()
{
    for (int i : {1, 2}) {
        const QSignalBlocker bloqueo(optSex[i]);
        optSex[i]->setAutoExclusive(false);
        optSex[i]->setChecked(false);
        optSex[i]->setAutoExclusive(true);
    }
}

void frmAnimal::elegirSexo(int indice)
{
    // Choosing runs the option's handling even when it was chosen already.
    if (optSex[indice]->isChecked())
        optSex_Click(indice);
    else
        optSex[indice]->setChecked(true);
}

void frmAnimal::optSex_Click(int indice)
{
    Trampa t(QStringLiteral("optSex_Click"), Ventana);
    const bool macho = indice == 1;
    if (!t.paso(1, [&] {
            // The base tabs (all of them: a male shown after a semen record keeps his breeder
            // tab); the tabs of the other sex and the parity tabs go.
            agregarPestanasFijas();
            while (tabHistoria->TabsCount() > 6)
                tabHistoria->TabsRemove(tabHistoria->TabsCount() - 1);
        }))
        return;
    if (!t.paso(2, [&] {
            CCategoriaAnimal categoria;
            categoria.IDAnimal = idSeleccionado();
            categoria.Sexo = macho ? 0 : -1;
            const int id = categoria.CalculaCategoria(Fecha::crear(dtpNacimiento->date()));
            const db::Resultado nombre = ConexionesAbiertas::dao().conexion()->consultar(
                QStringLiteral("SELECT Nombre FROM Categorias WHERE IDCategoria = ?"), {id});
            if (!nombre.filas.empty())
                txtCategoria->setText(nombre.filas.front()[0].toString());
        }))
        return;
    t.paso(3, [&] {
        if (macho) {
            // His measures and fertility; the tab added last carries the note.
            int ultima = -1;
            for (const auto& [clave, titulo] : {std::pair{"Perimetro", "P.Escrotal"}, {"Fertilidad", "Fertilidad"}, {"Peso", "Peso"}})
                if (tabHistoria->indiceDeClave(QString::fromLatin1(clave)) < 0)
                    ultima = tabHistoria->TabsAdd(QString::fromLatin1(clave), QString::fromLatin1(titulo));
            if (ultima >= 0)
                tabHistoria->setTabToolTip(ultima, QStringLiteral("Evaluación de fertilidad"));
            chkPajilla->setEnabled(true);
            chkReprod->setEnabled(true);
            chkCastrado->setEnabled(true);
            dtFechaCastrado->hide();
        } else {
            chkPajilla->setChecked(false);
            chkReprod->setChecked(false);
            chkCastrado->setChecked(false);
            chkPajilla->setEnabled(false);
            chkReprod->setEnabled(false);
            chkCastrado->setEnabled(false);
            dtFechaCastrado->setEnabled(false);
        }
        lblParto->setEnabled(!macho);
        txtNumeroParto->setEnabled(!macho);
        txtNumeroParto->setText(QStringLiteral("0"));
        gDatosModificados = true;
    });
}

void frmAnimal::foco(const QString& control)
{
    if (auto* w = findChild<QWidget*>(control))
        w->setFocus();
}

void frmAnimal::marcarCambio()
{
    gDatosModificados = true;
}

void frmAnimal::conectar()
{
    connect(tabHistoria, &controls::TabStrip::Click, this, &frmAnimal::tabHistoria_Click);
    for (int i : {1, 2})
        connect(optSex[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            if (elegida)
                optSex_Click(i);
        });
    connect(chkPajilla, &QCheckBox::toggled, this, &frmAnimal::chkPajilla_Click);
    connect(chkCastrado, &QCheckBox::toggled, this, &frmAnimal::chkCastrado_Click);
    for (QCheckBox* c : {chkPresente, chkReprod})
        connect(c, &QCheckBox::toggled, this, &frmAnimal::marcarCambio);
    for (QLineEdit* c : {txtNombre, txtFamilia, txtColor, txtComentarios, txtPuntaje, txtPosicionTatuaje, txtNombreBrandal,
                         txtFechaDesteteAnimal})
        connect(c, &QLineEdit::textChanged, this, &frmAnimal::marcarCambio);
    connect(txtNumero, &QLineEdit::textChanged, this, &frmAnimal::txtNumero_Change);
    connect(txtNumeroParto, &QLineEdit::textChanged, this, &frmAnimal::txtNumeroParto_Change);
    connect(dtpNacimiento, &controls::DatePicker::Change, this, [this] {
        gDatosModificados = true;
        m_estado.nacimientoModificado = true;
    });
    connect(dtpNacimiento, &controls::DatePicker::LostFocus, this, &frmAnimal::dtpNacimiento_LostFocus);
    connect(dtpIngresoGranja, &controls::DatePicker::Change, this, &frmAnimal::marcarCambio);
    connect(dtFechaParto, &controls::DatePicker::LostFocus, this, &frmAnimal::dtFechaParto_LostFocus);
    connect(cboMadre, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmAnimal::cboMadre_Click);
    connect(cboPadre, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmAnimal::cboPadre_Click);
    for (controls::ComboBox* c : {cboMotivoIngreso, cboMotivoSalida})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmAnimal::marcarCambio);
    connect(cboPaisNacimiento, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0)
            cargarDeptos(QStringLiteral("0"));
    });
    connect(cboDeptoNacimiento, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (i >= 0)
            cargarMunicipios(QStringLiteral("0"));
    });
    for (controls::ComboBox* c : {cboPaisNacimiento, cboDeptoNacimiento, cboCiudadNacimiento})
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this] { m_estado.lugarNacimientoModificado = true; });
    connect(cmdApply, &QPushButton::clicked, this, &frmAnimal::cmdApply_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAnimal::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmAnimal::cmdCancelar_Click);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmAnimal::cmdEliminar_Click);
    connect(cmdRaza, &QPushButton::clicked, this, &frmAnimal::cmdRaza_Click);
    connect(cmdGrupos, &QPushButton::clicked, this, &frmAnimal::cmdGrupos_Click);
    connect(cmdIdentifica, &QPushButton::clicked, this, &frmAnimal::cmdIdentifica_Click);
    // Whoever opened the window: an exit date saved for an animal that had none is recorded in
    // the exit dialog; the traceability button shows the path of the animal on view.
    connect(this, &frmAnimal::salidaPorRegistrar, this,
            [](const QString& fecha, int32_t id, const QString& motivo) { frmSalida::alGrabarAnimal(fecha, id, motivo); });
    connect(cmdTrazabilidad, &QPushButton::clicked, this, [this] { frmTrazabilidad::mostrarAnimal(cboIdentifica->currentText()); });
    // The offspring listing of the animal whose number the window shows.
    connect(cmdHijos, &QPushButton::clicked, this, [this] {
        VentanasVecinas::abrir(QStringLiteral("InventarioHijos"), {{QStringLiteral("IDAnimal"), txtNumero->text().toInt()}});
    });
    conectarPanelParto();
    conectarHistoria();
    instalarFiltrosParto();

    for (QWidget* w : std::initializer_list<QWidget*>{cboIdentifica, txtNombre, txtNumero, txtFechaSalida, txtNumeroParto,
                                                      txtPuntaje, txtFechaDesteteAnimal, cboMotivoIngreso, cboMotivoSalida,
                                                      txtRazaMadre, txtRazaPadre, dtpNacimiento, cboPaisNacimiento,
                                                      cboDeptoNacimiento, cboCiudadNacimiento})
        w->installEventFilter(this);
}

bool frmAnimal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (filtroPanelParto(objeto, evento))
        return true;
    const QEvent::Type tipo = evento->type();
    // A drop-down list or calendar that opens takes the focus for a moment: no leaving, no entry.
    if ((tipo == QEvent::FocusOut || tipo == QEvent::FocusIn)
        && static_cast<QFocusEvent*>(evento)->reason() == Qt::PopupFocusReason)
        return QWidget::eventFilter(objeto, evento);
    if (tipo == QEvent::FocusOut) {
        if (objeto == cboIdentifica)
            cboIdentifica_LostFocus();
        else if (objeto == txtNombre)
            txtNombre_LostFocus();
        else if (objeto == txtNumero)
            txtNumero_LostFocus();
        else if (objeto == txtFechaSalida)
            txtFechaSalida_LostFocus();
        else if (objeto == cboMotivoIngreso)
            cboMotivoIngreso_LostFocus();
        else if (objeto == cboMotivoSalida)
            cboMotivoSalida_LostFocus();
        else if (objeto == cboPaisNacimiento)
            cboPaisNacimiento_LostFocus();
        else if (objeto == cboDeptoNacimiento)
            cboDeptoNacimiento_LostFocus();
        else if (objeto == cboCiudadNacimiento)
            cboCiudadNacimiento_LostFocus();
    } else if (tipo == QEvent::FocusIn) {
        if (objeto == txtNombre)
            txtNombre->selectAll();
        else if (objeto == txtFechaSalida || objeto == txtNumero || objeto == txtNumeroParto || objeto == txtPuntaje)
            basDatos::SeleccionarTextoActivo(true);
        else if (objeto == dtpNacimiento)
            dtpNacimiento_GotFocus();
    } else if (tipo == QEvent::KeyRelease && objeto == cboIdentifica) {
        cboIdentifica_KeyUp(static_cast<QKeyEvent*>(evento)->key());
    } else if (tipo == QEvent::MouseButtonPress) {
        if (objeto == txtRazaMadre)
            txtRazaMadre_Click();
        else if (objeto == txtRazaPadre)
            txtRazaPadre_Click();
    }
    return QWidget::eventFilter(objeto, evento);
}
