// The checks of a typed cell of the animal window's history grids, without a window: each
// answers the message that refuses the text, or the value to store.
#pragma once

#include "platform/core/Variant.h"

#include <QString>

namespace ChequeosHistoria {

struct Resultado {
    QString mensaje;  // empty when the text passes
    Variant valor;    // what the cell then holds
};

// The date of a measure: any date the program reads.
Resultado FechaMedida(const Variant& celda);
// The measure itself: a number.
Resultado NumeroMedida(const Variant& celda);
// The date of a fertility evaluation: a date, not later than today.
Resultado FechaFertilidad(const Variant& celda, const QDate& hoy);
// The question asked of a row written with an empty column.
QString FaltaInformacion(const QString& columna);

} // namespace ChequeosHistoria
