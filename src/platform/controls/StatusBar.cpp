#include "platform/controls/StatusBar.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"

#include <QLabel>

namespace controls {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    PanelsAdd("Mensajes", QString(), 6000);
}

void StatusBar::PanelsClear()
{
    for (Panel& p : m_paneles) {
        removeWidget(p.etiqueta);
        delete p.etiqueta;
    }
    m_paneles.clear();
}

int StatusBar::PanelsAdd(const QString& clave, const QString& texto, int anchoTwips)
{
    if (!clave.isEmpty() && indiceDeClave(clave) >= 0)
        throw ErrorEjecucion(35602, "La clave no es única en la colección");
    auto* etiqueta = new QLabel(texto, this);
    etiqueta->setObjectName(clave);
    etiqueta->setMinimumWidth(twips::aPixeles(anchoTwips));
    addPermanentWidget(etiqueta);
    m_paneles.push_back(Panel{clave, etiqueta, anchoTwips});
    return PanelsCount() - 1;
}

int StatusBar::indiceDeClave(const QString& clave) const
{
    for (size_t i = 0; i < m_paneles.size(); ++i)
        if (m_paneles[i].clave.compare(clave, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const StatusBar::Panel& StatusBar::panel(const QString& clave) const
{
    const int i = indiceDeClave(clave);
    if (i < 0)
        throw ErrorEjecucion(35601, "No se encontró el elemento: " + clave);
    return m_paneles[static_cast<size_t>(i)];
}

QString StatusBar::PanelText(const QString& clave) const
{
    return panel(clave).etiqueta->text();
}

void StatusBar::setPanelText(const QString& clave, const QString& texto)
{
    panel(clave).etiqueta->setText(texto);
}

int StatusBar::PanelWidth(const QString& clave) const
{
    return panel(clave).ancho;
}

void StatusBar::setPanelWidth(const QString& clave, int anchoTwips)
{
    Panel& p = const_cast<Panel&>(panel(clave));
    p.ancho = anchoTwips;
    p.etiqueta->setMinimumWidth(twips::aPixeles(anchoTwips));
}

} // namespace controls
