// The rules of the listing period dialogs that need no window: which fields a listing number
// shows, the dates the pickers start from, and the month arithmetic of the accounting listings.
#pragma once

#include <QDate>

namespace PeriodoListado {

// The fields of the general dialog: the projection date only, the interval only, or all fields.
enum class Diseno { Proyeccion, Intervalo, Todos };

Diseno disenoDe(int numero);
// Listings whose dialog hides "&Ver Filtro" (the member catalogue, the technicians' visits) and
// "Identif. Alterna" (the in-vitro listings).
bool ocultaFiltro(int numero);
bool ocultaIdentAlterna(int numero);

// The start, end and projection pickers of the general dialog when it opens on `hoy`.
struct Fechas {
    QDate inicio;
    QDate fin;
    QDate proyeccion;
};
Fechas fechasIniciales(int numero, const QDate& hoy);

// The accounting dialog opens on the last day of the current month.
QDate proyeccionContable(const QDate& hoy);
// What the accounting dialog stores for a chosen day: the first day of the next month.
QDate cierreContable(const QDate& dia);

// The start that a projection period stores (nothing before it counts as an interval).
QDate inicioProyeccion();
QDate inicioContable();

} // namespace PeriodoListado
