#include "farm/frmListaTemas.h"

#include "common/IDocumentoPrincipal.h"
#include "data/Trampa.h"
#include "farm/Anotaciones.h"
#include "farm/ImagenesArbol.h"
#include "farm/frmAnotaciones.h"
#include "farm/frmPopup.h"
#include "platform/controls/TreeView.h"
#include "platform/core/Twips.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

const QString Objeto = QStringLiteral("frmListaTemas");

} // namespace

frmListaTemas::frmListaTemas(QWidget* padre) : QWidget(padre), m_arbol(new controls::TreeView(this))
{
    setObjectName(Objeto);
    setWindowTitle(QStringLiteral("Temas"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSize(twips::aPixeles(5205), twips::aPixeles(3930));
    m_arbol->setObjectName(QStringLiteral("trvListaTemas"));
    m_arbol->setGeometry(twips::aPixeles(60), twips::aPixeles(75), twips::aPixeles(5085), twips::aPixeles(3780));
    m_arbol->setLabelEdit(true);
    // A click on the selected node's label starts the rename, as a double click opens notes.
    m_arbol->setEditTriggers(QAbstractItemView::SelectedClicked);
    ImagenesArbol::preparar(*m_arbol);
    m_arbol->viewport()->installEventFilter(this);
    connect(m_arbol, &controls::TreeView::AfterLabelEdit, this,
            [this](const QString& clave, const QString& texto, bool& cancelar) {
                cancelar = !trvListaTemas_AfterLabelEdit(clave, texto);
            });
}

void frmListaTemas::Form_Load()
{
    ArmarArbolTemas();
}

void frmListaTemas::ArmarArbolTemas()
{
    Trampa t(QStringLiteral("ArmarArbolTemas"), Objeto);
    t.paso(0, [&] {
        m_arbol->Clear();
        for (const auto& tema : Anotaciones::temas()) {
            const QString claveTema = QStringLiteral("T%1").arg(tema.id);
            ImagenesArbol::asignar(m_arbol->Add(QString(), claveTema, tema.descripcion), QStringLiteral("CarpetaCerrada"),
                                   QStringLiteral("CarpetaAbierta"));
            for (const auto& nota : Anotaciones::notasDe(tema.id))
                ImagenesArbol::asignar(m_arbol->Add(claveTema, QStringLiteral("A%1").arg(nota.id), nota.descripcion),
                                       QStringLiteral("Anotacion"));
        }
    });
}

void frmListaTemas::trvListaTemas_MouseDown(int boton, const QPoint& punto)
{
    if (boton != 2)
        return;
    Trampa t(QStringLiteral("trvListaTemas_MouseDown"), Objeto);
    t.paso(0, [&] {
        frmPopup& host = frmPopup::compartido();
        host.trvListaTemas = m_arbol;
        const QPoint global = m_arbol->viewport()->mapToGlobal(punto);
        const QString clave = m_arbol->HitTest(punto);
        if (clave.isEmpty()) {
            host.PopupMenu(QStringLiteral("mnuTemaAdd"), global);
            return;
        }
        m_arbol->setSelectedItem(clave);
        host.PopupMenu(clave.startsWith(QLatin1Char('T')) ? QStringLiteral("mnuTemaOperaciones") : QStringLiteral("mnuAnotDel"),
                       global);
    });
}

void frmListaTemas::trvListaTemas_MouseUp(const QPoint& punto)
{
    m_bajoPuntero = m_arbol->HitTest(punto);
}

frmAnotaciones* frmListaTemas::trvListaTemas_DblClick()
{
    if (!m_bajoPuntero.startsWith(QLatin1Char('A')))
        return nullptr;
    // Every opening makes a further editor, also for a note that is open already.
    auto* editor = new frmAnotaciones;
    editor->m_lIDAnotacion = m_bajoPuntero.mid(1).toInt();
    editor->CargarAnotacion();
    if (auto* principal = IDocumentoPrincipal::principal())
        principal->mostrarVentana(editor);
    else
        editor->show();
    return editor;
}

bool frmListaTemas::trvListaTemas_AfterLabelEdit(const QString& clave, const QString& nuevoTexto)
{
    const QString texto = nuevoTexto.trimmed();
    if (texto.isEmpty())
        return false;
    QTreeWidgetItem* nodo = m_arbol->Nodo(clave);
    Trampa t(QStringLiteral("trvListaTemas_AfterLabelEdit"), Objeto);
    t.paso(0, [&] {
        const int id = clave.mid(1).toInt();
        clave.startsWith(QLatin1Char('T')) ? Anotaciones::renombrarTema(id, texto) : Anotaciones::renombrarNota(id, texto);
    });
    // The node shows the trimmed text once the edit has ended.
    if (nodo && texto != nuevoTexto)
        QTimer::singleShot(0, m_arbol, [arbol = m_arbol, clave, texto] { arbol->setText(clave, texto); });
    return true;
}

bool frmListaTemas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_arbol->viewport()) {
        if (evento->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(evento);
            trvListaTemas_MouseDown(e->button() == Qt::RightButton ? 2 : 1, e->position().toPoint());
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            trvListaTemas_MouseUp(static_cast<QMouseEvent*>(evento)->position().toPoint());
        } else if (evento->type() == QEvent::MouseButtonDblClick) {
            trvListaTemas_MouseUp(static_cast<QMouseEvent*>(evento)->position().toPoint());
            trvListaTemas_DblClick();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
