// What the farm indicators take from one farrowing of a female: its parity and date, the dry-off
// of that lactation, the next farrowing and the female's exit. A date not found stays invalid
// (the zero date) and the parity 0.
#pragma once

#include <QDate>
#include <cstdint>

struct CDatoRepresentativoParto {
    int32_t idParto = 0;
    QDate Fecha;
    QDate Secado;
    QDate FechaProximoParto;
    QDate FechaSalida;
};
