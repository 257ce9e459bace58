// The pictures of the farm windows' trees, by the keys the trees use ("VerdeCerrado",
// "VerdeAbierto", "GrisCerrado" for the economy and category trees; "CarpetaCerrada",
// "CarpetaAbierta", "Anotacion" for the notes). A node keeps the key of its picture and of its
// expanded picture, which the economy tree reads back to tell a disabled activity; expanding
// and collapsing a node of a tree prepared here shows the matching picture.
#pragma once

#include <QIcon>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace ImagenesArbol {

QIcon icono(const QString& clave);
// Prepares a tree: its nodes switch to their expanded picture while expanded.
void preparar(QTreeWidget& arbol);
// Gives a node its picture and (empty: none) its expanded picture.
void asignar(QTreeWidgetItem* nodo, const QString& imagen, const QString& imagenExpandida = QString());
// The key of the node's picture (not the expanded one).
QString imagen(const QTreeWidgetItem* nodo);
QString imagenExpandida(const QTreeWidgetItem* nodo);

} // namespace ImagenesArbol
