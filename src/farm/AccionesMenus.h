// What the items of the context menus do to the farm file, without the windows: retiring an
// installation, preparing the installation filter, group memberships, stored listings, and the
// keys of the list items from which the items read their ids.
#pragma once

#include <QDate>
#include <QString>

namespace AccionesMenus {

// Ids in list-item keys: "k" + animal id in ten digits (+ "G" + group id in four digits for a
// membership), "k" + group id in four digits, "k" + installation id. 13 when not a number.
int idAnimalDeClave(const QString& clave);
int idGrupoDeClaveMiembro(const QString& clave);
int idGrupoDeClave(const QString& clave);
int idPotreroDeClave(const QString& clave);

// Open stays (no exit date) in the installation itself; stays below it do not count.
int64_t estanciasAbiertas(int idPotrero);
bool existePotrero(int idPotrero);
// Marks the installation retired (`Activo` 0, stamped as modified); the row and those below it
// stay.
void retirarPotrero(int idPotrero);

// The listing period becomes 1950-01-01 to the date (projection the date too), and the stays
// current at the date in the installation or any installation below it (entered on or before
// the date, not left by then) become the rows of `tmpPastoreo`, made afresh, by animal name.
void prepararFiltro(int idPotrero, const QDate& fecha);

// Closes the open membership of the animal in the group at the date (time dropped).
void sacarDeGrupo(int idAnimal, int idGrupo, const QDate& fecha);
// Deletes the open membership, its deletion records first, as one action.
void borrarDeGrupo(int idAnimal, int idGrupo);
// Inserts a group with the description as typed.
void nuevoGrupo(const QString& descripcion);

// Deletes the stored listing (the stored query "p_" + its name). Raises the engine's error when
// there is none.
void eliminarListado(const QString& nombre);

} // namespace AccionesMenus
