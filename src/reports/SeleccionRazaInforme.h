// Program-wide breed selection of the reports by breed composition: the main breed and its
// condition over a `RazaAnimales` row, the conditions of the secondary breeds, and their ids
// as a list. Written by the report dialogs that choose breeds, read by the report builders,
// which put the main condition first among their conditions over `RazaAnimales`, with the
// additional ones directly after it.
#pragma once

#include <QString>
#include <cstdint>

extern int32_t gIDRazaSeleccionada;
// "(RazaAnimales.IDRaza1 = id OR ... OR RazaAnimales.IDRaza4 = id)" of the main breed.
extern QString gCondicionRaza;
// " AND " and the same condition for each chosen secondary breed, in list order; empty when none.
extern QString gCondicionRazaAdicional;
// ", " and the id of each chosen secondary breed ("" or ", 4, 9"); readers drop the first two
// characters.
extern QString gListaToros;

namespace SeleccionRazaInforme {

// The condition that holds when any breed column of a `RazaAnimales` row is the breed. The id
// is a number from `Razas`, never typed text.
QString CondicionRaza(int32_t idRaza);

} // namespace SeleccionRazaInforme
