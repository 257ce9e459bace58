#include "charts/frmGraficasXY.h"

#include "platform/controls/StatusBar.h"

#include <QCloseEvent>
#include <QLayout>

frmGraficasXY::frmGraficasXY(QWidget* parent) : VentanaGrafica(QStringLiteral("frmGraficasXY"), parent)
{
    agregarBoton(QStringLiteral("cmdVerDatos"), QStringLiteral("Ver datos"));
    sbGrafica = new controls::StatusBar(this);
    sbGrafica->setObjectName(QStringLiteral("sbGrafica"));
    layout()->addWidget(sbGrafica);
}

void frmGraficasXY::closeEvent(QCloseEvent* evento)
{
    bool cancelar = false;
    emit OnUnload(Caption(), cancelar);
    if (cancelar) {
        evento->ignore();
        return;
    }
    VentanaGrafica::closeEvent(evento);
}
