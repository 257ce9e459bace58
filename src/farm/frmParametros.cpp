#include "farm/frmParametros.h"

#include "common/basDisenoVentanas.h"
#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "data/ConexionesAbiertas.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Propiedades.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/controls/TreeView.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

struct Pestana {
    const char* titulo;
    const char* ayuda;
    const char* clave;
    int panel;
};

// The tabs in their order, with the panel of each; panel 3 belongs to no tab.
const Pestana Pestanas[] = {
    {"Categorías", "", "Categorias", 1},
    {"Valorización", "Valorización del inventario", "Valoriza", 2},
    {"Preventiva", "Medicina preventiva", "Preventiva", 4},
    {"Otros Indices", "", "Indice", 5},
    {"PUC", "", "PUC", 6},
    {"Inventario", "", "Inventario", 7},
    {"Productividad", "", "Productividad", 8},
    {"Identificaciones", "", "Identificaciones", 9},
    {"Títulos", "", "Titulos", 10},
    {"Puertos", "", "Puertos", 11},
    {"Ecosistema", "", "Ecosistema", 12},
    {"Dashboard", "", "Dashboard", 13},
    {"Inteligencia Artificial", "", "SistemaAnalisisAutomatico", 14},
    {"Curvas", "", "DatosCrecimiento", 15},
    {"Plan alimentación", "", "CostoAlimento", 16},
};

} // namespace

frmParametros::frmParametros(QWidget* padre) : QDialog(padre), m_c(std::make_unique<ControlesParametros>())
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Parámetros generales"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_c->tabParam = new controls::TabStrip(this);
    m_c->tabParam->setObjectName(QStringLiteral("tabParam"));
    m_c->tabParam->setExpanding(false);
    m_c->tabParam->setUsesScrollButtons(false);
    // Fifteen captions stand in one row: tabs no wider than their text.
    m_c->tabParam->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));
    auto* marco = new QWidget(this);
    m_c->paneles = new QStackedLayout(marco);
    for (int i = 1; i <= 16; ++i) {
        auto* p = new QWidget(marco);
        p->setObjectName(QStringLiteral("picparam%1").arg(i));
        m_c->picparam[static_cast<size_t>(i)] = p;
        m_c->paneles->addWidget(p);
    }
    controls::setTag(m_c->picparam[3], QStringLiteral("Suplementacion"));
    for (const Pestana& p : Pestanas) {
        const QString clave = QString::fromLatin1(p.clave);
        m_c->tabParam->TabsAdd(clave, QString::fromUtf8(p.titulo), QString::fromUtf8(p.ayuda));
        controls::setTag(m_c->picparam[static_cast<size_t>(p.panel)], clave);
    }
    m_c->picrazas = new QWidget(marco);
    m_c->picrazas->setObjectName(QStringLiteral("picrazas"));
    m_c->paneles->addWidget(m_c->picrazas);

    crearPanelCategorias(m_c->picparam[1]);
    crearPanelValorizacion(m_c->picparam[2]);
    crearPanelPreventiva(m_c->picparam[4]);
    crearPanelOtrosIndices(m_c->picparam[5]);
    crearPanelEconomia(m_c->picparam[6]);
    crearPanelInventario(m_c->picparam[7]);
    crearPanelProductividad(m_c->picparam[8]);
    crearPanelIdentificaciones(m_c->picparam[9]);
    crearPanelRazas(m_c->picrazas);
    crearPanelTitulos(m_c->picparam[10]);
    crearPanelPuertos(m_c->picparam[11]);
    crearPanelEcosistema(m_c->picparam[12]);
    crearPanelDashboard(m_c->picparam[13]);
    crearPanelAnalisis(m_c->picparam[14]);
    crearPanelCurvas(m_c->picparam[15]);
    crearPanelAlimentacion(m_c->picparam[16]);

    auto* ok = controls::boton(QStringLiteral("cmdOK"), QStringLiteral("Aceptar"), this);
    connect(ok, &QPushButton::clicked, this, &frmParametros::cmdOK_Click);
    auto* pie = new QHBoxLayout();
    pie->addStretch(1);
    pie->addWidget(ok);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_c->tabParam);
    capa->addWidget(marco, 1);
    capa->addLayout(pie);

    connect(m_c->tabParam, &controls::TabStrip::Click, this, &frmParametros::tabParam_Click);
    connect(m_c->tabParam, &controls::TabStrip::BeforeClick, this, [this](bool&) { tabParam_BeforeClick(); });
    setFixedSize(sizeHint().expandedTo(QSize(900, 560)));
}

frmParametros::~frmParametros() = default;

