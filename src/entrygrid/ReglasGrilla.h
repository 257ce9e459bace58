// The arithmetic of the grid's cell checks, without a window: numbers as typed into cells, body
// condition in quarter points, the totals of a milk sale, and the head counts of a technical
// visit.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace ReglasGrilla {

// A cell's value as a number: numbers as they are, text read with "." as decimal separator;
// nothing for empty text, Null or text that is not a number.
std::optional<double> numero(const Variant& v);
// A cell's value as a day: dates as they are, text as the program reads typed dates; invalid
// otherwise.
QDate dia(const Variant& v);

// Body condition rounded to quarter points (2.3 -> 2.25, 2.4 -> 2.5, 2.9 -> 3).
double redondearCuartos(double x);
bool esCuarto(double x);

// A bonus per litre paid on the quota litres when a quota exists and is exceeded, on all litres
// otherwise.
double validarSuma(double litros, double bonificacion, double litrosCuota);

// The total of a milk sale: the base price on the quota litres (all litres without a quota or
// below it), the ten bonuses, and the quota price on the litres above the quota; the average per
// litre rounded to hundredths (none when no litres were sold).
struct TotalVenta {
    double total = 0;
    std::optional<double> promedio;
};
TotalVenta totalVenta(double litros, double precioBase, double litrosCuota, double precioCuota,
                      const std::array<double, 10>& bonificaciones);

// A head count as the visit grid reads it: a whole number, halves to the even neighbour.
int conteo(double n);
// The rejected animals of a visit from its total and approved ones, when they do not add up:
// total less approved, or (when more were approved than seen) all approved and none rejected.
struct Aprobacion {
    int aprobados = 0;
    int rechazados = 0;
};
std::optional<Aprobacion> cuadrarRechazados(int total, int aprobados, std::optional<int> rechazados);

// The record kinds whose first column is the event's date, which a new row takes from the last
// row accepted (the castrations and the events list begin with an animal and a hidden key).
bool llevaFechaFija(const QString& clave);

} // namespace ReglasGrilla
