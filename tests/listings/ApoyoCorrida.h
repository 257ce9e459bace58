// What the tests that run a listing end to end share: the listing run driven as the user drives
// it (the period dialog answered through the scripted message layer), the page it wrote read as a
// reader reads it (its data rows, its totals, the sort calls of its header), the lines of a
// committed reference, the window the run has just shown, and the program folder's style sheet
// and script that the listing window's page links.
#pragma once

#include "FincaPrueba.h"
#include "LecturaPagina.h"

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

// Lists are compared as their lines, so that a failure shows the lines that differ.
inline std::string lineas(const QStringList& l)
{
    return l.join('\n').toStdString();
}
#define EXPECT_LINEAS(a, b) EXPECT_EQ(lineas(a), lineas(b))

namespace apoyo_corrida {

// The visible top-level window of that object name; none when it is not shown.
QWidget* ventanaAbierta(const QString& nombre);
// The shown window of a kind (the run shows its dialog before the script answers it).
template <class Ventana>
Ventana* abierta()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<Ventana*>(w); v && v->isVisible())
            return v;
    return nullptr;
}

// The lines of a reference file that are neither empty nor comments ("#"); a file that cannot be
// read fails the test.
QStringList referencia(const QString& ruta);
// Copies the style sheet and the script of the build's program folder into the test's one.
void copiarEstilos(const QString& carpeta);

// Shows the listing window of the last run at that size, waits for its page, and saves it as a
// picture for people to look at.
void capturarListado(const QString& nombre, int ancho = 1100, int alto = 640, int espera = 300);

} // namespace apoyo_corrida

// A test of listings run end to end on a farm file made from the template: the listing globals
// reset around each test, the period dialog answered with the dates the test chooses, and the
// page and the committed references read back. Each group keeps its own farm.
class PruebaCorrida : public FincaPrueba {
public:
    // The dates typed into the period dialog; a date left invalid keeps the dialog's own.
    struct Periodo {
        QDate inicio;
        QDate fin;
        QDate proyeccion;
    };

protected:
    // `datos`: the folder of the group's references, below this folder of tests.
    explicit PruebaCorrida(const QString& datos = QString());
    void SetUp() override;
    void TearDown() override;

    // Stores a farm parameter, or takes parameters out, and drops the cached ones.
    void parametro(const QString& nombre, const QString& valor);
    void quitarParametros(const QStringList& nombres);

    // Runs listing `numero` as the user does: the period dialog, when shown, gets `periodo` and
    // then the clicks of `guion`. An empty `guion`: the listing shows no period dialog.
    void correr(int numero, const Periodo& periodo, const QString& guion = QStringLiteral("cmdAceptar"));
    // Runs a listing of the lot catalogue as the listing run does on a farm worked by lots: the
    // work table from the entry's view, the totals, the page by the entry's writer.
    void correrLote(int numero);

    // The reference `nombre` of the group's folder.
    QStringList referencia(const QString& nombre) const;
    // The page written, parsed; and its text (its 8-bit code page agrees with Latin-1 on the
    // program's letters).
    static LecturaPagina pagina();
    static QString textoPagina();

    // The page's tables with ids, each led by "tabla <id>": only those whose id starts with
    // `prefijo` (all when empty), and of their rows only those that match `patronFila` (all when
    // empty).
    static QStringList tablasLeidas(const LecturaPagina& pagina, const QString& prefijo = QString(),
                                    const QString& patronFila = QString());
    // The tables with ids, then "tabla Totales" and the rows of the totals table, the one that
    // has a cell `celda`: what most references hold.
    static QStringList conTotales(const LecturaPagina& pagina, const QString& celda = QStringLiteral("Agrupamientos"));
    // The rows of the data tables ("tablaDatos1", "tablaDatos2"... in page order) that belong to
    // an animal or a lot (led by "Animal" and digits), without table names.
    static QStringList filasDatos(const LecturaPagina& pagina);
    // The sort calls of the page's header cells, as "index tipo" ("0 Cadena", "4 numero"...).
    static QStringList ordenes(const LecturaPagina& pagina);

private:
    QString m_datos;
};
