// The supply exit of a treatment row (motive 2 curative, 3 preventive), as the treatment grids
// keep it in step with their rows: loaded by the id the row holds, checked and written before the
// row, refused in a closed inventory month, deleted with its deletion record before the row goes.
#pragma once

#include <QString>
#include <cstdint>

class CKardexSalida;

namespace SalidaTratamiento {

// The exit the row names (0: none): its id and date, which the checks and an update in place
// need.
void cargar(CKardexSalida& salida, int32_t idSalida);

// After the record's own checks (`errorRegistro`, empty when they passed), the stock of the
// treatment's supply at the date; when both pass, the exit is made or updated in place. The
// messages of every failure, one per line; empty when the exit (if any) was written.
QString procesar(const QString& errorRegistro, CKardexSalida& salida, int32_t idTratamiento, const QString& fecha, int motivo,
                 double cantidad, int32_t cuenta, int32_t idAnimal, const QString& usuario);

// The refusal of a deletion whose exit lies in a closed inventory month; empty when it may go.
QString refusarEliminacion(CKardexSalida& salida);

// Deletes the exit with its deletion record (nothing for 0); false after a failure, whose
// description goes to `error`.
bool eliminar(int32_t idSalida, QString& error);

} // namespace SalidaTratamiento
