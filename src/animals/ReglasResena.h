// The small rules of the animal window's review fields, apart from the window: the number a
// new animal is given, the age shown for a birth date, the exit date typed, and the order of
// the animal selector.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace ReglasResena {

// The number proposed for a new animal: the largest `IDAnimal` the farm file holds or held
// (a deleted animal's included) plus 1000, 1 when there was none. Reads the farm file.
int64_t NumeroPropuesto();

// A number box that cannot stand: empty or blank, not a number, or a value of 0.
bool NumeroInvalido(const QString& texto);

struct Edad {
    int anios = 0;
    int meses = 0;
};
// The age the review shows for a number of days lived: whole years of 365 days, and the months
// left over when the days are counted in months of 30.416 days.
Edad EdadPorDias(int64_t dias);
// The age shown when the birth date is left: the month boundaries passed between the two days
// (the days of the month do not count), in whole years and the months left over.
Edad EdadPorMeses(const QDate& nacimiento, const QDate& hoy);

// The exit date as the review shows it ("dd-MMM-yyyy"), and the date of such a text or of any
// typed date; invalid when the text is not a date.
QString TextoFecha(const QDate& fecha);
QDate LeerFecha(const QString& texto);
// A day as a statement's value: the date, or Null for no date.
Variant ValorDia(const QDate& fecha);

// What leaving the exit date box does: a message (with its style) when the text is refused,
// the text the box then holds, and whether the exit motive goes back to its blank entry.
struct FechaSalidaRevisada {
    QString mensaje;
    int estilo = 0;
    QString texto;
    bool motivoEnBlanco = false;
};
FechaSalidaRevisada RevisarFechaSalida(const QString& texto, bool animalNuevo, const QDate& ingresoGranja);

// One entry of the animal selector.
struct EntradaSelector {
    QString texto;
    int32_t idAnimal = 0;
};
// The selector's entries in the order shown: the new-animal row, then the animals not present
// ("[name  NP]"), then the present ones, each group by name without regard to case.
std::vector<EntradaSelector> EntradasSelector();

} // namespace ReglasResena
