// The tabs "Productividad" (productivity parameters and the dam-age adjustments), "Inteligencia
// Artificial" (automatic-analysis parameters), "Curvas" (growth reference and piglet prices)
// and "Plan alimentación" (the default feeding plan): their loaders and savers, which the frame
// calls when a tab is chosen, left or accepted.
#include "farm/frmParametros.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "farm/ControlesFinca.h"
#include "farm/ParametroFinca.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

struct Productividad {
    const char* caja;
    const char* etiqueta;
    const char* parametro;
    const char* porDefecto;
};

const Productividad Productividades[] = {
    {"txtEdadAjustePeso", "Edad para ajuste de peso (días)", "EdadAjustePeso", "270"},
    {"txtCostoProdLitro", "Costo de producción por litro", "CostoProdLitro", "0"},
    {"txtPrecioVentaLitro", "Precio de venta por litro", "PrecioVentaLitro", "0"},
    {"txtCostoProdKgCarne", "Costo de producción por kg de carne", "CostoProdKgCarne", "0"},
    {"txtPrecioVentaKgCarne", "Precio de venta por kg de carne", "PrecioVentaKgCarne", "0"},
    {"txtEdadAptaNovillas", "Edad apta de hembras de reemplazo", "EdadAptaNovillas", "0"},
    {"txtMargenPesoAjustado", "Margen de peso ajustado", "MargenPesoAjustado", "90"},
};

grid::DataGrid* grilla(const QString& nombre, QWidget* padre)
{
    auto* g = new grid::DataGrid(padre);
    g->setObjectName(nombre);
    return g;
}

} // namespace

void frmParametros::crearPanelProductividad(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    int fila = 0;
    for (const Productividad& p : Productividades) {
        g->addWidget(ControlesFinca::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(p.caja).mid(3),
                                              QString::fromUtf8(p.etiqueta), panel),
                     fila, 0);
        g->addWidget(ControlesFinca::caja(QString::fromLatin1(p.caja), panel), fila, 1);
        ++fila;
    }
    auto* marco = new QGroupBox(QStringLiteral("Ajuste Peso Edad Madre"), panel);
    marco->setObjectName(QStringLiteral("fraAjusteEdadMadre"));
    auto* m = new QGridLayout(marco);
    m_c->grdAjusteEdadMadre = grilla(QStringLiteral("grdAjusteEdadMadre"), marco);
    m->addWidget(m_c->grdAjusteEdadMadre, 0, 0);
    g->addWidget(marco, 0, 2, fila + 1, 1);
    g->setRowStretch(fila, 1);
    g->setColumnStretch(2, 1);
    // The only stamp of that table here: every column captioned "Modificado" takes now.
    connect(m_c->grdAjusteEdadMadre, &grid::DataGrid::BeforeUpdate, this, [this](bool&) {
        grid::DataGrid& g = *m_c->grdAjusteEdadMadre;
        for (int i = 0; i < g.ColumnsCount(); ++i)
            if (g.Columns(i).Caption() == QLatin1String("Modificado"))
                g.Columns(i).setValue(Fecha::ahora());
    });
}

void frmParametros::CargarProductividad()
{
    for (const Productividad& p : Productividades) {
        const QString nombre = QString::fromLatin1(p.parametro);
        auto v = ParametroFinca::leer(nombre);
        if (!v) {
            ParametroFinca::insertar(nombre, QString::fromLatin1(p.porDefecto));
            v = Variant(QString::fromLatin1(p.porDefecto));
        }
        findChild<QLineEdit*>(QString::fromLatin1(p.caja))->setText(v->toString());
    }
}

void frmParametros::GrabarProductividad()
{
    Trampa t(QStringLiteral("GrabarProductividad"), Objeto);
    t.paso(0, [&] {
        for (const Productividad& p : Productividades)
            ParametroFinca::guardar(QString::fromLatin1(p.parametro), findChild<QLineEdit*>(QString::fromLatin1(p.caja))->text());
    });
}

void frmParametros::CargarGridAjusteEdadMadre()
{
    ControlesParametros& c = *m_c;
    c.m_rsAjuste = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT * FROM AjusteEdadMadre"));
    grid::DataGrid& g = *c.grdAjusteEdadMadre;
    g.ClearFields();
    g.setDataSource(c.m_rsAjuste);
    g.setAllowAddNew(false);
    g.setAllowDelete(false);
    const QStringList titulos = {QString(), "Edad en años", "Ajuste al Nacimiento", "Ajuste Machos", "Ajuste Hembras",
                                 "Modificado", "Creado", "GUID"};
    for (int i = 0; i < g.ColumnsCount() && i < titulos.size(); ++i) {
        g.Columns(i).setCaption(titulos[i]);
        g.Columns(i).setVisible(i >= 1 && i <= 4);
        // Wide enough for their captions.
        g.Columns(i).setWidth(2100);
    }
    if (g.ColumnsCount() > 1)
        g.Columns(1).setLocked(true);
}

