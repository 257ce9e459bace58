// The registry of the chart windows that the animal window opens, by caption: a chart asked for
// again while its window is open brings that window to the front instead of opening a second
// one, and a chart window that closes leaves the registry. The registry only refers to the
// windows; it keeps none of them open.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace RegistroGraficas {

// A new, empty registry; the windows registered before are forgotten (they stay open).
void Crear();
// The registry exists once the animal window was loaded.
bool Existe();
// The first registered window whose caption is exactly this one; null when none.
QWidget* Buscar(const QString& caption);
// Registers a window under its caption. Two captions that differ only in letter case are both
// registered and each found by its own caption.
void Agregar(QWidget* ventana);
// Takes the first window with exactly this caption out of the registry; nothing happens when
// there is no registry or no such window.
void CierraGrafico(const QString& caption);
// The captions registered, in the order they were added.
QStringList Titulos();

// Shows a window beside the others (inside the main window when there is one), or brings one
// that is open to the front.
void Mostrar(QWidget* ventana);

} // namespace RegistroGraficas
