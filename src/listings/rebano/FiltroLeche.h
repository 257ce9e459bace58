// What the milk sales filter decides: the bonuses a sale can be filtered on, the checks of the
// user's choices, and the work table of the milk market listing filled with the chosen sales.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace filtroLeche {

struct Eleccion {
    QDate inicio;
    QDate final;
    // The chosen buyer's id; 0: every buyer.
    int comprador = 0;
    // The ticked bonuses, by their names in the bonus list.
    QStringList bonificaciones;
    QString mayorQue;
    QString menorQue;
    QString igualA;
};

// The bonuses of a sale, in the order the sales table holds their columns (the column names
// after "Bonif").
QStringList bonificaciones();

// The messages of the failed checks, each after a line break; empty when every check passes.
QString validar(const Eleccion& e, const QDate& hoy);

// Adds to the work table the sales of a known buyer dated in the interval (both days included)
// that meet the buyer and bonus conditions, by buyer name and then newest first.
void agregarVentas(const Eleccion& e);

} // namespace filtroLeche
