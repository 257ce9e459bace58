// A tree view of keyed nodes: add a node as the last child of another (or at the root), find it
// by key, select and expand it, edit its label (AfterLabelEdit may refuse the new text), give
// its text a colour and its node an icon by number. As a drop target it reports the drags over
// it (the handler chooses the effect and the node to highlight) and the drop with its point.
#pragma once

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QTreeWidget>

class QMimeData;

namespace controls {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // Adds a node as the last child of the node `padre` (empty: at the root); 35602 when the key
    // is in use, 35601 when the parent does not exist.
    // `icono` is a number of the tree's icons (0: none).
    QTreeWidgetItem* Add(const QString& padre, const QString& clave, const QString& texto, int icono = 0);
    void Remove(const QString& clave);
    void Clear();
    int Count() const;
    // The node with a key; none when absent.
    QTreeWidgetItem* Nodo(const QString& clave) const;
    // The key of the n-th node (from 1) in the order the nodes were added; 35600 outside.
    QString KeyPorIndice(int indice) const;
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

    void setIcono(int numero, const QIcon& icono);
    int IconoDe(const QString& clave) const;
    // A node that has child nodes.
    bool Children(const QString& clave) const;

    // The node drawn as the target of a drag; empty for none.
    QString DropHighlight() const { return m_resaltado; }
    void setDropHighlight(const QString& clave);
    // Accepts drags and raises OLEDragOver and OLEDragDrop.
    void setOLEDropMode(bool v);

signals:
    void NodeClick(const QString& clave);
    void Expand(const QString& clave);
    void Collapse(const QString& clave);
    // The label of a node was edited; cancel keeps the old text.
    void AfterLabelEdit(const QString& clave, const QString& nuevoTexto, bool& cancel);
    // Mouse release: buttons and shift keys in the window codes, the point in the tree's pixels.
    void MouseUp(int boton, int shift, int x, int y);
    // A drag over the tree (estado 0 enter, 1 leave, 2 over); the handler sets the effect.
    void OLEDragOver(const QMimeData* datos, int& efecto, int boton, int shift, int x, int y, int estado);
    // A drop on the tree with the effect that the last drag-over chose.
    void OLEDragDrop(const QMimeData* datos, int efecto, int boton, int shift, int x, int y);

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dragLeaveEvent(QDragLeaveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    int sobre(QDropEvent* evento, int estado);

    QMap<int, QIcon> m_iconos;
    QString m_resaltado;
    qint64 m_agregados = 0;
    int m_ultimoEfecto = 0;
    bool m_editarEtiquetas = false;
    bool m_cambiando = false;
};

} // namespace controls
