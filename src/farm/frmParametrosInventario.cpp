// The "Inventario" tab: every animal category assigned to one economic activity, or to none,
// by dragging it between two trees; each drop is written at once.
#include "farm/frmParametros.h"

#include "data/Trampa.h"
#include "farm/CategoriasPorActividad.h"
#include "platform/controls/ControlesNombrados.h"
#include "farm/ImagenesArbol.h"
#include "farm/frmParametrosControles.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const QString Objeto = QStringLiteral("frmParametros");
const QString TipoArrastre = QStringLiteral("application/x-hatoris-categoria");

controls::TreeView* arbol(const QString& nombre, QWidget* panel)
{
    auto* a = controls::nombrado<controls::TreeView>(nombre, panel);
    a->setAcceptDrops(true);
    a->viewport()->setAcceptDrops(true);
    ImagenesArbol::preparar(*a);
    return a;
}

void resaltar(QTreeWidgetItem* nodo, bool si)
{
    QFont f = nodo->font(0);
    f.setBold(si);
    nodo->setFont(0, f);
}

} // namespace

void frmParametros::crearPanelInventario(QWidget* panel)
{
    auto* g = new QGridLayout(panel);
    g->addWidget(controls::etiqueta(QStringLiteral("lblInventario"),
                                          QStringLiteral("Asocie las categorías con la actividad a la que pertenecen."), panel),
                 0, 0, 1, 2);
    g->addWidget(controls::etiqueta(QStringLiteral("lblCategorias"), QStringLiteral("CATEGORIA"), panel), 1, 0);
    g->addWidget(controls::etiqueta(QStringLiteral("lblActividades"), QStringLiteral("ACTIVIDAD"), panel), 1, 1);
    m_c->tvwCategorias = arbol(QStringLiteral("tvwCategorias"), panel);
    m_c->tvwActividades = arbol(QStringLiteral("tvwActividades"), panel);
    for (auto* a : {m_c->tvwCategorias, m_c->tvwActividades})
        a->viewport()->installEventFilter(this);
    g->addWidget(m_c->tvwCategorias, 2, 0);
    g->addWidget(m_c->tvwActividades, 2, 1);
    g->setRowStretch(2, 1);
}

void frmParametros::ArbolesInventario()
{
    Trampa t(QStringLiteral("ArbolesInventario"), Objeto);
    std::vector<CategoriasPorActividad::Fila> filas;
    std::vector<CategoriasPorActividad::Actividad> actividades;
    if (!t.paso(1, [&] {
            CategoriasPorActividad::completarFilas();
            filas = CategoriasPorActividad::filas();
            actividades = CategoriasPorActividad::actividades();
        }))
        return;
    controls::TreeView& act = *m_c->tvwActividades;
    controls::TreeView& cat = *m_c->tvwCategorias;
    act.Clear();
    for (const auto& a : actividades)
        ImagenesArbol::asignar(act.Add(QString(), QStringLiteral("A%1").arg(a.id), a.descripcion),
                               QStringLiteral("VerdeCerrado"), QStringLiteral("VerdeAbierto"));
    cat.Clear();
    for (const auto& f : filas) {
        // A row whose activity or category does not exist cannot be placed: the handler
        // decides whether the build goes on without it.
        if (!t.paso(6, [&] {
                if (f.sinCategoria)
                    throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
                QTreeWidgetItem* nodo =
                    f.actividad == -1
                        ? cat.Add(QString(), QStringLiteral("C%1").arg(f.categoria), f.etiqueta)
                        : act.Add(QStringLiteral("A%1").arg(f.actividad), QStringLiteral("A%1C%2").arg(f.actividad).arg(f.categoria),
                                  f.etiqueta);
                ImagenesArbol::asignar(nodo, QStringLiteral("VerdeCerrado"));
            }))
            return;
    }
}

void frmParametros::tvwCategorias_MouseDown(const QPoint& punto)
{
    const QString clave = m_c->tvwCategorias->HitTest(punto);
    if (clave.isEmpty())
        return;
    m_c->tvwCategorias->setSelectedItem(clave);
    m_c->nodoArrastrado = clave;
    m_c->arrastreDesdeActividades = false;
}

void frmParametros::tvwActividades_MouseDown(const QPoint& punto)
{
    const QString clave = m_c->tvwActividades->HitTest(punto);
    if (clave.isEmpty())
        return;
    m_c->tvwActividades->setSelectedItem(clave);
    m_c->nodoArrastrado = clave;
    m_c->arrastreDesdeActividades = true;
}

bool frmParametros::iniciarArrastre(bool desdeCategorias)
{
    controls::TreeView& origen = desdeCategorias ? *m_c->tvwCategorias : *m_c->tvwActividades;
    QTreeWidgetItem* nodo = origen.currentItem();
    // Activities are never dragged, only categories.
    if (!nodo || (!desdeCategorias && !nodo->parent()))
        return false;
    m_c->m_bDesdeCategorias = desdeCategorias;
    return true;
}

