// The writes of one row of the mass exits and re-entries window, made before the window's grid
// writes the row itself into `SalidaAnimales` or `EntradaAnimales`, and the values the grid shows
// beside its rows. An exit marks the animal gone, ends its open stays and records its weight on
// the day; a re-entry marks it present again with its entry date, value and origin, opens a stay
// in the main installation and records its weight.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <cstdint>

class Trampa;

// One row as the user left it: the list ids (0 when empty) and the weight and value as typed.
struct FilaMovimiento {
    QDate fecha;
    int32_t idAnimal = 0;
    int32_t idLista = 0;  // the exit motive, or the origin of a re-entry
    int32_t destino = 0;
    QString peso;
    QString valor;
};

// The installation into which a re-entered animal comes back.
inline constexpr int32_t PotreroReingreso = 1;
// The entry motive of an animal re-entered through the window.
inline constexpr int32_t MotivoIngresoReingreso = 5;

namespace MovimientoAnimales {

// Each write is a step of `t`; true when every step ran without a failure.
bool EscribirSalida(const FilaMovimiento& fila, Trampa& t);
bool EscribirReingreso(const FilaMovimiento& fila, Trampa& t);

// What the grid shows beside a stored row: the animal's weight on that day, its value at exit and
// its value at entry; Null when there is none.
Variant PesoDelDia(int32_t idAnimal, const QDate& dia);
Variant ValorSalida(int32_t idAnimal);
Variant ValorIngreso(int32_t idAnimal);
// The animal's date of entry into the farm; invalid when it has none.
QDate FechaIngreso(int32_t idAnimal);

} // namespace MovimientoAnimales
