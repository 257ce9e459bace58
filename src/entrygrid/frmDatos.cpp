// The window itself: its controls, the opening protocol, loading, activation, the resize layout,
// closing with a row being edited, the filters of the milk-sales kind, and the tab dispatch.
#include "entrygrid/frmDatos.h"

#include "animals/EstadoVentanaAnimal.h"
#include "common/basDisenoVentanas.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "data/basFactories.h"
#include "entrygrid/FichaAnimalGrilla.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "lots/AnchoEncabezados.h"
#include "lots/IGrid.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Objeto = QStringLiteral("frmDatos");
QPointer<frmDatos> gVentana;

// Measures of the layout, in twips of the inner area.
constexpr int AnchoInicial = 12600;
constexpr int AltoInicial = 6600;
constexpr int AltoMinimo = 735;
constexpr int MargenAncho = 240;
constexpr int BotonDesdeAbajo = 495;
constexpr int BotonDesdeDerecha = 1095;
constexpr int ArribaTabla = 20;
constexpr int ArribaTablaMercado = 460;
constexpr int PieRejilla = 620;

const char* const Meses[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

} // namespace

frmDatos::frmDatos(QWidget* padre) : QWidget(padre)
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Entrada de datos"));
    setAttribute(Qt::WA_DeleteOnClose);

    using controls::nombrado;
    tabDatos = nombrado<controls::TabStrip>("tabDatos", this);
    tabDatos->setExpanding(false);
    grdDatos = nombrado<grid::DataGrid>("grdDatos", this);
    cmdCancel = controls::boton("cmdCancel", QStringLiteral("&Cerrar"), this);
    cmdCancel->resize(twips::aPixeles(975), twips::aPixeles(375));

    // The milk-sales bar: add or consult, the order, and the filters of the consult mode.
    rdoAdicionar = nombrado<QRadioButton>("rdoAdicionar", QStringLiteral("&Adicionar"), this);
    rdoConsultar = nombrado<QRadioButton>("rdoConsultar", QStringLiteral("&Consultar"), this);
    rdoAdicionar->setAutoExclusive(false);
    rdoConsultar->setAutoExclusive(false);
    Label1 = controls::etiqueta("Label1", QStringLiteral("Ordenar por"), this);
    cboOrdenar = nombrado<controls::ComboBox>("cboOrdenar", this);
    cboAnno = nombrado<controls::ComboBox>("cboAnno", this);
    cboMes = nombrado<controls::ComboBox>("cboMes", this);
    cboOtro = nombrado<controls::ComboBox>("cboOtro", this);
    // The months come with the window: a blank entry, then the months by their numbers.
    cboMes->AddItem(QString());
    cboMes->setItemData(0, 0);
    for (int m = 0; m < 12; ++m) {
        cboMes->AddItem(QString::fromLatin1(Meses[m]));
        cboMes->setItemData(cboMes->NewIndex(), m + 1);
    }
    const int alto = cboOrdenar->sizeHint().height();
    auto colocar = [alto](QWidget* w, int izquierda, int ancho) {
        w->setGeometry(twips::aPixeles(izquierda), twips::aPixeles(60), twips::aPixeles(ancho), alto);
    };
    colocar(rdoAdicionar, 120, 1300);
    colocar(rdoConsultar, 1460, 1300);
    colocar(Label1, 2900, 1100);
    colocar(cboOrdenar, 4040, 2400);
    colocar(cboAnno, 6600, 1000);
    colocar(cboMes, 7700, 900);
    colocar(cboOtro, 8700, 2400);
    colocarBarraMercado(false);

    connect(cmdCancel, &QPushButton::clicked, this, &frmDatos::cmdCancel_Click);
    connect(tabDatos, &controls::TabStrip::Click, this, &frmDatos::tabDatos_Click);
    connect(rdoAdicionar, &QRadioButton::clicked, this, [this] {
        rdoAdicionar->setChecked(true);
        rdoConsultar->setChecked(false);
        rdoModo_Click();
    });
    connect(rdoConsultar, &QRadioButton::clicked, this, [this] {
        rdoConsultar->setChecked(true);
        rdoAdicionar->setChecked(false);
        rdoModo_Click();
    });
    for (controls::ComboBox* c : {cboAnno, cboMes, cboOtro, cboOrdenar})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { tabDatos_Click(); });
    conectarGrilla();

    resize(twips::aPixeles(AnchoInicial), twips::aPixeles(AltoInicial));
    Form_Load();
}

