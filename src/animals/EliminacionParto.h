// Deleting a parity of a female with everything recorded from its farrowing on: the offspring
// recorded on the farrowing and her piglets born that day (each deleted as an animal with its
// own rows), her services, pregnancy checks, milk records and dry-offs from the farrowing up to
// the next farrowing (later parities keep theirs), the litters of the parity with their weaning,
// deaths, fosterings with their piglets, breed and piglet rows, and the farrowing row. Every row
// goes after its deletion record, and the whole deletion is one user action: it lands whole or
// not at all. Abortions, weighings and body condition stay.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace EliminacionParto {

struct Parto {
    int32_t hembra = 0;
    int parto = 0;
    // The farrowing date; invalid for a farrowing row without one, which then keeps the dated
    // steps out (no piglets of a day, no events from a day).
    QDate fecha;
    // The litter shown on the panel (empty for none).
    QString idCamada;
};

// False when nothing was deleted: parity 0 (the row every female carries) is never deleted, and
// a failure the user did not get past undoes the whole deletion.
bool Eliminar(const Parto& p);

} // namespace EliminacionParto
