// A listing of the herd's females run as the user runs it: the period dialog answered with the
// dates, the work table built from the listing's view, the page written by the listing's writer;
// then the page read as a reader reads it.
#pragma once

#include "ApoyoCorrida.h"

#include <QDate>
#include <QStringList>

class CorridaCerdas : public PruebaCorrida {
protected:
    CorridaCerdas();
    void SetUp() override;

    // Runs listing `numero` for the projection date `dia` (a listing of one date) or for the
    // period `inicial` to `dia` (a listing of a period).
    // `alterna`: with the alternate identification box ticked.
    void correr(int numero, const QDate& dia, const QDate& inicial = QDate(), bool alterna = false);
    // The rows of the data tables, in order, each "row id | cell | cell ...".
    static QStringList filas() { return filasDatos(pagina()); }
};
