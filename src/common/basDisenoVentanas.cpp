#include "common/basDisenoVentanas.h"

#include "common/CentrarVentana.h"
#include "common/DialogosArchivo.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/controls/Propiedades.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/DataGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <cmath>

namespace basFunciones {

namespace {

constexpr int NoSePuedeMover = 384;  // a minimised or maximised window cannot be moved

// The widget that carries a window's geometry: its sub-window frame inside a work area.
QWidget* marco(QWidget* ventana)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        return sub;
    return ventana;
}

// The area in which the main window places its child windows.
const QWidget* areaInterior(const QWidget* contenedor)
{
    if (auto* principal = qobject_cast<const QMainWindow*>(contenedor)) {
        if (const QWidget* central = principal->centralWidget()) {
            if (auto* desplazable = qobject_cast<const QAbstractScrollArea*>(central))
                return desplazable->viewport();
            return central;
        }
    }
    if (auto* desplazable = qobject_cast<const QAbstractScrollArea*>(contenedor))
        return desplazable->viewport();
    return contenedor;
}

void comprobarMovible(QWidget* ventana)
{
    QWidget* w = ventana->isWindow() ? ventana : ventana->window();
    if (ventana->isMinimized() || ventana->isMaximized() || (w && (w->isMinimized() || w->isMaximized())))
        throw ErrorEjecucion(NoSePuedeMover, "No se puede mover ni cambiar el tamaño de una ventana minimizada o maximizada");
}

int redondear(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Runs a step, passing over one error number.
void pasarPor(int numero, const std::function<void()>& cuerpo)
{
    try {
        cuerpo();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != numero)
            throw;
    }
}

} // namespace

void ModificarDisenoGrid(grid::DataGrid& grid)
{
    Trampa t("ModificarDisenoGrid", "basFunciones");
    t.paso(1, [&] {
        if (gTipoDispositivo != 2)
            return;
        grid.setHeadFontSize(12);
        grid.setFontSize(12);
        grid.setRowHeight(320);
    });
}

void CentrarFormulario(QWidget* ventana)
{
    Trampa t("CentrarFormulario", "basFunciones");
    t.paso(1, [&] {
        pasarPor(NoSePuedeMover, [&] {
            QWidget* principal = CentrarVentana::ventanaPrincipal();
            if (!ventana || !principal || ventana == principal)
                return;
            QWidget* w = marco(ventana);
            comprobarMovible(w);
            int arriba = (ObtenerAltoInterior(principal) - controls::Height(w)) / 2;
            int izquierda = (ObtenerAnchoInterior(principal) - controls::Width(w)) / 2;
            const bool hija = !w->isWindow() && principal->isAncestorOf(w);
            if (!hija) {
                arriba += controls::Top(principal);
                izquierda += controls::Left(principal);
            }
            controls::setTop(w, arriba);
            controls::setLeft(w, izquierda);
        });
    });
}

void fnMosaicoVentanas(QWidget* primera, QWidget* segunda, double porcentaje)
{
    Trampa t("fnMosaicoVentanas", "basFunciones");
    t.paso(1, [&] {
        pasarPor(NoSePuedeMover, [&] {
            QWidget* principal = CentrarVentana::ventanaPrincipal();
            if (!principal || !primera || !segunda)
                return;
            const double f = porcentaje / 100.0;
            QWidget* a = marco(primera);
            QWidget* b = marco(segunda);
            a->showNormal();
            b->showNormal();
            const int ancho = controls::Width(principal);
            const int alto = ObtenerAltoInterior(principal);
            controls::setWidth(a, redondear(ancho * f - 150));
            controls::setTop(a, 0);
            controls::setLeft(a, 0);
            controls::setWidth(b, redondear(ancho * (1 - f) - 150));
            controls::setTop(b, 0);
            controls::setLeft(b, redondear(ancho * f - 150));
            controls::setHeight(a, alto);
            controls::setHeight(b, alto);
        });
    });
}

void fnRedimensionarControl(QWidget* control, int arriba, int izquierda, int margenInferior, int margenDerecho,
                            QWidget* contenedor)
{
    Trampa t("fnRedimensionarControl", "basFunciones");
    t.paso(1, [&] {
        pasarPor(NumError::ValorPropiedadInvalido, [&] {
            const QWidget* c = contenedor ? contenedor : control->parentWidget();
            if (!c)
                return;
            if (arriba >= 0)
                controls::setTop(control, arriba);
            if (izquierda >= 0)
                controls::setLeft(control, izquierda);
            if (margenInferior >= 0) {
                if (arriba >= 0)
                    controls::setHeight(control, ObtenerAltoInterior(c) - controls::Top(control) - margenInferior);
                else
                    controls::setTop(control, ObtenerAltoInterior(c) - controls::Height(control) - margenInferior);
            }
            if (margenDerecho >= 0) {
                if (izquierda >= 0)
                    controls::setWidth(control, ObtenerAnchoInterior(c) - controls::Left(control) - margenDerecho);
                else
                    controls::setLeft(control, ObtenerAnchoInterior(c) - controls::Width(control) - margenDerecho);
            }
        });
    });
}