void frmParametros::tvwActividades_DragOver(const QPoint& punto)
{
    controls::TreeView& act = *m_c->tvwActividades;
    if (QTreeWidgetItem* antes = act.Nodo(m_c->resaltado))
        resaltar(antes, false);
    m_c->resaltado.clear();
    QTreeWidgetItem* nodo = act.itemAt(punto);
    // Only an activity (a root) is a drop target.
    if (nodo && !nodo->parent()) {
        m_c->resaltado = controls::TreeView::Key(nodo);
        resaltar(nodo, true);
    }
}

void frmParametros::moverNodo(controls::TreeView& origen, controls::TreeView& destino, const QString& padre)
{
    QTreeWidgetItem* nodo = origen.Nodo(m_c->nodoArrastrado);
    if (!nodo)
        return;
    const QString clave = m_c->nodoArrastrado;
    const QString texto = nodo->text(0);
    const QString imagen = ImagenesArbol::imagen(nodo);
    origen.Remove(clave);
    ImagenesArbol::asignar(destino.Add(padre, clave, texto), imagen);
}

void frmParametros::tvwActividades_DragDrop()
{
    Trampa t(QStringLiteral("tvwActividades_DragDrop"), Objeto);
    controls::TreeView& act = *m_c->tvwActividades;
    const QString destino = m_c->resaltado;
    if (destino.isEmpty() || m_c->nodoArrastrado.isEmpty())
        return;
    t.paso(0, [&] {
        if (!m_c->m_bDesdeCategorias) {
            QTreeWidgetItem* nodo = act.Nodo(m_c->nodoArrastrado);
            QTreeWidgetItem* actual = nodo ? nodo->parent() : nullptr;
            // Onto the activity it belongs to (compared by text): nothing happens.
            if (!actual || act.Text(destino) == actual->text(0))
                return;
            if (actual->childCount() == 1)
                actual->setExpanded(false);
        }
        CategoriasPorActividad::asignar(CategoriasPorActividad::categoriaDeClave(m_c->nodoArrastrado),
                                        CategoriasPorActividad::actividadDeClave(destino));
        moverNodo(m_c->m_bDesdeCategorias ? *m_c->tvwCategorias : act, act, destino);
    });
    if (QTreeWidgetItem* r = act.Nodo(destino))
        resaltar(r, false);
    m_c->resaltado.clear();
}

void frmParametros::tvwCategorias_DragDrop()
{
    Trampa t(QStringLiteral("tvwCategorias_DragDrop"), Objeto);
    if (m_c->m_bDesdeCategorias || m_c->nodoArrastrado.isEmpty())
        return;
    t.paso(0, [&] {
        QTreeWidgetItem* nodo = m_c->tvwActividades->Nodo(m_c->nodoArrastrado);
        if (!nodo)
            return;
        if (QTreeWidgetItem* actual = nodo->parent(); actual && actual->childCount() == 1)
            actual->setExpanded(false);
        CategoriasPorActividad::asignar(CategoriasPorActividad::categoriaDeClave(m_c->nodoArrastrado), -1);
        moverNodo(*m_c->tvwActividades, *m_c->tvwCategorias, QString());
    });
}

bool frmParametros::eventoArbolesInventario(QObject* objeto, QEvent* evento)
{
    if (!m_c->tvwCategorias)
        return false;
    const bool categorias = objeto == m_c->tvwCategorias->viewport();
    const bool actividades = objeto == m_c->tvwActividades->viewport();
    if (!categorias && !actividades)
        return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        // Any button selects and remembers the pressed node.
        const QPoint p = static_cast<QMouseEvent*>(evento)->position().toPoint();
        categorias ? tvwCategorias_MouseDown(p) : tvwActividades_MouseDown(p);
        return false;
    }
    case QEvent::MouseMove: {
        auto* raton = static_cast<QMouseEvent*>(evento);
        if (raton->buttons() != Qt::LeftButton || !iniciarArrastre(categorias))
            return false;
        auto* drag = new QDrag(static_cast<QWidget*>(objeto));
        auto* datos = new QMimeData();
        datos->setData(TipoArrastre, m_c->nodoArrastrado.toUtf8());
        drag->setMimeData(datos);
        drag->exec(Qt::MoveAction);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(evento);
        if (!e->mimeData()->hasFormat(TipoArrastre))
            return false;
        if (actividades)
            tvwActividades_DragOver(e->position().toPoint());
        e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(evento);
        if (!e->mimeData()->hasFormat(TipoArrastre))
            return false;
        actividades ? tvwActividades_DragDrop() : tvwCategorias_DragDrop();
        e->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}
