// What the tests of the inventory and movement listings share: a farm file from the template
// with the listing writers registered, a listing run driven as the user drives it (the period
// dialog answered with the fixture's period), the road of a farm worked by lots (the work table
// from the lot catalogue's view, the totals, the writer called by name), and the page read back
// as a reader reads it, compared with a reference written by hand.
#pragma once

#include "FincaPrueba.h"
#include "LecturaPagina.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <string>

// Lists are compared as their lines, so that a failure shows the lines that differ.
inline std::string lineas(const QStringList& l)
{
    return l.join('\n').toStdString();
}

class CorridaMovimientos : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a listing of the farm's catalogue through the listing run; the period dialog, when
    // the listing shows one, takes the interval 2024-01-01 to 2024-06-30 (projection 2024-06-30).
    // `dialogo` false: the listing shows no period dialog and uses the period stored last.
    // `casillas`: the dialog's boxes the user ticks ("chkIdentAlterna\n").
    void correr(int numero, bool dialogo = true, const QString& casillas = QString());
    // Runs a listing of the lot catalogue as the listing run does on a farm worked by lots:
    // the work table from the entry's view, the totals, the page by the entry's writer.
    void correrLote(int numero);

    // The page just written.
    LecturaPagina pagina() const;
    // The page's tables with ids, each led by "tabla <id>", then "tabla Totales" and the rows
    // of the totals table: what the references hold.
    static QStringList leidas(const LecturaPagina& pagina);
    // The page's tables with ids only, each led by "tabla <id>".
    static QStringList datos(const LecturaPagina& pagina);
    // The lines of a reference file of `datos` (blank lines and "#" comments left out).
    static QStringList referencia(const QString& nombre);
    // The sort calls of the page's header cells, as "index tipo" ("0 Cadena", "4 numero"...).
    static QStringList ordenes(const LecturaPagina& pagina);
};
