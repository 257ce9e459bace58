// What the criteria tests read back: the rows of `Filtro`, a check-box list with its ticks and
// the keys and captions of a tab strip, each as lines of text.
#pragma once

#include "listings/TablaFiltro.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/TabStrip.h"

#include <QStringList>

inline QStringList filasFiltro()
{
    QStringList r;
    for (const auto& f : TablaFiltro::Filas())
        r << QStringLiteral("%1|%2|%3|%4").arg(f.subsistema, f.item).arg(f.tipo).arg(f.valor);
    return r;
}

inline QStringList entradasLista(const controls::CheckListBox& lista)
{
    QStringList r;
    for (int i = 0; i < lista.ListCount(); ++i)
        r << (lista.Selected(i) ? "[x] " : "[ ] ") + lista.List(i);
    return r;
}

inline QStringList pestanasDe(const controls::TabStrip& tabs)
{
    QStringList r;
    for (int i = 0; i < tabs.count(); ++i)
        r << tabs.Key(i) + "=" + tabs.tabText(i);
    return r;
}

// Ticks or unticks the entry of that text as the user's click on its box does.
inline bool marcarEntrada(controls::CheckListBox& lista, const QString& texto, bool marca)
{
    const auto items = lista.findItems(texto, Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    items.front()->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
    return true;
}