void frmParametros::crearPanelAnalisis(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    const char* etiquetas[] = {"Periodo de análisis (meses)", "Umbral de alerta", "Umbral crítico", "Número de periodos",
                               "Días de anticipación", "Tolerancia"};
    const char* cajas[] = {"txtPAA1", "txtPAA3", "txtPAA4", "txtPAA5", "txtPAA6", "txtPAA7"};
    for (int i = 0; i < 6; ++i) {
        g->addWidget(ControlesFinca::etiqueta(QStringLiteral("lblPAA%1").arg(i), QString::fromUtf8(etiquetas[i]), panel), i, 0);
        g->addWidget(ControlesFinca::caja(QString::fromLatin1(cajas[i]), panel), i, 1);
    }
    g->setRowStretch(6, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::CargarParamAnalisisAutomatico()
{
    // The automatic-analysis parameters belong to the expert-system exchange; until it exists
    // their boxes stay as they are.
}

void frmParametros::crearPanelCurvas(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    const std::pair<const char*, const char*> cajas[] = {{"txtCostoLechonEntrada", "Costo del lechón a la entrada"},
                                                         {"txtPrecioVentaKg", "Precio de venta por kg"},
                                                         {"txtEdadVenta", "Edad de venta (días)"}};
    int fila = 0;
    for (const auto& [caja, etiqueta] : cajas) {
        g->addWidget(ControlesFinca::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(caja).mid(3),
                                              QString::fromUtf8(etiqueta), panel),
                     fila, 0);
        g->addWidget(ControlesFinca::caja(QString::fromLatin1(caja), panel), fila, 1);
        ++fila;
    }
    const std::pair<const char*, const char*> grillas[] = {{"grdPesoNormal", "Peso de referencia"},
                                                           {"grdAlimentoNormal", "Alimento de referencia"},
                                                           {"grdPrecioVentaLechon", "Precio de venta del lechón"}};
    int col = 0;
    for (const auto& [nombre, titulo] : grillas) {
        g->addWidget(ControlesFinca::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(nombre).mid(3),
                                              QString::fromUtf8(titulo), panel),
                     fila, col);
        g->addWidget(grilla(QString::fromLatin1(nombre), panel), fila + 1, col);
        ++col;
    }
    g->setRowStretch(fila + 1, 1);
}

void frmParametros::CargarDatosCrecimiento()
{
    auto p = CParametrosVarios::Instancia();
    findChild<QLineEdit*>(QStringLiteral("txtCostoLechonEntrada"))->setText(p->CostoLechonEntrada());
    findChild<QLineEdit*>(QStringLiteral("txtPrecioVentaKg"))->setText(p->PrecioVentaKgCerdo());
    findChild<QLineEdit*>(QStringLiteral("txtEdadVenta"))->setText(p->EdadVentaCerdo());
}

void frmParametros::GrabarDatosCrecimiento()
{
    auto p = CParametrosVarios::Instancia();
    p->setCostoLechonEntrada(findChild<QLineEdit*>(QStringLiteral("txtCostoLechonEntrada"))->text());
    p->setPrecioVentaKgCerdo(findChild<QLineEdit*>(QStringLiteral("txtPrecioVentaKg"))->text());
    p->setEdadVentaCerdo(findChild<QLineEdit*>(QStringLiteral("txtEdadVenta"))->text());
}

void frmParametros::crearPanelAlimentacion(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(ControlesFinca::etiqueta(QStringLiteral("lblPlanAlimentacion"),
                                          QStringLiteral("Plan de alimentación predeterminado"), panel),
                 0, 0);
    m_c->cboPlanAlimentacion = ControlesFinca::lista(QStringLiteral("cboPlanAlimentacion"), false, panel);
    g->addWidget(m_c->cboPlanAlimentacion, 0, 1);
    g->addWidget(grilla(QStringLiteral("grdCostoAlimento"), panel), 1, 0, 1, 3);
    g->setRowStretch(1, 1);
    g->setColumnStretch(2, 1);
}

void frmParametros::CargarCostoAlimento()
{
    controls::ComboBox& c = *m_c->cboPlanAlimentacion;
    c.Clear();
    for (const auto& f : ConexionesAbiertas::dao()
                             .conexion()
                             ->consultar(QStringLiteral("SELECT IDPlanAlimentacion, Nombre FROM PlanAlimentacion ORDER BY Nombre"))
                             .filas) {
        c.AddItem(f[1].toString());
        c.setItemData(c.NewIndex(), static_cast<int>(f[0].toLong()));
    }
    const QString defecto = CParametrosVarios::Instancia()->PlanAlimentacionDefecto();
    for (int i = 0; i < c.ListCount(); ++i)
        if (QString::number(c.ItemData(i)) == defecto)
            c.setListIndex(i);
}

void frmParametros::GrabarCostoAlimento()
{
    controls::ComboBox& c = *m_c->cboPlanAlimentacion;
    if (c.ListIndex() >= 0)
        CParametrosVarios::Instancia()->setPlanAlimentacionDefecto(QString::number(c.ItemData(c.ListIndex())));
}
