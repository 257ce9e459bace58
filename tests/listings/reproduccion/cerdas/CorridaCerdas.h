// A listing of the herd's females run as the user runs it: the period dialog answered with the
// dates, the work table built from the listing's view, the page written by the listing's writer;
// then the page read as a reader reads it.
#pragma once

#include "FincaPrueba.h"
#include "LecturaPagina.h"

#include <QDate>
#include <QStringList>

class CorridaCerdas : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs listing `numero` for the projection date `dia` (a listing of one date) or for the
    // period `inicial` to `dia` (a listing of a period).
    // `alterna`: with the alternate identification box ticked.
    void correr(int numero, const QDate& dia, const QDate& inicial = QDate(), bool alterna = false);
    // The page written.
    LecturaPagina pagina() const;
    // The rows of the data tables, in order, each "row id | cell | cell ...".
    QStringList filas() const;
    // The reference written by hand, from `datos/<nombre>`: its lines without blanks and
    // comments ("#").
    static QStringList referencia(const QString& nombre);
};
