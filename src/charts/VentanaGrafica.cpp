#include "charts/VentanaGrafica.h"

#include "charts/RegistroGraficas.h"
#include "platform/charts/ChartControl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VentanaGrafica::VentanaGrafica(const QString& nombre, QWidget* parent) : QWidget(parent)
{
    setObjectName(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gráfica de..."));
    MyChart = new charts::ChartControl(this);
    MyChart->setObjectName(QStringLiteral("MyChart"));
    m_botones = new QHBoxLayout;
    m_botones->addStretch(1);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->addWidget(MyChart, 1);
    capa->addLayout(m_botones);
    // 12000 by 8000 twips.
    resize(800, 533);
}

QPushButton* VentanaGrafica::agregarBoton(const QString& nombre, const QString& titulo)
{
    auto* b = new QPushButton(titulo, this);
    b->setObjectName(nombre);
    m_botones->addWidget(b);
    return b;
}

void VentanaGrafica::Show()
{
    RegistroGraficas::Mostrar(this);
}
