#include "listings/VentanaFiltroInformes.h"

#include "platform/controls/ControlesNombrados.h"
#include "data/Trampa.h"
#include "listings/CajasComparacion.h"
#include "listings/FuentesCriterios.h"
#include "listings/ListaCriterios.h"
#include "listings/TablaFiltro.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/TabStrip.h"
#include "reports/PeriodoInforme.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QGridLayout>
#include <array>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace controls;

namespace {

const QString kNumeroParto = QStringLiteral("Número de Parto");

} // namespace

VentanaFiltroInformes::VentanaFiltroInformes(const QString& nombre, std::vector<Pestana> poblacion, QWidget* padre)
    : QDialog(padre), m_poblacion(std::move(poblacion))
{
    setObjectName(nombre);
    setWindowTitle(QStringLiteral("Filtro Informes"));

    tabSubSistema = new controls::TabStrip(this);
    tabSubSistema->setObjectName(QStringLiteral("tabSubSistema"));
    tabSubSistema->setExpanding(false);
    tabSubSistema->TabsAdd(QStringLiteral("Poblacion"), QStringLiteral("Población"));
    tabSubSistema->TabsAdd(QStringLiteral("Reproduccion"), QStringLiteral("Reproducción"));
    tabSubSistema->TabsAdd(QStringLiteral("Praderas"), QStringLiteral("Praderas"));

    frmCualitativos = new QGroupBox(this);
    frmCualitativos->setObjectName(QStringLiteral("frmCualitativos"));
    tabCualitativos = new controls::TabStrip(frmCualitativos);
    tabCualitativos->setObjectName(QStringLiteral("tabCualitativos"));
    tabCualitativos->setExpanding(false);
    listaOParto = new QStackedWidget(frmCualitativos);
    lstIncluir = new controls::CheckListBox(listaOParto);
    lstIncluir->setObjectName(QStringLiteral("lstIncluir"));
    m_lista = new ListaCriterios(lstIncluir, this);

    PicReproduccion = new QWidget(listaOParto);
    PicReproduccion->setObjectName(QStringLiteral("PicReproduccion"));
    auto* rejilla = new QGridLayout(PicReproduccion);
    rejilla->addWidget(etiqueta("lblNumeroParto", QStringLiteral("Número Parto:"), PicReproduccion), 1, 0);
    std::array<QLineEdit*, 3> cajas{};
    const char* columnas[] = {"Mayor que", "Menor que", "Igual a"};
    for (int i = 0; i < 3; ++i) {
        auto* titulo = etiqueta("lblColumna", QString::fromUtf8(columnas[i]), PicReproduccion);
        titulo->setProperty("Index", i);
        rejilla->addWidget(titulo, 0, i + 1, Qt::AlignCenter);
        cajas[static_cast<size_t>(i)] = caja("txtNumeroParto", PicReproduccion);
        cajas[static_cast<size_t>(i)]->setProperty("Index", i);
        rejilla->addWidget(cajas[static_cast<size_t>(i)], 1, i + 1);
    }
    rejilla->setRowStretch(2, 1);
    m_parto = new CajasComparacion(cajas, CajasComparacion::Manejo::NumeroConFoco, this);
    listaOParto->addWidget(lstIncluir);
    listaOParto->addWidget(PicReproduccion);
    auto* interior = new QVBoxLayout(frmCualitativos);
    interior->addWidget(tabCualitativos);
    interior->addWidget(listaOParto, 1);

    cmdTerminar = boton("cmdTerminar", QStringLiteral("&Aceptar"), this);
    cmdCancel = boton("cmdCancel", QStringLiteral("&Cancelar"), this);
    auto* panel = new QVBoxLayout();
    panel->setSpacing(0);
    panel->addWidget(tabSubSistema);
    panel->addWidget(frmCualitativos, 1);
    auto* botones = new QHBoxLayout();
    botones->addStretch(1);
    botones->addWidget(cmdTerminar);
    botones->addWidget(cmdCancel);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(panel, 1);
    capa->addLayout(botones);
    resize(620, 420);

    connect(tabSubSistema, &controls::TabStrip::Click, this, &VentanaFiltroInformes::tabSubSistema_Click);
    connect(tabCualitativos, &controls::TabStrip::Click, this, &VentanaFiltroInformes::tabCualitativos_Click);
    connect(cmdTerminar, &QPushButton::clicked, this, &VentanaFiltroInformes::cmdTerminar_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &VentanaFiltroInformes::cmdCancel_Click);
}

QLineEdit* VentanaFiltroInformes::txtNumeroParto(int indice) const
{
    return m_parto->caja(indice);
}

void VentanaFiltroInformes::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!m_cargada)
        Form_Load();
}

