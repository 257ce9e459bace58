#include "common/basControles.h"

#include "common/DialogosArchivo.h"
#include "data/Trampa.h"
#include "platform/controls/Propiedades.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QWidget>

namespace basFunciones {

namespace {

// The window's controls in their order (the order in which they were created).
QList<QWidget*> controlesDe(QWidget* ventana)
{
    return ventana->findChildren<QWidget*>();
}

// The window a control stands on: a top-level window, or a window inside the main window's
// work area (whose top-level window is the main window, holding every other open window too).
QWidget* ventanaDe(QWidget* control)
{
    QWidget* w = control;
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

} // namespace

void VisualizarControles(QWidget* ventana)
{
    Trampa t("VisualizarControles", "basFunciones");
    t.paso(1, [&] {
        for (QWidget* c : controlesDe(ventana))
            c->setVisible(true);
    });
}

void fnOcultarControlEtiqueta(QWidget* control)
{
    Trampa t("fnOcultarControlEtiqueta", "basFunciones");
    t.paso(1, [&] {
        control->setVisible(false);
        const QString etiqueta = controls::Tag(control);
        if (etiqueta.isEmpty())
            return;
        if (QWidget* e = ObtenerControlPorNombre(ventanaDe(control), etiqueta))
            e->setVisible(false);
    });
}

QWidget* ObtenerControlPorTabIndex(QWidget* ventana, int tabIndex)
{
    QWidget* r = nullptr;
    Trampa t("ObtenerControlPorTabIndex", "basFunciones");
    t.paso(1, [&] {
        for (QWidget* c : controlesDe(ventana))
            if (controls::TabIndex(c) == tabIndex) {
                r = c;
                return;
            }
    });
    return r;
}

QWidget* ObtenerControlPorNombre(QWidget* ventana, const QString& nombre)
{
    QWidget* r = nullptr;
    Trampa t("ObtenerControlPorNombre", "basFunciones");
    t.paso(1, [&] {
        if (nombre.isEmpty())
            return;
        for (QWidget* c : controlesDe(ventana))
            if (c->objectName() == nombre) {
                r = c;
                return;
            }
    });
    return r;
}

void PosicionarControles(QWidget* ventana, int ultimoTabIndex)
{
    Trampa t("PosicionarControles", "basFunciones");
    int arriba = 600;
    if (!t.paso(1, [&] {
            for (int i = 0; i <= ultimoTabIndex; ++i) {
                QWidget* c = ObtenerControlPorTabIndex(ventana, i);
                // A position no control holds takes no room either.
                if (!c || c->isHidden())
                    continue;
                controls::setTop(c, arriba);
                const int paso = controls::Height(c) > 315 ? 720 : 360;
                if (QWidget* etiqueta = ObtenerControlPorNombre(ventana, controls::Tag(c)))
                    controls::setTop(etiqueta, arriba);
                if (arriba + paso > 32767)
                    throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
                arriba += paso;
            }
            if (QWidget* b = ObtenerControlPorNombre(ventana, "cmdAceptar"))
                controls::setTop(b, arriba);
            if (QWidget* b = ObtenerControlPorNombre(ventana, "cmdCancelar"))
                controls::setTop(b, arriba);
            // The window's height is kept in 16 bits, as its layout always was.
            if (arriba + 1000 > 32767)
                throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
            controls::setHeight(ventana, arriba + 1000);
        }))
        return;
}

void MoverAsistente(int paso, int& indice, bool& bloqueado, QWidget* ventana)
{
    Trampa t("MoverAsistente", "basFunciones");
    t.paso(1, [&] {
        if (bloqueado) {
            bloqueado = false;
            return;
        }
        indice += paso;
        for (QWidget* c : controlesDe(ventana)) {
            if (c->objectName() == QLatin1String("picPaso") && controls::Index(c) == indice) {
                c->raise();
                return;
            }
        }
        // No page with that index: the step is undone.
        indice -= paso;
    });
}

int fncGetRadioSelItemIndex(const std::vector<QRadioButton*>& opciones)
{
    int r = 0;
    Trampa t("fncGetRadioSelItemIndex", "basFunciones");
    t.paso(1, [&] {
        for (size_t i = 0; i < opciones.size(); ++i)
            if (opciones[i] && opciones[i]->isChecked()) {
                r = static_cast<int>(i);
                return;
            }
    });
    return r;
}

bool fnGetBooleanFromCheckbox(const QCheckBox* casilla)
{
    bool r = false;
    Trampa t("fnGetBooleanFromCheckbox", "basFunciones");
    t.paso(1, [&] { r = casilla->checkState() != Qt::Unchecked; });
    return r;
}

void AbrirDialogoPrincipal(const QString& titulo, const QString& nombreArchivo, const QString& filtro)
{
    dialogs::CommonDialog& d = DialogoPrincipal();
    QString carpeta;
    AbrirDialogo(d, titulo, nombreArchivo, filtro, d.CancelError, carpeta);
}

} // namespace basFunciones
