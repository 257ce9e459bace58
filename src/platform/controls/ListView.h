// A list view: items with a key, a text, sub-items, a small icon and a check box, shown as a
// list or as a report with column headers. ItemCheck is raised for every change of a check mark,
// also when code sets it. Items are addressed by their 0-based position or by key. The mouse
// and key events carry the window codes (buttons, shift keys, character codes), and a drag can
// be started from code with data produced when the target asks for it.
#pragma once

#include <QHash>
#include <QIcon>
#include <QMap>
#include <QSet>
#include <QTreeWidget>

namespace controls {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Report columns: caption and width in twips.
    void ColumnHeadersAdd(const QString& caption, int anchoTwips = 1440);
    void ColumnHeadersClear();
    // Report view shows the headers; the list view hides them.
    void setVistaReporte(bool v);

    bool CheckBoxes() const { return m_casillas; }
    void setCheckBoxes(bool v);

    // Items. Add puts an item at the end (or a 0-based position) and returns its position; a
    // key already in use is refused with 35602.
    // `icono` is a number of the list's icons (0: none).
    int Add(const QString& clave, const QString& texto, int posicion = -1, int icono = 0);
    void Remove(int indice);
    void Clear();
    int Count() const { return topLevelItemCount(); }
    // Position of the item with a key, -1 when none.
    int indiceDeClave(const QString& clave) const;

    QString Key(int indice) const;
    QString Text(int indice) const;
    void setText(int indice, const QString& texto);
    QString SubItem(int indice, int columna) const;
    void setSubItem(int indice, int columna, const QString& texto);
    bool Checked(int indice) const;
    void setChecked(int indice, bool marcado);
    bool Selected(int indice) const;
    void setSelected(int indice, bool v);
    // The selected item, -1 when none.
    int SelectedItem() const;
    // The item at a point of the view (pixels), -1 when none.
    int HitTest(const QPoint& punto) const;

    QTreeWidgetItem* elemento(int indice) const;

    // The small icons by number, as the items name them.
    void setIcono(int numero, const QIcon& icono);
    QIcon Icono(int numero) const { return m_iconos.value(numero); }
    int IconoDe(int indice) const;

    // Drags started by the program (OLEDrag): pressing a selected item keeps the others selected,
    // and the view starts no drag of its own.
    void setArrastreManual(bool v);

    // Starts a drag from the list (only the move effect unless OLEStartDrag allows more); its
    // plain text is asked from OLESetData when the target reads it. Returns the effect that the
    // target chose.
    int OLEDrag();

signals:
    void ItemCheck(int indice);
    void ItemClick(int indice);
    void DblClick();
    // Mouse events: buttons and shift keys in the window codes, the point in the list's pixels.
    void MouseDown(int boton, int shift, int x, int y);
    void MouseMove(int boton, int shift, int x, int y);
    void MouseUp(int boton, int shift, int x, int y);
    // A key that gives a character (Enter is 13).
    void KeyPress(int keyAscii);
    void OLEStartDrag(QMimeData* datos, int& efectosPermitidos);
    void OLESetData(QMimeData* datos, QString& texto);

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void startDrag(Qt::DropActions acciones) override;

private:
    QStringList m_titulos;
    QMap<int, QIcon> m_iconos;
    // The keys in use, so that a long list is filled without a search per item.
    QSet<QString> m_claves;
    bool m_casillas = false;
    bool m_arrastreManual = false;
    bool m_cargando = false;
};

} // namespace controls
