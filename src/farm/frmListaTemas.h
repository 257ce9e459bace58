// The topic window ("Temas"): a tree of the farm's note topics with their notes. A right click
// pops the notes menus of the menu host (add a topic; delete a topic or add a note; delete a
// note), a click on the selected node's label renames it, and a double click on a note opens it
// in a note editor of its own. One topic window for the whole program.
#pragma once

#include <QWidget>

namespace controls {
class TreeView;
}
class frmAnotaciones;

class frmListaTemas : public QWidget {
    Q_OBJECT
public:
    explicit frmListaTemas(QWidget* padre = nullptr);

    void Form_Load();
    void ArmarArbolTemas();
    void trvListaTemas_MouseDown(int boton, const QPoint& punto);
    void trvListaTemas_MouseUp(const QPoint& punto);
    // Opens the note under the pointer (the node remembered by the last mouse release);
    // returns the editor, or none when the pointer was not on a note.
    frmAnotaciones* trvListaTemas_DblClick();
    // The rename of a node's label: false refuses it (the old label stays).
    bool trvListaTemas_AfterLabelEdit(const QString& clave, const QString& nuevoTexto);

    controls::TreeView* arbol() const { return m_arbol; }
    // The key of the node under the pointer at the last mouse release; empty over empty space.
    QString nodoBajoPuntero() const { return m_bajoPuntero; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    controls::TreeView* m_arbol;
    QString m_bajoPuntero;
};