void frmParametros::Form_Load()
{
    Trampa t(QStringLiteral("Form_Load"), Objeto);
    if (!t.paso(1, [&] { basFunciones::CentrarFormulario(this); }))
        return;
    if (!t.paso(2, [&] {
            if (gModoFinca == 1)
                QuitarPestanasCeba();
        }))
        return;
    if (!t.paso(3, [&] { m_c->m_BaseDatos = basFactories::ObtenerBaseDatos(0); }))
        return;
    if (!t.paso(5, [&] {
            for (grid::DataGrid* g : {m_c->grdAjusteEdadMadre, m_c->grdEdad, m_c->grdFecha, m_c->grdParto,
                                      m_c->grdPrefijRazas, m_c->grdRazas, m_c->grdTipoIdentificacion, m_c->grdValoriza})
                basFunciones::ModificarDisenoGrid(*g);
        }))
        return;
    if (!t.paso(6, [&] { mostrarPanel(m_c->picparam[1]); }))
        return;
    if (!t.paso(7, [&] { m_c->dtpValorizacion->setValue(Fecha::hoy()); }))
        return;
    if (!t.paso(8, [&] {
            m_c->m_rsValorizacion = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral(
                "SELECT Nombre, Valor, Modificado FROM ParametrosVarios WHERE Nombre = 'Valorizacion'"));
        }))
        return;
    if (!t.paso(9, [&] { CargarRecordSets(); }))
        return;
    if (!t.paso(10, [&] {
            // A farm file without the row reads as "Kilo" here: the design's choice stays.
            const bool kilo = !m_c->m_rsValorizacion || m_c->m_rsValorizacion->Eof()
                              || m_c->m_rsValorizacion->valor(QStringLiteral("Valor")).toString() == QLatin1String("Kilo");
            seleccionarMetodo(kilo);
        }))
        return;
    if (!t.paso(11, [&] { CargarEdadesCategorias(); }))
        return;
    t.paso(12, [&] { CargarTiposIdentificacion(); });
}

void frmParametros::QuitarPestanasCeba()
{
    for (const char* clave : {"Productividad", "Identificaciones", "Puertos", "Dashboard", "SistemaAnalisisAutomatico"})
        m_c->tabParam->TabsRemove(QString::fromLatin1(clave));
}

QWidget* frmParametros::ObtenerPictureBoxPorTag(const QString& tag) const
{
    for (size_t i = 1; i < m_c->picparam.size(); ++i)
        if (controls::Tag(m_c->picparam[i]) == tag)
            return m_c->picparam[i];
    return nullptr;
}

int frmParametros::indicePanel(const QWidget* panel) const
{
    for (size_t i = 1; i < m_c->picparam.size(); ++i)
        if (m_c->picparam[i] == panel)
            return static_cast<int>(i);
    return 0;
}

QWidget* frmParametros::panelVisible() const
{
    return m_c->paneles->currentWidget();
}

void frmParametros::mostrarPanel(QWidget* panel)
{
    if (panel)
        m_c->paneles->setCurrentWidget(panel);
}

void frmParametros::tabParam_Click()
{
    Trampa t(QStringLiteral("tabParam_Click"), Objeto);
    const QString clave = m_c->tabParam->SelectedKey();
    if (!t.paso(0, [&] { mostrarPanel(ObtenerPictureBoxPorTag(clave)); }))
        return;
    t.paso(0, [&] {
        // The longer loads let the new panel paint first.
        if (clave == QLatin1String("PUC") || clave == QLatin1String("Inventario") || clave == QLatin1String("Productividad"))
            QApplication::processEvents();
        if (clave == QLatin1String("Valoriza")) {
            AlistaValorizacion(m_c->tabSexo->SelectedKey() == QLatin1String("Hembra"));
            AlistaRejillaValor();
        } else if (clave == QLatin1String("Preventiva")) {
            ArmarGrillasPreventiva();
        } else if (clave == QLatin1String("Indice")) {
            CargarOtrosIndices();
        } else if (clave == QLatin1String("PUC")) {
            ArmaArbol();
        } else if (clave == QLatin1String("Inventario")) {
            ArbolesInventario();
        } else if (clave == QLatin1String("Productividad")) {
            CargarProductividad();
            CargarGridAjusteEdadMadre();
        } else if (clave == QLatin1String("Titulos")) {
            CargarTitulos();
        } else if (clave == QLatin1String("Puertos")) {
            CargarPuertos();
        } else if (clave == QLatin1String("Dashboard")) {
            AlistarDashBoard();
        } else if (clave == QLatin1String("SistemaAnalisisAutomatico")) {
            CargarParamAnalisisAutomatico();
        } else if (clave == QLatin1String("DatosCrecimiento")) {
            CargarDatosCrecimiento();
        } else if (clave == QLatin1String("CostoAlimento")) {
            CargarCostoAlimento();
        }
    });
}

