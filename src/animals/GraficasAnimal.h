// The figures of the animal window's charts, read from the farm file without a window: the
// points of the weight, body-condition and measure curves against age, of a lactation's milk
// recordings against its days, of a lactation's persistence and of a reproductive cycle. The
// window puts them into its chart windows; only reads.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace GraficasAnimal {

// A point whose argument is a text (an age, a category) or a number (days).
struct Punto {
    QString argumento;
    double x = 0;
    double valor = 0;
    bool operator==(const Punto&) const = default;
};
using Puntos = std::vector<Punto>;

// The weighings against age: one point per weighing up to two, else up to 20 samples of the
// curve, in whole kilograms.
Puntos Pesaje(int32_t idAnimal);
// The body-condition scores against age, one per row.
Puntos Condicion(int32_t idAnimal);
// One measure against age, up to 10 samples; none when the table holds no row of the animal.
// The table and column are one of the pairs Pesajes/Peso, ASacro/Altura, PEscrotal/PEscrotal.
std::optional<Puntos> Medida(int32_t idAnimal, const QString& tabla, const QString& columna);

// The milk recordings of a lactation against the days since its farrowing; none when the
// parity has no farrowing date.
std::optional<Puntos> Leche(int32_t idAnimal, int parto);

// A chart's points, or the message that refuses the chart.
struct Resultado {
    QString mensaje;
    std::vector<Puntos> series;
};
// The lactation's persistence: the percentage change of the average yield, scaled to 30 days,
// at 30, 60, ... 270 and 305 days.
Resultado Persistencia(int32_t idAnimal, int parto);
// The reproductive cycle of a parity: heats, services, conception and pregnancy checks in days
// from its start (the farrowing, or breeding age for parity 0) up to the next farrowing or today.
Resultado Reproduccion(int32_t idAnimal, int parto, const QDate& nacimiento, const QString& partoEsperado);

} // namespace GraficasAnimal
