// An animal's breed composition as the listing columns write it: for each breed of its record in
// turn, the share in whole percent (halves to the even number) followed directly by the breed's
// short name, joined by "_" ("50LD_50YK"); a breed of no share adds nothing, and the first slot
// without a breed ends the text. "-" when nothing is written (no breed record, the id 0).
#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Conexion;
}

namespace RazaListado {

QString texto(db::Conexion& conexion, int32_t idAnimal);

} // namespace RazaListado