int ObtenerAltoInterior(const QWidget* contenedor)
{
    const QWidget* interior = areaInterior(contenedor);
    if (interior != contenedor)
        return controls::Height(interior);
    // A window's inner area is its client area; a frame has no inner size of its own.
    return contenedor->isWindow() ? twips::desdePixeles(contenedor->height()) : controls::Height(contenedor);
}

int ObtenerAnchoInterior(const QWidget* contenedor)
{
    const QWidget* interior = areaInterior(contenedor);
    if (interior != contenedor)
        return controls::Width(interior);
    return contenedor->isWindow() ? twips::desdePixeles(contenedor->width()) : controls::Width(contenedor);
}

QString AbrirArchivoExplorador(const QString& descripcion, const QString& extension, const QString& titulo,
                               const QString& nombreArchivo, QString& carpetaInicial)
{
    QString elegido;
    Trampa t("AbrirArchivoExplorador", "basFunciones");
    t.paso(1, [&] {
        if (carpetaInicial.isEmpty())
            carpetaInicial = fs::AppPaths::carpetaPrograma();
        dialogs::CommonDialog& d = DialogoPrincipal();
        const bool errorAlCancelar = d.CancelError;
        d.Filter = descripcion + "|*." + extension;
        d.DialogTitle = titulo;
        d.Flags = dialogs::cdlOFNHideReadOnly;
        d.InitDir = carpetaInicial;
        d.FileName = nombreArchivo;
        // A cancel must be told apart from a file name given beforehand.
        d.CancelError = true;
        try {
            d.ShowOpen();
            elegido = d.FileName;
        } catch (const ErrorEjecucion& e) {
            d.CancelError = errorAlCancelar;
            if (e.numero() == NumError::CancelarDialogo)
                return;
            throw;
        }
        d.CancelError = errorAlCancelar;
    });
    return elegido;
}

bool fncFormAbierto(const QString& nombre)
{
    bool abierto = false;
    Trampa t("fncFormAbierto", "basFunciones");
    t.paso(1, [&] {
        for (QWidget* w : QApplication::allWidgets()) {
            const bool ventana = w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget());
            if (ventana && !qobject_cast<QMdiSubWindow*>(w) && w->objectName().compare(nombre, Qt::CaseInsensitive) == 0) {
                abierto = true;
                return;
            }
        }
    });
    return abierto;
}

namespace {

struct Tecla {
    int codigo;
    QString texto;
};

std::vector<Tecla> leerTeclas(const QString& teclas)
{
    static const QHash<QString, int> nombres = {
        {"ESC", Qt::Key_Escape}, {"ESCAPE", Qt::Key_Escape}, {"LEFT", Qt::Key_Left}, {"RIGHT", Qt::Key_Right},
        {"UP", Qt::Key_Up}, {"DOWN", Qt::Key_Down}, {"ENTER", Qt::Key_Return}, {"TAB", Qt::Key_Tab},
        {"F4", Qt::Key_F4}, {"HOME", Qt::Key_Home}, {"END", Qt::Key_End}, {"DEL", Qt::Key_Delete},
        {"DELETE", Qt::Key_Delete}, {"BACKSPACE", Qt::Key_Backspace}, {"BS", Qt::Key_Backspace},
    };
    std::vector<Tecla> r;
    for (int i = 0; i < teclas.size(); ++i) {
        const QChar c = teclas.at(i);
        if (c == '{') {
            const int fin = teclas.indexOf('}', i + 1);
            if (fin > i) {
                const QString nombre = teclas.mid(i + 1, fin - i - 1).toUpper();
                if (nombres.contains(nombre))
                    r.push_back(Tecla{nombres.value(nombre), QString()});
                else if (nombre.size() == 1)
                    r.push_back(Tecla{QKeySequence(nombre).isEmpty() ? 0 : QKeySequence(nombre)[0].key(), nombre});
                else
                    throw ErrorEjecucion(NumError::LlamadaInvalida, "Argumento no válido: " + teclas);
                i = fin;
                continue;
            }
        }
        if (c == '~') {
            r.push_back(Tecla{Qt::Key_Return, QString()});
            continue;
        }
        r.push_back(Tecla{QKeySequence(QString(c)).isEmpty() ? 0 : QKeySequence(QString(c))[0].key(), QString(c)});
    }
    return r;
}

} // namespace

void EnviarTeclas(const QString& teclas, bool esperar)
{
    QWidget* destino = QApplication::focusWidget();
    if (!destino)
        destino = QApplication::activeWindow();
    if (!destino)
        return;
    for (const Tecla& t : leerTeclas(teclas)) {
        if (esperar) {
            QKeyEvent pulsar(QEvent::KeyPress, t.codigo, Qt::NoModifier, t.texto);
            QKeyEvent soltar(QEvent::KeyRelease, t.codigo, Qt::NoModifier, t.texto);
            QApplication::sendEvent(destino, &pulsar);
            QApplication::sendEvent(destino, &soltar);
        } else {
            QApplication::postEvent(destino, new QKeyEvent(QEvent::KeyPress, t.codigo, Qt::NoModifier, t.texto));
            QApplication::postEvent(destino, new QKeyEvent(QEvent::KeyRelease, t.codigo, Qt::NoModifier, t.texto));
        }
    }
}

void DesplegarCombo()
{
    EnviarTeclas("{F4}", false);
}

} // namespace basFunciones
