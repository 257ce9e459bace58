#include "charts/frmGraficaXYPuntos.h"

#include "charts/RegistroGraficas.h"
#include "platform/charts/ChartControl.h"

#include <QCloseEvent>

frmGraficaXYPuntos::frmGraficaXYPuntos(QWidget* parent) : VentanaGrafica(QStringLiteral("frmGraficaXYPuntos"), parent)
{
    setWindowTitle(QString());
    agregarBoton(QStringLiteral("cmdList"), QStringLiteral("Listar Animales"));
    MyChart->setLegendVisible(true);
}

void frmGraficaXYPuntos::closeEvent(QCloseEvent* evento)
{
    RegistroGraficas::CierraGrafico(Caption());
    VentanaGrafica::closeEvent(evento);
}
