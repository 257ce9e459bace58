#include "events/PrimerOrdeno.h"

#include "data/ConexionesAbiertas.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"

namespace PrimerOrdeno {

bool Grabar(int32_t idHembra, const QDate& fecha, double litros)
{
    return RegistroEvento::escribir("btnGrabar_Click", "frmPrimerOrdeno", [&] {
        auto& dao = ConexionesAbiertas::dao();
        // Every farrowing still without its first control gets this day; the parity-0 row never.
        dao.Execute("UPDATE Partos SET FechaPrimerControl = ? WHERE IDAnimal = ? AND IDParto > 0 "
                    "AND FechaPrimerControl IS NULL",
                    {DiaEvento::desde(fecha), idHembra}, db::BaseDatosDAO::dbFailOnError);
        dao.Execute("INSERT INTO ControlLechero (Fecha, IDAnimal, Litros, EsPrimero) VALUES (?, ?, ?, -1)",
                    {DiaEvento::desde(fecha), idHembra, litros}, db::BaseDatosDAO::dbFailOnError);
        return true;
    });
}

} // namespace PrimerOrdeno
