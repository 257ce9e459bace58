// A tree view of keyed nodes: add a node as the last child of another (or at the root), find it
// by key, select and expand it, edit its label (AfterLabelEdit may refuse the new text), and
// give its text a colour.
#pragma once

#include <QColor>
#include <QTreeWidget>

namespace controls {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // Adds a node as the last child of the node `padre` (empty: at the root); 35602 when the key
    // is in use, 35601 when the parent does not exist.
    QTreeWidgetItem* Add(const QString& padre, const QString& clave, const QString& texto);
    void Remove(const QString& clave);
    void Clear();
    int Count() const;
    // The node with a key; none when absent.
    QTreeWidgetItem* Nodo(const QString& clave) const;
    static QString Key(const QTreeWidgetItem* nodo);

    QString Text(const QString& clave) const;
    void setText(const QString& clave, const QString& texto);
    bool Expanded(const QString& clave) const;
    void setExpanded(const QString& clave, bool v);
    void setForeColor(const QString& clave, const QColor& color);
    // Key of the selected node, empty when none.
    QString SelectedItem() const;
    void setSelectedItem(const QString& clave);
    // Key of the node at a point of the view (pixels), empty when none.
    QString HitTest(const QPoint& punto) const;

    bool LabelEdit() const { return m_editarEtiquetas; }
    void setLabelEdit(bool v);
    // Starts editing a node's label.
    void StartLabelEdit(const QString& clave);

signals:
    void NodeClick(const QString& clave);
    void Expand(const QString& clave);
    void Collapse(const QString& clave);
    // The label of a node was edited; cancel keeps the old text.
    void AfterLabelEdit(const QString& clave, const QString& nuevoTexto, bool& cancel);

private:
    bool m_editarEtiquetas = false;
    bool m_cambiando = false;
};

} // namespace controls