frmDatos::~frmDatos()
{
    // A row still being written when the window goes is not kept half-way.
    m_accionFila.terminar(false);
}

frmDatos* frmDatos::Instancia()
{
    if (!gVentana)
        gVentana = new frmDatos();
    return gVentana;
}

bool frmDatos::hayInstancia()
{
    return !gVentana.isNull();
}

QString frmDatos::clave() const
{
    return tabDatos->SelectedKey();
}

void frmDatos::abrirPestana(const QString& clave, const QString& titulo, std::shared_ptr<IGrid> controlador)
{
    Trampa t(QStringLiteral("abrirPestana"), Objeto);
    t.paso(0, [&] {
        gRegistroGrabado = false;
        tabDatos->TabsClear();
        tabDatos->TabsAdd(clave, titulo);
        // A controller left by the previous opener would go on serving the grid whatever the
        // new tab is: the window takes the new opener's, or none.
        m_estado.oGrid = std::move(controlador);
        if (m_estado.oGrid) {
            m_estado.oGrid->setGrid(grdDatos);
            m_estado.oGrid->setContext(this);
        }
        show();
        tabDatos->setSelectedIndex(0);
        raise();
        activateWindow();
    });
}

void frmDatos::CargarDestinosClientes()
{
    Trampa t(QStringLiteral("CargarDestinosClientes"), Objeto);
    if (!t.paso(0, [&] { m_estado.oGrid = basFactories::ObtenerGrilla(6, grdDatos); }))
        return;
    if (!t.paso(1, [&] {
            gRegistroGrabado = false;
            tabDatos->TabsClear();
            tabDatos->TabsAdd(QStringLiteral("Destinos"), QStringLiteral("Destinos/Clientes"));
        }))
        return;
    t.paso(2, [&] {
        show();
        tabDatos->setSelectedIndex(0);
        raise();
        activateWindow();
    });
}

void frmDatos::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] {
            m_estado.fechaFila.recordar(Fecha::hoy().date());
            m_estado.iTeclaInicioEdicion = -1;
        }))
        return;
    if (!t.paso(2, [&] { InicializarDiccionarioGrids(); }))
        return;
    t.paso(3, [&] { basFunciones::ModificarDisenoGrid(*grdDatos); });
    m_cargada = true;
}

void frmDatos::InicializarDiccionarioGrids()
{
    // The weighings tab is always served by its controller, in both farm modes.
    if (!m_estado.dicGridsExternos.contains(QStringLiteral("Peso")))
        m_estado.dicGridsExternos.insert(QStringLiteral("Peso"), 12);
}

void frmDatos::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    Form_Resize();
}

void frmDatos::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmDatos::Form_Activate()
{
    Trampa t(QStringLiteral("Form_Activate"), Objeto);
    t.paso(1, [&] { gFilaCopia = 0; });
    // A row being edited keeps its place: the kind is laid out again only between rows, never in
    // the middle of a grid event.
    if (ocupada())
        return;
    t.paso(2, [&] {
        if (tabDatos->TabsCount() == 0)
            return;
        if (tabDatos->SelectedIndex() != 0)
            tabDatos->setSelectedIndex(0);
        else
            tabDatos_Click();
    });
}