void frmParametros::tabParam_BeforeClick()
{
    // Only the productivity values are stored when their tab is left.
    if (m_c->tabParam->SelectedKey() == QLatin1String("Productividad"))
        GrabarProductividad();
}

void frmParametros::cmdOK_Click()
{
    Trampa t(QStringLiteral("cmdOK_Click"), Objeto);
    t.paso(0, [&] {
        const QString clave = m_c->tabParam->SelectedKey();
        if (clave == QLatin1String("Productividad"))
            GrabarProductividad();
        else if (clave == QLatin1String("DatosCrecimiento"))
            GrabarDatosCrecimiento();
        else if (clave == QLatin1String("CostoAlimento"))
            GrabarCostoAlimento();
    });
    close();
}

void frmParametros::closeEvent(QCloseEvent* evento)
{
    if (!Form_Unload()) {
        evento->ignore();
        return;
    }
    evento->accept();
    QDialog::done(QDialog::Accepted);
}

void frmParametros::reject()
{
    // Escape closes the window as its close box does.
    if (Form_Unload())
        QDialog::reject();
}

bool frmParametros::Form_Unload()
{
    if (m_cerrando)
        return true;
    Trampa t(QStringLiteral("Form_Unload"), Objeto);
    bool seguir = true;
    if (m_c->tabParam->SelectedKey() == QLatin1String("Valoriza")) {
        if (!t.paso(1, [&] {
                CParametrosVarios::Instancia()->setEdadDeSalvamento(m_c->txtEdadSalvamento->text());
                CParametrosVarios::Instancia()->setValorDeSalvamento(m_c->txtValorSalvamento->text());
            }))
            return true;
        // A new price row still in the grid: checked, completed and written, or the window stays.
        grid::DataGrid* g = m_c->grdValoriza;
        if (g->AddNewMode() && g->DataChanged()) {
            if (!ValidaEntradaValorizacion())
                return false;
            t.paso(1, [&] { seguir = g->confirmarFila(); });
            if (!seguir)
                return false;
        }
    }
    t.paso(2, [&] { cerrarRecordsets(); });
    // Unloaded: the boxes left now store nothing more.
    m_cerrando = true;
    return true;
}

void frmParametros::cerrarRecordsets()
{
    for (auto* rs : {&m_c->m_rsValorizacion, &m_c->m_rsMachosKilo, &m_c->m_rsHembrasKilo, &m_c->m_rsMachosEdad,
                     &m_c->m_rsHembrasEdad})
        if (*rs) {
            (*rs)->Close();
            rs->reset();
        }
}

bool frmParametros::eventFilter(QObject* objeto, QEvent* evento)
{
    const QString nombre = objeto->objectName();
    // While the focus goes back to a refused box, the box it passed through is not left by the
    // user: it is neither checked nor stored.
    if (evento->type() == QEvent::FocusOut && !m_cerrando && (!m_c->retenerFoco || m_c->retenerFoco == objeto)) {
        // The boxes of the categories, other indices and automatic analysis store their value as
        // they are left; a refused value keeps the focus in its box.
        bool aceptado = true;
        if (nombre.startsWith(QLatin1String("txtEdad")))
            aceptado = validarEdadCategoria(nombre);
        else if (nombre.startsWith(QLatin1String("txtPAA")))
            aceptado = validarIndicador(nombre);
        else if (nombre.startsWith(QLatin1String("txtH")) || nombre.startsWith(QLatin1String("txtM")))
            aceptado = validarNombreCategoria(nombre);
        else if (objeto->property("otroIndice").toBool())
            guardarOtroIndice(nombre);
        else if (nombre == QLatin1String("txtTitulo"))
            txtTitulo_LostFocus();
        if (!aceptado) {
            auto* caja = static_cast<QWidget*>(objeto);
            m_c->retenerFoco = caja;
            QMetaObject::invokeMethod(
                this,
                [this, caja = QPointer<QWidget>(caja)] {
                    if (caja)
                        caja->setFocus();
                    m_c->retenerFoco.clear();
                },
                Qt::QueuedConnection);
        }
    }
    if (eventoArbolesInventario(objeto, evento))
        return true;
    if (evento->type() == QEvent::MouseButtonPress) {
        auto* raton = static_cast<QMouseEvent*>(evento);
        const QPoint punto = raton->position().toPoint();
        if (objeto == m_c->tvwEconomia->viewport())
            tvwEconomia_MouseDown(raton->button() == Qt::RightButton ? 2 : 1, punto);
    }
    return QDialog::eventFilter(objeto, evento);
}
