// The tab "Productividad": seven farm parameters of the productivity listings in two frames,
// loaded (missing ones made with their defaults) each time the tab is chosen and stored when
// the tab is left or accepted, and the dam-age weight adjustments in their bound grid.
#include "farm/frmParametros.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/ParametroFinca.h"
#include "farm/frmParametrosControles.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QGridLayout>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

struct Productividad {
    const char* caja;
    const char* etiqueta;
    const char* parametro;
    const char* porDefecto;
    bool pesosAjustados;  // in the frame of the adjusted weights, else in that of the sow's value
};

// In the order in which they are read and written.
const Productividad Productividades[] = {
    {"TxtEdadAjustePeso", "Edad de Ajuste Peso (Listados de Productividad)", "EdadAjustePeso", "270", true},
    {"TxtCostoProdLitro", "Costo de Producción Litro de Leche", "CostoProdLitro", "0", false},
    {"TxtPrecioVentaLitro", "Precio de Venta Litro de Leche", "PrecioVentaLitro", "0", false},
    {"TxtCostoProdKgCarne", "Costo de Producción Kg. de Carne", "CostoProdKgCarne", "0", false},
    {"TxtPrecioVentaKgCarne", "Precio de Venta Kg. de Carne", "PrecioVentaKgCarne", "0", false},
    {"TxtEdadAptaNovillas", "Edad de Apta Nulíparas (en Meses)", "EdadAptaNovillas", "0", false},
    {"TxtMargenPesoAjustado", "Días de margen para el Cálculo del Peso Ajustado", "MargenPesoAjustado", "90", true},
};

// A missing row or table of the farm parameters is passed over without a word.
void sinFaltantes(const std::function<void()>& cuerpo)
{
    try {
        cuerpo();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::CampoNoEncontrado && e.numero() != NumError::TablaNoExisteAlterar
            && e.numero() != NumError::TablaNoExiste)
            throw;
    }
}

} // namespace

void frmParametros::crearPanelProductividad(QWidget* panel)
{
    auto* valor = new QGroupBox(QStringLiteral("Listado de Valor Relativo Cerda"), panel);
    valor->setObjectName(QStringLiteral("fraValorRelativo"));
    auto* pesos = new QGroupBox(QStringLiteral("Listado de Pesos Ajustados"), panel);
    pesos->setObjectName(QStringLiteral("fraPesosAjustados"));
    auto* capaValor = new QGridLayout(valor);
    auto* capaPesos = new QGridLayout(pesos);
    for (const Productividad& p : Productividades) {
        QGroupBox* marco = p.pesosAjustados ? pesos : valor;
        QGridLayout* capa = p.pesosAjustados ? capaPesos : capaValor;
        const int fila = capa->rowCount();
        capa->addWidget(controls::etiqueta(QStringLiteral("lbl") + QString::fromLatin1(p.caja).mid(3),
                                                 QString::fromUtf8(p.etiqueta), marco),
                        fila, 0);
        auto* caja = controls::caja(QString::fromLatin1(p.caja), marco);
        caja->setMaximumWidth(110);
        capa->addWidget(caja, fila, 1);
    }
    auto* ajuste = new QGroupBox(QStringLiteral("Ajuste Peso Edad Madre"), panel);
    ajuste->setObjectName(QStringLiteral("fraAjusteEdadMadre"));
    auto* capaAjuste = new QGridLayout(ajuste);
    m_c->grdAjusteEdadMadre = new grid::DataGrid(ajuste);
    m_c->grdAjusteEdadMadre->setObjectName(QStringLiteral("grdAjusteEdadMadre"));
    capaAjuste->addWidget(m_c->grdAjusteEdadMadre, 0, 0);
    auto* g = new QGridLayout(panel);
    g->addWidget(valor, 0, 0);
    g->addWidget(pesos, 1, 0);
    g->addWidget(ajuste, 0, 1, 3, 1);
    g->setRowStretch(2, 1);
    g->setColumnStretch(1, 1);
    // The only stamp of that table here: the column captioned "Modificado" takes now.
    connect(m_c->grdAjusteEdadMadre, &grid::DataGrid::BeforeUpdate, this, [this](bool&) {
        grid::DataGrid& g = *m_c->grdAjusteEdadMadre;
        for (int i = 0; i < g.ColumnsCount(); ++i)
            if (g.Columns(i).Caption() == QLatin1String("Modificado"))
                g.Columns(i).setValue(Fecha::ahora());
    });
}

