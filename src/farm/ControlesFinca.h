// Small helpers shared by the windows of the farm record and the farm parameters: named pick lists
// that keep their entries in alphabetical order whatever the order in which they are added.
#pragma once

#include <QString>

class QWidget;
namespace controls {
class ComboBox;
}

namespace ControlesFinca {

controls::ComboBox* lista(const QString& nombre, bool editable, QWidget* padre);

// A whole number written in a text (an id taken from a key); 13 when the text is not one.
int entero(const QString& texto);

// Adds an entry at its place in alphabetical order (letter case ignored; an entry equal to
// others goes after them) with its item data, and returns its position.
int agregarOrdenado(controls::ComboBox& combo, const QString& texto, int itemData);
// The first entry whose text equals the text exactly (letter case counts); -1 when none.
int buscarExacto(const controls::ComboBox& combo, const QString& texto);
// The first entry whose text equals the text ignoring letter case; -1 when none.
int buscarSinMayusculas(const controls::ComboBox& combo, const QString& texto);

} // namespace ControlesFinca
