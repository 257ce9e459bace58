// The reference farm as a whole: a new farm file made from the template and filled with a
// simulated breeding herd, written beside its destination and put in place only when done. An
// existing file is never overwritten.
#pragma once

#include "Escritor.h"
#include "Simulacion.h"

#include <QString>
#include <utility>
#include <vector>

namespace granja {

struct ResumenGranja {
    int64_t bytes = 0;
    // Rows per table of the farm file, tables by name.
    std::vector<std::pair<QString, int64_t>> filas;
};

// Writes the farm to `destino` from the template `plantilla`, keyed with `clave` (empty: a plain
// file). Raises 58 when `destino` exists, and whatever failure stopped the writing (nothing is
// left at `destino` then).
ResumenGranja crearGranja(const QString& plantilla, const QString& destino, const OpcionesGranja& opciones,
                          const QString& clave, const Escritor::Avance& avance = nullptr);

// Rows per table and the size of a farm file.
ResumenGranja resumir(const QString& ruta, const QString& clave);

} // namespace granja