void frmParametros::CargarProductividad()
{
    Trampa t(QStringLiteral("CargarProductividad"), Objeto);
    // What the farm file holds of the seven, by name.
    QHash<QString, Variant> guardados;
    if (!t.paso(1, [&] {
            sinFaltantes([&] {
                for (const Productividad& p : Productividades) {
                    const QString nombre = QString::fromLatin1(p.parametro);
                    if (const auto v = ParametroFinca::leer(nombre))
                        guardados.insert(nombre, *v);
                }
            });
        }))
        return;
    if (!t.paso(2, [&] {
            for (const Productividad& p : Productividades) {
                const auto v = guardados.constFind(QString::fromLatin1(p.parametro));
                if (v != guardados.constEnd())
                    findChild<QLineEdit*>(QString::fromLatin1(p.caja))->setText(v->toString());
            }
        }))
        return;
    // A missing parameter is made with its default, which its box then shows: a box left
    // empty would put an empty text over the default as soon as the tab is left.
    AccionUsuario accion;
    if (!t.paso(3, [&] {
            sinFaltantes([&] {
                for (const Productividad& p : Productividades) {
                    const QString nombre = QString::fromLatin1(p.parametro);
                    if (guardados.contains(nombre))
                        continue;
                    ParametroFinca::insertar(nombre, QString::fromLatin1(p.porDefecto));
                    findChild<QLineEdit*>(QString::fromLatin1(p.caja))->setText(QString::fromLatin1(p.porDefecto));
                }
            });
        }))
        return;
    accion.confirmar(t, 3);
}

void frmParametros::GrabarProductividad()
{
    Trampa t(QStringLiteral("GrabarProductividad"), Objeto);
    AccionUsuario accion;
    if (!t.paso(3, [&] {
            sinFaltantes([&] {
                for (const Productividad& p : Productividades)
                    ParametroFinca::guardar(QString::fromLatin1(p.parametro),
                                            findChild<QLineEdit*>(QString::fromLatin1(p.caja))->text());
            });
        }))
        return;
    accion.confirmar(t, 3);
}

void frmParametros::CargarGridAjusteEdadMadre()
{
    Trampa t(QStringLiteral("CargarGridAjusteEdadMadre"), Objeto);
    ControlesParametros& c = *m_c;
    grid::DataGrid& g = *c.grdAjusteEdadMadre;
    if (!t.paso(0, [&] {
            c.m_rsAjuste = ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT * FROM AjusteEdadMadre"));
            g.ClearFields();
            g.setDataSource(c.m_rsAjuste);
        }))
        return;
    t.paso(0, [&] {
        g.setAllowAddNew(false);
        g.setAllowDelete(false);
    });
    t.paso(0, [&] {
        const QStringList titulos = {QString(), "Edad en años", "Ajuste al Nacimiento", "Ajuste Machos", "Ajuste Hembras",
                                     "Modificado", "Creado", "GUID"};
        for (int i = 0; i < g.ColumnsCount() && i < titulos.size(); ++i) {
            g.Columns(i).setCaption(titulos[i]);
            g.Columns(i).setVisible(i >= 1 && i <= 4);
            // Wide enough for their captions.
            g.Columns(i).setWidth(i == 1 ? 1500 : 2100);
        }
        g.Columns(1).setLocked(true);
    });
}
