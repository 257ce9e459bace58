#include "platform/controls/ListView.h"

#include "platform/controls/Arrastre.h"
#include "platform/controls/Raton.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"

#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

namespace {
constexpr int RolClave = Qt::UserRole + 1;
constexpr int RolIcono = Qt::UserRole + 2;

ErrorEjecucion indiceFuera()
{
    return ErrorEjecucion(35600, "Índice fuera de los límites");
}
} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int columna) {
        if (!m_cargando && m_casillas && columna == 0)
            emit ItemCheck(indexOfTopLevelItem(it));
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { emit ItemClick(indexOfTopLevelItem(it)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { emit DblClick(); });
}

void ListView::ColumnHeadersAdd(const QString& caption, int anchoTwips)
{
    m_titulos << caption;
    const int n = static_cast<int>(m_titulos.size());
    setColumnCount(std::max(n, columnCount()));
    setHeaderLabels(m_titulos);
    setColumnWidth(n - 1, twips::aPixeles(anchoTwips));
}

void ListView::ColumnHeadersClear()
{
    m_titulos.clear();
    setColumnCount(1);
    setHeaderLabels({QString()});
}

void ListView::setVistaReporte(bool v)
{
    setHeaderHidden(!v);
}

void ListView::setCheckBoxes(bool v)
{
    m_casillas = v;
    m_cargando = true;
    for (int i = 0; i < Count(); ++i) {
        QTreeWidgetItem* it = topLevelItem(i);
        if (v)
            it->setCheckState(0, Qt::Unchecked);
        else
            it->setData(0, Qt::CheckStateRole, QVariant());
    }
    m_cargando = false;
}

int ListView::Add(const QString& clave, const QString& texto, int posicion, int icono)
{
    if (!clave.isEmpty() && m_claves.contains(clave))
        throw ErrorEjecucion(35602, "La clave no es única en la colección");
    if (!clave.isEmpty())
        m_claves.insert(clave);
    auto* it = new QTreeWidgetItem();
    it->setText(0, texto);
    it->setData(0, RolClave, clave);
    if (icono > 0) {
        it->setData(0, RolIcono, icono);
        it->setIcon(0, m_iconos.value(icono));
    }
    m_cargando = true;
    if (m_casillas)
        it->setCheckState(0, Qt::Unchecked);
    if (posicion < 0 || posicion > Count())
        posicion = Count();
    insertTopLevelItem(posicion, it);
    m_cargando = false;
    return posicion;
}

QTreeWidgetItem* ListView::elemento(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw indiceFuera();
    return topLevelItem(indice);
}

void ListView::Remove(int indice)
{
    QTreeWidgetItem* it = elemento(indice);
    m_claves.remove(it->data(0, RolClave).toString());
    delete takeTopLevelItem(indexOfTopLevelItem(it));
}

void ListView::Clear()
{
    m_claves.clear();
    clear();
}

int ListView::indiceDeClave(const QString& clave) const
{
    for (int i = 0; i < Count(); ++i)
        if (topLevelItem(i)->data(0, RolClave).toString() == clave)
            return i;
    return -1;
}

QString ListView::Key(int indice) const
{
    return elemento(indice)->data(0, RolClave).toString();
}

QString ListView::Text(int indice) const
{
    return elemento(indice)->text(0);
}

void ListView::setText(int indice, const QString& texto)
{
    elemento(indice)->setText(0, texto);
}

QString ListView::SubItem(int indice, int columna) const
{
    return elemento(indice)->text(columna);
}

void ListView::setSubItem(int indice, int columna, const QString& texto)
{
    if (columna >= columnCount())
        setColumnCount(columna + 1);
    elemento(indice)->setText(columna, texto);
}

bool ListView::Checked(int indice) const
{
    return elemento(indice)->checkState(0) == Qt::Checked;
}

void ListView::setChecked(int indice, bool marcado)
{
    // A change made here reaches ItemCheck like a click does.
    elemento(indice)->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

bool ListView::Selected(int indice) const
{
    return elemento(indice)->isSelected();
}

void ListView::setSelected(int indice, bool v)
{
    QTreeWidgetItem* it = elemento(indice);
    it->setSelected(v);
    // The current item follows without touching the selection: in a list that selects several
    // items, selecting one more keeps the others.
    if (v)
        selectionModel()->setCurrentIndex(indexFromItem(it), QItemSelectionModel::NoUpdate);
}

int ListView::SelectedItem() const
{
    const QList<QTreeWidgetItem*> s = selectedItems();
    return s.isEmpty() ? -1 : indexOfTopLevelItem(s.first());
}

int ListView::HitTest(const QPoint& punto) const
{
    QTreeWidgetItem* it = itemAt(punto);
    return it ? indexOfTopLevelItem(it) : -1;
}

} // namespace controls

namespace controls {

void ListView::setIcono(int numero, const QIcon& icono)
{
    m_iconos.insert(numero, icono);
    for (int i = 0; i < Count(); ++i)
        if (topLevelItem(i)->data(0, RolIcono).toInt() == numero)
            topLevelItem(i)->setIcon(0, icono);
}

int ListView::IconoDe(int indice) const
{
    return elemento(indice)->data(0, RolIcono).toInt();
}

void ListView::setArrastreManual(bool v)
{
    m_arrastreManual = v;
    setDragEnabled(v);
}

void ListView::startDrag(Qt::DropActions acciones)
{
    if (!m_arrastreManual)
        QTreeWidget::startDrag(acciones);
}

int ListView::OLEDrag()
{
    auto* datos = new DatosArrastre(this);
    datos->setProductor([this, datos] {
        QString texto;
        emit OLESetData(datos, texto);
        return texto;
    });
    int permitidos = vbDropEffectMove;
    emit OLEStartDrag(datos, permitidos);
    Qt::DropActions acciones;
    if (permitidos & vbDropEffectMove)
        acciones |= Qt::MoveAction;
    if (permitidos & vbDropEffectCopy)
        acciones |= Qt::CopyAction;
    auto* arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    const Qt::DropAction hecho = Arrastre::ejecutar(*arrastre, acciones);
    arrastre->deleteLater();
    return Arrastre::efectoDe(hecho);
}

void ListView::mousePressEvent(QMouseEvent* evento)
{
    QTreeWidget::mousePressEvent(evento);
    const QPoint p = evento->position().toPoint();
    emit MouseDown(botonesRaton(evento->button()), teclasMayusculas(evento->modifiers()), p.x(), p.y());
}

void ListView::mouseMoveEvent(QMouseEvent* evento)
{
    QTreeWidget::mouseMoveEvent(evento);
    const QPoint p = evento->position().toPoint();
    emit MouseMove(botonesRaton(evento->buttons()), teclasMayusculas(evento->modifiers()), p.x(), p.y());
}

void ListView::mouseReleaseEvent(QMouseEvent* evento)
{
    QTreeWidget::mouseReleaseEvent(evento);
    const QPoint p = evento->position().toPoint();
    emit MouseUp(botonesRaton(evento->button()), teclasMayusculas(evento->modifiers()), p.x(), p.y());
}

void ListView::keyPressEvent(QKeyEvent* evento)
{
    QTreeWidget::keyPressEvent(evento);
    const int tecla = evento->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        emit KeyPress(13);
    else if (!evento->text().isEmpty())
        emit KeyPress(evento->text().at(0).unicode());
}

} // namespace controls