void frmDatos::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmDatos::Form_Resize()
{
    if (isMinimized())
        return;
    const int ancho = twips::desdePixeles(width());
    const int alto = twips::desdePixeles(height());
    if (alto <= AltoMinimo)
        return;
    // The tab strip heads the grid; the grid fills the rest above the Cerrar button.
    const bool mercado = clave() == QStringLiteral("Mercado");
    const int arriba = mercado ? ArribaTablaMercado : ArribaTabla;
    const int altoTabla = tabDatos->sizeHint().height();
    tabDatos->setGeometry(twips::aPixeles(MargenAncho / 2), twips::aPixeles(arriba), twips::aPixeles(ancho - MargenAncho),
                          altoTabla);
    const int arribaRejilla = twips::aPixeles(arriba) + altoTabla;
    const int altoRejilla = twips::aPixeles(alto - PieRejilla) - arribaRejilla;
    if (altoRejilla > 0)
        grdDatos->setGeometry(twips::aPixeles(MargenAncho / 2), arribaRejilla, twips::aPixeles(ancho - MargenAncho),
                              altoRejilla);
    cmdCancel->move(twips::aPixeles(ancho - BotonDesdeDerecha), twips::aPixeles(alto - BotonDesdeAbajo));
}

void frmDatos::colocarBarraMercado(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rdoAdicionar, rdoConsultar, Label1, cboOrdenar})
        w->setVisible(visible);
    const bool consulta = visible && rdoConsultar->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cboAnno, cboMes, cboOtro})
        w->setVisible(consulta);
}

void frmDatos::rdoModo_Click()
{
    colocarBarraMercado(true);
    tabDatos_Click();
}

void frmDatos::cmdCancel_Click()
{
    Trampa t(QStringLiteral("cmdCancel_Click"), Objeto);
    t.paso(1, [&] {
        if (!grdDatos->DataChanged() && !grdDatos->EditActive()) {
            close();
            return;
        }
        if (dialogs::MsgBox(QStringLiteral("Quiere perder el registro que está modificando?"), dialogs::vbYesNo) != dialogs::vbYes) {
            enfocar();
            return;
        }
        enfocar();
        grdDatos->ReRead();
        if (clave() == QStringLiteral("Visitas") || gRegistroGrabado)
            close();
    });
}

void frmDatos::closeEvent(QCloseEvent* evento)
{
    if (Form_Unload())
        evento->accept();
    else
        evento->ignore();
}

bool frmDatos::Form_Unload()
{
    bool seguir = true;
    Trampa t(QStringLiteral("Form_Unload"), Objeto);
    t.paso(1, [&] { m_estado.oGrid.reset(); });
    t.paso(2, [&] {
        if (!grdDatos->DataChanged() && !grdDatos->EditActive())
            return;
        if (dialogs::MsgBox(QStringLiteral("Quiere perder el registro que está modificando?"), dialogs::vbYesNo) != dialogs::vbYes) {
            enfocar();
            seguir = false;
            return;
        }
        enfocar();
        grdDatos->ReRead();
    });
    return seguir;
}

