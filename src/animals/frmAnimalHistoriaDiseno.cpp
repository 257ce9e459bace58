// The layout of the animal window's history pages: the measures page with its grid beside its
// chart (or the notice that there is nothing to chart), the lists page with the shared grid, the
// health chart button and the stays grid, and the parity event edit view with its grid.
#include "animals/frmAnimal.h"

#include "animals/ControlesFicha.h"
#include "animals/ControlesHistoria.h"
#include "platform/charts/ChartControl.h"
#include "platform/grid/DataGrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
using namespace ControlesFicha;
}

QWidget* frmAnimal::crearPanelMedidas()
{
    if (!m_historia)
        m_historia = std::make_unique<ControlesHistoria>();
    ControlesHistoria& c = *m_historia;
    auto* p = new QWidget;
    c.grdAlturaSacro = control<grid::DataGrid>(p, QStringLiteral("grdAlturaSacro"));
    c.grdAlturaSacro->setAllowAddNew(true);
    c.grdAlturaSacro->setAllowDelete(true);
    c.ChartPerimetro = control<charts::ChartControl>(p, QStringLiteral("ChartPerimetro"));
    c.ChartPerimetro->setMinimumSize(320, 240);
    c.LabelNoGraf = etiqueta(p, QStringLiteral("LabelNoGraf"), QStringLiteral("No hay datos para generar el gráfico"));
    c.LabelNoGraf->setAlignment(Qt::AlignCenter);
    c.LabelNoGraf->hide();
    auto* grafica = new QVBoxLayout;
    grafica->addWidget(c.ChartPerimetro, 1);
    grafica->addWidget(c.LabelNoGraf, 1);
    auto* capa = new QHBoxLayout(p);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(c.grdAlturaSacro, 2);
    capa->addLayout(grafica, 3);
    return p;
}

QWidget* frmAnimal::crearPanelListas()
{
    if (!m_historia)
        m_historia = std::make_unique<ControlesHistoria>();
    ControlesHistoria& c = *m_historia;
    auto* p = new QWidget;
    c.grdDatos = control<grid::DataGrid>(p, QStringLiteral("grdDatos"));
    c.grdLocaliza = control<grid::DataGrid>(p, QStringLiteral("grdLocaliza"));
    c.grdLocaliza->hide();
    c.cmdGrafSalud = boton(p, QStringLiteral("cmdGrafSalud"), QStringLiteral("Gráfico Salud"));
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(c.cmdGrafSalud);
    auto* capa = new QVBoxLayout(p);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(c.grdDatos);
    capa->addWidget(c.grdLocaliza, 1);
    capa->addLayout(abajo);
    capa->addStretch(1);
    return p;
}

QWidget* frmAnimal::crearPanelEdicion()
{
    if (!m_historia)
        m_historia = std::make_unique<ControlesHistoria>();
    auto* p = new QWidget;
    m_historia->grdEditar = control<grid::DataGrid>(p, QStringLiteral("grdEditar"));
    auto* capa = new QVBoxLayout(p);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_historia->grdEditar);
    return p;
}