void VentanaFiltroInformes::Form_Load()
{
    m_cargada = true;
    Trampa t(QStringLiteral("Form_Load"), objectName());
    // Every use of the dialog starts without criteria.
    if (!t.paso(1, [] { TablaFiltro::CrearNuevo(); }))
        return;
    t.paso(2, [&] { tabSubSistema->setSelectedIndex(0); });
}

void VentanaFiltroInformes::tabSubSistema_Click()
{
    Trampa t(QStringLiteral("tabSubSistema_Click"), objectName());
    const QString clave = tabSubSistema->SelectedKey();
    m_lista->vaciar();
    if (!t.paso(1, [&] { AgregaTabs(clave); }))
        return;
    listaOParto->setCurrentWidget(clave == QLatin1String("Reproduccion") ? PicReproduccion : lstIncluir);
    t.paso(2, [&] {
        if (tabCualitativos->TabsCount() > 0)
            tabCualitativos->setSelectedIndex(0);
    });
}

void VentanaFiltroInformes::AgregaTabs(const QString& subsistema)
{
    tabCualitativos->TabsClear();
    std::vector<Pestana> pestanas;
    if (subsistema == QLatin1String("Poblacion"))
        pestanas = m_poblacion;
    else if (subsistema == QLatin1String("Reproduccion"))
        pestanas = {{kNumeroParto, kNumeroParto}};
    else if (subsistema == QLatin1String("Praderas"))
        pestanas = {{QStringLiteral("Pradera"), QStringLiteral("Pradera")}};
    for (const Pestana& p : pestanas)
        tabCualitativos->TabsAdd(p.clave, p.titulo);
}

void VentanaFiltroInformes::tabCualitativos_Click()
{
    Trampa t(QStringLiteral("tabCualitativos_Click"), objectName());
    const QString item = tabCualitativos->SelectedKey();
    if (item.isEmpty() || item == kNumeroParto) {
        m_lista->vaciar();
        return;
    }
    QStringList valores;
    if (!t.paso(1, [&] {
            const QDateTime inicio =
                FuentesCriterios::InicioPeriodoInforme(gFechaFinalPeriodo, gNumeroPeriodos, gPeriodicidad, gUnidadPeriodo);
            valores = FuentesCriterios::ValoresInforme(item, inicio, gFechaFinalPeriodo);
        }))
        return;
    t.paso(2, [&] { m_lista->cargar(tabSubSistema->SelectedKey(), item, FuentesCriterios::TodosInforme(item), valores); });
}

void VentanaFiltroInformes::AgregarCriterioNumeroParto()
{
    for (const QString& valor : m_parto->valores())
        TablaFiltro::Agregar(QStringLiteral("Poblacion"), QStringLiteral("NumeroParto"), valor, TablaFiltro::Comparacion);
}

void VentanaFiltroInformes::cmdTerminar_Click()
{
    Trampa t(QStringLiteral("cmdTerminar_Click"), objectName());
    if (!t.paso(1, [&] { AgregarCriterioNumeroParto(); }))
        return;
    bInformes = true;
    done(QDialog::Accepted);
}

void VentanaFiltroInformes::cmdCancel_Click()
{
    bInformes = false;
    done(QDialog::Rejected);
}

void VentanaFiltroInformes::reject()
{
    // Escape and the close box answer like "Cancelar": a close must never read as the answer of
    // an earlier use of the dialog.
    cmdCancel_Click();
}

frmFiltroInformes::frmFiltroInformes(QWidget* padre)
    : VentanaFiltroInformes(QStringLiteral("frmFiltroInformes"),
                            {{QStringLiteral("Grupo"), QStringLiteral("Grupo")},
                             {QStringLiteral("Identificación"), QStringLiteral("Identificación")},
                             {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                             {QStringLiteral("Toro Padre"), QStringLiteral("Semental")},
                             {QStringLiteral("Vaca Madre"), QStringLiteral("Cerda")},
                             {QStringLiteral("Familia"), QStringLiteral("Familia")}},
                            padre)
{
}

frmFiltroToro::frmFiltroToro(QWidget* padre)
    : VentanaFiltroInformes(QStringLiteral("frmFiltroToro"),
                            {{QStringLiteral("Toro Padre"), QStringLiteral("Semental Padre")},
                             {QStringLiteral("Grupo"), QStringLiteral("Grupo")},
                             {QStringLiteral("Identificación"), QStringLiteral("Identificación")},
                             {QStringLiteral("Sexo"), QStringLiteral("Sexo")},
                             {QStringLiteral("Vaca Madre"), QStringLiteral("Cerda Madre")}},
                            padre)
{
}