void frmDatos::tabDatos_Click()
{
    Trampa t(QStringLiteral("tabDatos_Click"), Objeto);
    if (TieneGridExterno()) {
        t.paso(1, [&] { m_estado.oGrid->setContext(this); });
        return;
    }
    const QString kind = clave();
    if (m_estado.dicGridsExternos.contains(kind)) {
        t.paso(2, [&] { m_estado.oGrid = basFactories::ObtenerGrilla(m_estado.dicGridsExternos.value(kind), grdDatos); });
        return;
    }
    // A row being written is ended before its grid goes.
    terminarAccionFila(false);
    if (!t.paso(1, [&] { grdDatos->ClearFields(); }))
        return;
    if (!t.paso(2, [&] {
            const bool mercado = kind == QStringLiteral("Mercado");
            if (mercado && !rdoAdicionar->isChecked() && !rdoConsultar->isChecked())
                rdoAdicionar->setChecked(true);
            colocarBarraMercado(mercado);
            Form_Resize();
        }))
        return;
    grdDatos->setAllowAddNew(true);
    grdDatos->setAllowUpdate(true);
    grdDatos->setAllowDelete(true);
    // Just after an animal record was saved the grid takes her farrowing, whatever the tab.
    if (gRegistroGrabado) {
        t.paso(4, [&] {
            AlistarRejillaPartos();
            ajustarAnchos();
        });
        return;
    }
    if (!t.paso(5, [&] {
            gComboSeleccionado = false;
            m_colSeleccion = -1;
        }))
        return;

    using Disposicion = void (frmDatos::*)();
    static const QHash<QString, Disposicion> disposiciones = {
        {"Calores", &frmDatos::AlistarRejillaCalores},
        {"Castraciones", &frmDatos::AlistarRejillaCastraciones},
        {"Transferencia", &frmDatos::AlistarRejillaTransferencia},
        {"Palpaciones", &frmDatos::AlistarRejillaPalpaciones},
        {"Partos", &frmDatos::AlistarRejillaPartos},
        {"PartosCamada", &frmDatos::AlistarRejillaPartos},
        {"Leche", &frmDatos::AlistarRejillaLeche},
        {"Ordeno", &frmDatos::AlistarRejillaOrdeno},
        {"Secado", &frmDatos::AlistarRejillaSecado},
        {"Mastitis", &frmDatos::AlistarRejillaMastitis},
        {"Destetes", &frmDatos::AlistarRejillaDestetes},
        {"Atetes", &frmDatos::AlistarRejillaAtetes},
        {"MuerteCamada", &frmDatos::AlistarRejillaMuerteCamada},
        {"DesteteIndividual", &frmDatos::AlistarRejillaDesteteIndividual},
        {"DesteteCamada", &frmDatos::AlistarRejillaDesteteCamada},
        {"CondicionCorporal", &frmDatos::AlistarRejillaCondicionCorporal},
        {"Mercado", &frmDatos::AlistarRejillaMercado},
        {"Visitas", &frmDatos::AlistarRejillaVisitas},
        {"RegistroDispositivo", &frmDatos::AlistarRejillaDispositivo},
        {"Eventos", &frmDatos::AlistarRejillaEventos},
        {"Correo", &frmDatos::AlistarRejillaCorreo},
        {"Limite", &frmDatos::AlistarRejillaLimiteElementos},
        {"Usuarios", &frmDatos::AlistarRejillaUsuarios},
        {"Capitalizacion", &frmDatos::AlistarRejillaCapitalizacion},
        {"Proveedores", &frmDatos::AlistarRejillaProveedores},
        {"Insumos", &frmDatos::AlistarRejillaInsumos},
    };
    // The drone kinds belong to the drone analysis, which lays out their grids itself: here
    // they only give the grid up. A key without a layout leaves the grid without columns.
    if (kind.startsWith(QStringLiteral("DatosDron"))) {
        m_estado.oGrid.reset();
        return;
    }
    if (kind == QStringLiteral("Usuarios"))
        m_estado.bDialogoAbierto = true;
    const auto disposicion = disposiciones.constFind(kind);
    if (disposicion != disposiciones.constEnd())
        (this->*disposicion.value())();
    ajustarAnchos();
}

void frmDatos::ajustarAnchos()
{
    ensancharAEncabezados(*grdDatos);
}

void frmDatos::abrirRecordset(const QString& sql, bool conClon, const db::Parametros& valores)
{
    const auto rs = ConexionesAbiertas::ado().abrirRecordset(sql, valores);
    grdDatos->setDataSource(rs);
    if (conClon)
        m_estado.oRsClon = rs->Clone();
}

bool frmDatos::abrirEnPaso(Trampa& t, int paso, const QString& sql, bool conClon)
{
    return t.paso(paso, [&] { abrirRecordset(sql, conClon); });
}

void frmDatos::cerrarDisposicion()
{
    // The columns as set, computed ones included, are kept when the grid takes its rows again.
    grdDatos->HoldFields();
    grdDatos->ReBind();
}

int32_t frmDatos::CrearFichaAnimal(QString& nombre, int sexo, const QDate& nacimiento, int32_t madre, int32_t& padre, int motivo)
{
    return FichaAnimalGrilla::CrearFichaAnimal(nombre, sexo, nacimiento, madre, padre, motivo, &gTextoRaza);
}

void frmDatos::ValidaControlLechero(const QDate& dia)
{
    Trampa t(QStringLiteral("ValidaControlLechero"), Objeto);
    t.paso(0, [&] {
        const QString lista = HistoriaGrilla::SinControlLechero(dia);
        if (!lista.isEmpty())
            dialogs::MsgBox(QStringLiteral("Las cerdas ") + lista + QStringLiteral(" no han tenido control lechero en esta fecha."),
                            dialogs::vbInformation);
    });
}
