#include "animals/CSalidaAnimal.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CSalidaAnimal");
}

void CSalidaAnimal::Init(int32_t idAnimal)
{
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT IDAnimal, Fecha, IDMotivoSalida, IDDiagnostico, ActaDefuncion, Observaciones "
                          "FROM SalidaAnimales WHERE IDAnimal = ? ORDER BY Fecha DESC LIMIT 1",
                          {idAnimal});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDAnimal, *bd, "IDAnimal");
            CargarPropiedad(Fecha, *bd, "Fecha");
            CargarPropiedad(IDMotivoSalida, *bd, "IDMotivoSalida");
            CargarPropiedad(IDDiagnostico, *bd, "IDDiagnostico");
            CargarPropiedad(ActaDefuncion, *bd, "ActaDefuncion");
            CargarPropiedad(Observaciones, *bd, "Observaciones");
        }
        bd->CloseRecordset();
    });
}

bool CSalidaAnimal::GuardarSalidaPastoreo()
{
    return RegistroEvento::escribir("GuardarSalidaPastoreo", Objeto, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const Variant dia = DiaEvento::valorDia(Fecha);
        const Variant ahora(Fecha::ahora());
        bd->OpenRecordset("SELECT count(*) FROM SalidaAnimales WHERE IDAnimal = ?", {IDAnimal});
        const bool existe = bd->Fields(0)->Value().toLong() > 0;
        bd->CloseRecordset();
        if (!existe && !bd->Execute("INSERT INTO SalidaAnimales (IDAnimal, Fecha) VALUES (?, ?)", {IDAnimal, dia}))
            return false;
        return bd->Execute(
                   "UPDATE SalidaAnimales SET Fecha = ?, IDMotivoSalida = ?, IDDiagnostico = ?, ActaDefuncion = ?, "
                   "Observaciones = ?, Modificado = ? WHERE IDAnimal = ?",
                   {dia, IDMotivoSalida, IDDiagnostico, ActaDefuncion, Observaciones, ahora, IDAnimal})
               && bd->Execute(
                   "UPDATE Pastoreo SET FechaSalida = ?, Modificado = ? WHERE IDAnimal = ? AND FechaSalida IS NULL",
                   {dia, ahora, IDAnimal})
               && bd->Execute("UPDATE Animales SET Fechadesalida = ?, MotivoSalida = ?, Presente = 0, Modificado = ? "
                              "WHERE IDAnimal = ?",
                              {dia, IDMotivoSalida, ahora, IDAnimal});
    });
}
