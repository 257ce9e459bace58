// The criteria step of the wizard: the subsystem and item tabs with the list of the chosen
// item, and the panes of quantitative ranges.
#include "listings/frmReportes.h"

#include "data/Trampa.h"
#include "listings/CajasComparacion.h"
#include "platform/controls/ControlesNombrados.h"
#include "listings/FuentesCriterios.h"
#include "listings/ListaCriterios.h"
#include "listings/TablaFiltro.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/TabStrip.h"

#include <QCheckBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

using namespace controls;

namespace {

const QString Objeto = QStringLiteral("frmReportes");

struct ItemCuantitativo {
    const char* panel;
    const char* subsistema;
    const char* item;
    const char* titulo;
    const char* caja;
    CajasComparacion::Manejo manejo;
};

// In the order in which their rows are written.
const ItemCuantitativo kCuantitativos[] = {
    {"PicPoblacion", "Poblacion", "EdadDias", "Edad días", "txtEdadDias", CajasComparacion::Manejo::NumeroAlCambiar},
    {"PicProduccion", "Produccion", "GananciaDiariaPeso", "Ganancia diaria de peso", "txtGananciaDiaria",
     CajasComparacion::Manejo::Ninguno},
    {"PicProduccion", "Produccion", "Peso", "Peso", "txtPeso", CajasComparacion::Manejo::NumeroAlSalir},
    {"PicProduccion", "Produccion", "PesoEntrada", "Peso entrada", "txtPesoEntrada", CajasComparacion::Manejo::Ninguno},
    {"PicProduccion", "Produccion", "PesoSalida", "Peso salida", "txtPesoSalida", CajasComparacion::Manejo::Ninguno},
    {"picAlimento", "Alimento", "AlimentoDia", "Consumo alimento / día", "txtAlimentoDia",
     CajasComparacion::Manejo::NumeroAlCambiar},
    {"picAlimento", "Alimento", "AlimentoAcumulado", "Consumo alimento acumulado", "txtAlimentoAcumulado",
     CajasComparacion::Manejo::NumeroAlCambiar},
    {"picAlimento", "Alimento", "Conversion", "Conversión", "txtConversion", CajasComparacion::Manejo::NumeroAlCambiar},
    {"picITH", "Praderas", "Temperatura", "Temperatura", "txtTemperatura", CajasComparacion::Manejo::NumeroAlCambiar},
    {"picITH", "Praderas", "Humedad", "Humedad", "txtHumedad", CajasComparacion::Manejo::NumeroAlCambiar},
    {"picITH", "Praderas", "ITH", "ITH", "txtITH", CajasComparacion::Manejo::NumeroAlCambiar},
    {"picITH", "Praderas", "HoraITH", "Hora", "txtHoraITH", CajasComparacion::Manejo::HoraAlCambiar},
};

struct Pestana {
    const char* clave;
    const char* titulo;
};

std::vector<Pestana> pestanasDe(const QString& subsistema)
{
    if (subsistema == QLatin1String("Praderas"))
        return {{"Identificación Pradera", "Instalaciones"}, {"DispositivoITH", "Dispositivo ITH"}};
    if (subsistema == QLatin1String("Alimento"))
        return {{"PlanAlimentacion", "Plan alimentación"}};
    if (subsistema == QLatin1String("Poblacion"))
        return {{"Lote", "ID Lote"},   {"Categoría", "Categoría"}, {"Raza", "Raza"},
                {"Tecnico", "Técnico"}, {"Color", "Color"},         {"PlanAlimentacion", "Plan Alimentación"},
                {"Familia", "Familia"}};
    if (subsistema == QLatin1String("Produccion"))
        return {{"Lactante/Seca", "Lactante/Seca"}};
    if (subsistema == QLatin1String("OrigenDestino"))
        return {{"Origenes", "Origenes"}, {"Destinos", "Destinos"}, {"MotivoEntrada", "Motivo Entrada"},
                {"MotivoSalida", "Motivo Salida"}};
    return {};
}

} // namespace

