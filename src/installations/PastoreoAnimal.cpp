#include "installations/PastoreoAnimal.h"

#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

namespace PastoreoAnimal {

int CerrarAbiertos(db::Conexion& conexion, int32_t idAnimal, const QDate& dia)
{
    return conexion.ejecutar("UPDATE Pastoreo SET FechaSalida = ?, Modificado = ? WHERE IDAnimal = ? AND FechaSalida IS NULL",
                             {Fecha::crear(dia), Fecha::ahora(), idAnimal});
}

void Abrir(db::Conexion& conexion, int32_t idPotrero, int32_t idAnimal, const QDate& dia)
{
    const QDateTime ahora = Fecha::ahora();
    conexion.ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, Creado, Modificado) VALUES (?, ?, ?, ?, ?)",
                      {idPotrero, idAnimal, Fecha::crear(dia), ahora, ahora});
}

} // namespace PastoreoAnimal
