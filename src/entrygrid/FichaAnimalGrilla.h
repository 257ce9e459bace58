// The complete record of an animal born on the farm, made from its name, sex, birth date, dam,
// sire and entry motive: the animal row with the farm's data of birth, a pending embryo transfer
// of the dam resolved, dam and sire with their association numbers and the dam's family, the
// sire of the dam's last service for a birth, the parity-0 row of a female, the stay in
// installation 1, the entry row and the breed composition. All of it is one action.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace FichaAnimalGrilla {

// The new animal's id (0 when nothing was kept). `nombre` comes back as the new id's text;
// `padre` as the sire found from the dam's last service when the motive is a birth (1) and no
// transfer was pending. `textoRaza` receives the composition text.
int32_t CrearFichaAnimal(QString& nombre, int sexo, const QDate& nacimiento, int32_t madre, int32_t& padre, int motivo,
                         QString* textoRaza = nullptr);

} // namespace FichaAnimalGrilla
