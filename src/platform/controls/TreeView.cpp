#include "platform/controls/TreeView.h"

#include "platform/controls/Arrastre.h"
#include "platform/controls/Raton.h"
#include "platform/core/ErrorEjecucion.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

namespace controls {

namespace {
constexpr int RolClave = Qt::UserRole + 1;
constexpr int RolTextoAnterior = Qt::UserRole + 2;
constexpr int RolIcono = Qt::UserRole + 3;
constexpr int RolOrden = Qt::UserRole + 4;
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

QTreeWidgetItem* TreeView::Add(const QString& padre, const QString& clave, const QString& texto, int icono)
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
    n->setData(0, RolOrden, ++m_agregados);
    if (icono > 0) {
        n->setData(0, RolIcono, icono);
        n->setIcon(0, m_iconos.value(icono));
    }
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
    m_resaltado.clear();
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

QString TreeView::KeyPorIndice(int indice) const
{
    std::vector<std::pair<qint64, QTreeWidgetItem*>> nodos;
    for (QTreeWidgetItemIterator it(const_cast<TreeView*>(this)); *it; ++it)
        nodos.emplace_back((*it)->data(0, RolOrden).toLongLong(), *it);
    if (indice < 1 || indice > static_cast<int>(nodos.size()))
        throw ErrorEjecucion(35600, "Índice fuera de los límites");
    std::sort(nodos.begin(), nodos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return Key(nodos[static_cast<size_t>(indice - 1)].second);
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

void TreeView::setIcono(int numero, const QIcon& icono)
{
    m_iconos.insert(numero, icono);
    m_cambiando = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->data(0, RolIcono).toInt() == numero)
            (*it)->setIcon(0, icono);
    m_cambiando = false;
}

int TreeView::IconoDe(const QString& clave) const
{
    QTreeWidgetItem* n = Nodo(clave);
    return n ? n->data(0, RolIcono).toInt() : 0;
}

bool TreeView::Children(const QString& clave) const
{
    QTreeWidgetItem* n = Nodo(clave);
    return n && n->childCount() > 0;
}

void TreeView::setDropHighlight(const QString& clave)
{
    m_cambiando = true;
    if (QTreeWidgetItem* anterior = Nodo(m_resaltado))
        anterior->setData(0, Qt::BackgroundRole, QVariant());
    m_resaltado.clear();
    if (QTreeWidgetItem* n = clave.isEmpty() ? nullptr : Nodo(clave)) {
        n->setBackground(0, palette().highlight());
        m_resaltado = clave;
    }
    m_cambiando = false;
}

void TreeView::setOLEDropMode(bool v)
{
    setAcceptDrops(v);
    viewport()->setAcceptDrops(v);
    setDropIndicatorShown(false);
}

void TreeView::mouseReleaseEvent(QMouseEvent* evento)
{
    QTreeWidget::mouseReleaseEvent(evento);
    const QPoint p = evento->position().toPoint();
    emit MouseUp(botonesRaton(evento->button()), teclasMayusculas(evento->modifiers()), p.x(), p.y());
}

int TreeView::sobre(QDropEvent* evento, int estado)
{
    const QPoint p = evento->position().toPoint();
    int efecto = Arrastre::efectoDe(evento->proposedAction());
    emit OLEDragOver(evento->mimeData(), efecto, botonesRaton(evento->buttons()), teclasMayusculas(evento->modifiers()),
                     p.x(), p.y(), estado);
    m_ultimoEfecto = efecto;
    const Qt::DropAction accion = Arrastre::accionDe(efecto);
    if (accion == Qt::IgnoreAction) {
        evento->ignore();
    } else {
        evento->setDropAction(accion);
        evento->accept();
    }
    return efecto;
}

void TreeView::dragEnterEvent(QDragEnterEvent* evento)
{
    sobre(evento, 0);
    // The drag stays followed over the whole tree even where no drop is allowed.
    evento->accept();
}

void TreeView::dragMoveEvent(QDragMoveEvent* evento)
{
    sobre(evento, 2);
}

void TreeView::dragLeaveEvent(QDragLeaveEvent* evento)
{
    evento->accept();
}

void TreeView::dropEvent(QDropEvent* evento)
{
    if (Arrastre::accionDe(m_ultimoEfecto) == Qt::IgnoreAction) {
        evento->ignore();
        return;
    }
    const QPoint p = evento->position().toPoint();
    evento->setDropAction(Arrastre::accionDe(m_ultimoEfecto));
    evento->accept();
    emit OLEDragDrop(evento->mimeData(), m_ultimoEfecto, botonesRaton(evento->buttons()),
                     teclasMayusculas(evento->modifiers()), p.x(), p.y());
}

} // namespace controls
