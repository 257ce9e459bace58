#include "charts/frmGraficas.h"

#include "charts/RegistroGraficas.h"
#include "platform/charts/ChartControl.h"

#include <QCloseEvent>

frmGraficas::frmGraficas(QWidget* parent) : VentanaGrafica(QStringLiteral("frmGraficas"), parent)
{
    agregarBoton(QStringLiteral("cmdList"), QStringLiteral("Listar Animales"));
    connect(MyChart, &charts::ChartControl::DblClick, this, &frmGraficas::MyChart_DblClick);
}

void frmGraficas::MyChart_DblClick()
{
    if (m_Tipo == 4)
        return;
    const charts::Estilo estilo = m_EstiloGrafico != 0 ? charts::Estilo::Linea : charts::Estilo::Barra;
    for (int i = 0; i < MyChart->SeriesCount(); ++i)
        MyChart->Series(i).estilo = estilo;
    m_EstiloGrafico = m_EstiloGrafico != 0 ? 0 : 1;
    // The body-condition chart keeps its bars without value labels.
    if (m_Tipo == 3 && MyChart->SeriesCount() > 0)
        MyChart->Series(0).etiquetas = false;
    MyChart->Redraw();
}

void frmGraficas::closeEvent(QCloseEvent* evento)
{
    RegistroGraficas::CierraGrafico(Caption());
    VentanaGrafica::closeEvent(evento);
}
