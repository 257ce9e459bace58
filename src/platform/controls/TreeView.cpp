#include "platform/controls/TreeView.h"

#include "platform/core/ErrorEjecucion.h"

#include <QTreeWidgetItemIterator>

namespace controls {

namespace {
constexpr int RolClave = Qt::UserRole + 1;
constexpr int RolTextoAnterior = Qt::UserRole + 2;
} // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { emit NodeClick(Key(n)); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* n) { emit Expand(Key(n)); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) { emit Collapse(Key(n)); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* n, int columna) {
        if (m_cambiando || columna != 0)
            return;
        const QString anterior = n->data(0, RolTextoAnterior).toString();
        const QString nuevo = n->text(0);
        if (nuevo == anterior)
            return;
        bool cancelar = false;
        emit AfterLabelEdit(Key(n), nuevo, cancelar);
        m_cambiando = true;
        if (cancelar)
            n->setText(0, anterior);
        else
            n->setData(0, RolTextoAnterior, nuevo);
        m_cambiando = false;
    });
}

QTreeWidgetItem* TreeView::Add(const QString& padre, const QString& clave, const QString& texto)
{
    if (!clave.isEmpty() && Nodo(clave))
        throw ErrorEjecucion(35602, "La clave no es única en la colección");
    QTreeWidgetItem* superior = nullptr;
    if (!padre.isEmpty()) {
        superior = Nodo(padre);
        if (!superior)
            throw ErrorEjecucion(35601, "No se encontró el elemento");
    }
    m_cambiando = true;
    auto* n = new QTreeWidgetItem();
    n->setText(0, texto);
    n->setData(0, RolClave, clave);
    n->setData(0, RolTextoAnterior, texto);
    if (m_editarEtiquetas)
        n->setFlags(n->flags() | Qt::ItemIsEditable);
    if (superior)
        superior->addChild(n);
    else
        addTopLevelItem(n);
    m_cambiando = false;
    return n;
}

void TreeView::Remove(const QString& clave)
{
    QTreeWidgetItem* n = Nodo(clave);
    if (!n)
        throw ErrorEjecucion(35601, "No se encontró el elemento");
    delete n;
}

void TreeView::Clear()
{
    clear();
}

int TreeView::Count() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it)
        ++n;
    return n;
}

QTreeWidgetItem* TreeView::Nodo(const QString& clave) const
{
    for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it)
        if ((*it)->data(0, RolClave).toString() == clave)
            return *it;
    return nullptr;
}

QString TreeView::Key(const QTreeWidgetItem* nodo)
{
    return nodo ? nodo->data(0, RolClave).toString() : QString();
}

QString TreeView::Text(const QString& clave) const
{
    QTreeWidgetItem* n = Nodo(clave);
    return n ? n->text(0) : QString();
}

void TreeView::setText(const QString& clave, const QString& texto)
{
    if (QTreeWidgetItem* n = Nodo(clave)) {
        m_cambiando = true;
        n->setText(0, texto);
        n->setData(0, RolTextoAnterior, texto);
        m_cambiando = false;
    }
}

bool TreeView::Expanded(const QString& clave) const
{
    QTreeWidgetItem* n = Nodo(clave);
    return n && n->isExpanded();
}

void TreeView::setExpanded(const QString& clave, bool v)
{
    if (QTreeWidgetItem* n = Nodo(clave))
        n->setExpanded(v);
}

void TreeView::setForeColor(const QString& clave, const QColor& color)
{
    if (QTreeWidgetItem* n = Nodo(clave)) {
        m_cambiando = true;
        n->setForeground(0, color);
        m_cambiando = false;
    }
}

QString TreeView::SelectedItem() const
{
    return Key(currentItem());
}

void TreeView::setSelectedItem(const QString& clave)
{
    if (QTreeWidgetItem* n = Nodo(clave))
        setCurrentItem(n);
}

QString TreeView::HitTest(const QPoint& punto) const
{
    return Key(itemAt(punto));
}

void TreeView::setLabelEdit(bool v)
{
    m_editarEtiquetas = v;
    m_cambiando = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setFlags(v ? ((*it)->flags() | Qt::ItemIsEditable) : ((*it)->flags() & ~Qt::ItemIsEditable));
    m_cambiando = false;
}

void TreeView::StartLabelEdit(const QString& clave)
{
    if (QTreeWidgetItem* n = Nodo(clave))
        editItem(n, 0);
}

} // namespace controls
