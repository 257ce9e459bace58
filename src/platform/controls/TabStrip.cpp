#include "platform/controls/TabStrip.h"

#include "platform/core/ErrorEjecucion.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!m_silencio)
            emit Click();
    });
}

int TabStrip::TabsAdd(const QString& clave, const QString& caption, const QString& toolTip, int posicion)
{
    if (!clave.isEmpty() && indiceDeClave(clave) >= 0)
        throw ErrorEjecucion(35602, "La clave no es única en la colección");
    if (posicion < 0 || posicion > count())
        posicion = count();
    m_silencio = true;
    const int i = insertTab(posicion, caption);
    setTabData(i, clave);
    setTabToolTip(i, toolTip);
    m_silencio = false;
    return i;
}

void TabStrip::TabsRemove(const QString& clave)
{
    const int i = indiceDeClave(clave);
    if (i < 0)
        throw ErrorEjecucion(35601, "No se encontró el elemento: " + clave);
    TabsRemove(i);
}

void TabStrip::TabsRemove(int indice)
{
    if (indice < 0 || indice >= count())
        throw ErrorEjecucion(35600, "Índice fuera de los límites");
    removeTab(indice);
}

void TabStrip::TabsClear()
{
    m_silencio = true;
    while (count() > 0)
        removeTab(0);
    m_silencio = false;
}

int TabStrip::indiceDeClave(const QString& clave) const
{
    for (int i = 0; i < count(); ++i)
        if (tabData(i).toString().compare(clave, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TabStrip::Key(int indice) const
{
    return tabData(indice).toString();
}

QString TabStrip::SelectedKey() const
{
    return currentIndex() >= 0 ? Key(currentIndex()) : QString();
}

void TabStrip::setSelectedIndex(int indice)
{
    if (indice < 0 || indice >= count())
        throw ErrorEjecucion(35600, "Índice fuera de los límites");
    if (indice == currentIndex())
        emit Click();
    else
        setCurrentIndex(indice);
}

void TabStrip::setSelectedKey(const QString& clave)
{
    const int i = indiceDeClave(clave);
    if (i < 0)
        throw ErrorEjecucion(35601, "No se encontró el elemento: " + clave);
    setSelectedIndex(i);
}

bool TabStrip::permitir()
{
    bool cancelar = false;
    emit BeforeClick(cancelar);
    return !cancelar;
}

void TabStrip::mousePressEvent(QMouseEvent* evento)
{
    const int i = tabAt(evento->position().toPoint());
    if (evento->button() == Qt::LeftButton && i >= 0 && i != currentIndex() && !permitir())
        return;
    QTabBar::mousePressEvent(evento);
}

void TabStrip::keyPressEvent(QKeyEvent* evento)
{
    const bool cambia = evento->key() == Qt::Key_Left || evento->key() == Qt::Key_Right
                        || ((evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab)
                            && (evento->modifiers() & Qt::ControlModifier));
    if (cambia && !permitir())
        return;
    QTabBar::keyPressEvent(evento);
}

void TabStrip::wheelEvent(QWheelEvent* evento)
{
    // The wheel does not change tabs: only clicks and keys do, through BeforeClick.
    evento->ignore();
}

} // namespace controls