QWidget* frmReportes::construirPanel(const char* nombre, const QString& panel)
{
    auto* w = new QWidget(panelesCuantitativos);
    w->setObjectName(QString::fromLatin1(nombre));
    auto* rejilla = new QGridLayout(w);
    const char* columnas[] = {"Mayor que", "Menor que", "Igual a"};
    for (int c = 0; c < 3; ++c) {
        auto* l = etiqueta("lblColumna", QString::fromUtf8(columnas[c]), w);
        l->setProperty("Index", c);
        rejilla->addWidget(l, 0, c + 1, Qt::AlignCenter);
    }
    int fila = 1;
    for (const ItemCuantitativo& k : kCuantitativos) {
        if (panel != QLatin1String(k.panel))
            continue;
        rejilla->addWidget(etiqueta("lblItem", QString::fromUtf8(k.titulo), w), fila, 0);
        std::array<QLineEdit*, 3> cajas{};
        for (int c = 0; c < 3; ++c) {
            cajas[static_cast<size_t>(c)] = caja(k.caja, w);
            cajas[static_cast<size_t>(c)]->setProperty("Index", c);
            rejilla->addWidget(cajas[static_cast<size_t>(c)], fila, c + 1);
        }
        m_cuantitativos.push_back({QString::fromLatin1(k.panel), QString::fromUtf8(k.subsistema),
                                   QString::fromUtf8(k.item), new CajasComparacion(cajas, k.manejo, this)});
        ++fila;
    }
    rejilla->setColumnStretch(0, 1);
    rejilla->setRowStretch(fila, 1);
    panelesCuantitativos->addWidget(w);
    return w;
}

CajasComparacion* frmReportes::cajas(const QString& item) const
{
    for (const Cuantitativo& c : m_cuantitativos)
        if (c.item == item)
            return c.cajas;
    return nullptr;
}

void frmReportes::mostrarPanel(QWidget* panel)
{
    panelesCuantitativos->setCurrentWidget(panel);
}

void frmReportes::tabSubSistema_Click()
{
    Trampa t(QStringLiteral("tabSubSistema_Click"), Objeto);
    const QString clave = tabSubSistema->SelectedKey();
    if (!t.paso(1, [&] {
            m_lista->vaciar();
            frmCualitativos->setVisible(true);
            if (clave == QLatin1String("Praderas") || clave == QLatin1String("OrigenDestino")) {
                Frame4->setVisible(false);
            } else if (clave == QLatin1String("Alimento")) {
                Frame4->setVisible(true);
                mostrarPanel(picAlimento);
            } else if (clave == QLatin1String("Poblacion")) {
                Frame4->setVisible(true);
                mostrarPanel(PicPoblacion);
            } else if (clave == QLatin1String("Produccion")) {
                frmCualitativos->setVisible(false);
                Frame4->setVisible(true);
                mostrarPanel(PicProduccion);
            }
        }))
        return;
    if (!t.paso(2, [&] { AgregaTabs(clave); }))
        return;
    t.paso(3, [&] {
        if (tabCualitativos->TabsCount() > 0)
            tabCualitativos->setSelectedIndex(0);
    });
}

void frmReportes::AgregaTabs(const QString& subsistema)
{
    Trampa t(QStringLiteral("AgregaTabs"), Objeto);
    t.paso(1, [&] {
        tabCualitativos->TabsClear();
        for (const Pestana& p : pestanasDe(subsistema))
            tabCualitativos->TabsAdd(QString::fromUtf8(p.clave), QString::fromUtf8(p.titulo));
    });
}

void frmReportes::tabCualitativos_Click()
{
    Trampa t(QStringLiteral("tabCualitativos_Click"), Objeto);
    t.atender(91, [] {});
    const QString subsistema = tabSubSistema->SelectedKey();
    const QString item = tabCualitativos->SelectedKey();
    if (pestanasDe(subsistema).empty() || item.isEmpty()) {
        m_lista->vaciar();
        return;
    }
    QStringList valores;
    if (!t.paso(1, [&] { valores = FuentesCriterios::ValoresAsistente(item); }))
        return;
    if (item == QLatin1String("DispositivoITH")) {
        Frame4->setVisible(true);
        mostrarPanel(picITH);
    }
    t.paso(2, [&] {
        m_lista->cargar(subsistema, item, QStringLiteral("(Todos)"), valores, !FuentesCriterios::OrdenDeConsulta(item));
    });
}

void frmReportes::SeleccionadosCuantitativos()
{
    Trampa t(QStringLiteral("SeleccionadosCuantitativos"), Objeto);
    std::vector<TablaFiltro::Fila> filas;
    if (!t.paso(1, [&] { filas = TablaFiltro::Filas(); }))
        return;
    for (const TablaFiltro::Fila& f : filas)
        if (f.tipo == TablaFiltro::Comparacion)
            if (CajasComparacion* c = cajas(f.item))
                c->asignar(f.valor);
}

void frmReportes::AgregarCuantitativos()
{
    Trampa t(QStringLiteral("AgregarCuantitativos"), Objeto);
    if (!t.paso(1, [] { TablaFiltro::QuitarComparaciones(); }))
        return;
    for (const Cuantitativo& c : m_cuantitativos)
        for (const QString& valor : c.cajas->valores())
            if (!t.paso(2, [&] { TablaFiltro::Agregar(c.subsistema, c.item, valor, TablaFiltro::Comparacion); }))
                return;
}
