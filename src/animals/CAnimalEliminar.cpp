// Deleting an animal with the records that hang on it. Every set of rows is announced to the
// synchronisation (its deletion records) before it is deleted; records of other animals, and
// the links in which this animal is the piglet or the parent, stay.
#include "animals/CAnimal.h"

#include "common/RegistroEliminado.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"
#include "sync/CatalogoTablas.h"

namespace {

struct Paso {
    int numeroTabla;      // synchronisation number, which names the table
    const char* columnaGuid;
    const char* condicion;  // over the table's own columns; one parameter, the animal
};

// In this order: the animal's row first; the piglet links of her litters (step 8) must go
// before the litters they join.
constexpr Paso Antes[] = {
    {10, "GuidAnimal", "IDAnimal = ?"},
    {52, "GuidIdentificacion", "IDAnimal = ?"},
    {98, "GuidPastoreo", "IDAnimal = ?"},
    {16, "GuidAtete", "IDAnimalEntrega = ?"},
    {16, "GuidAtete", "IDAnimalRecibe = ?"},
    {22, "GuidDesteteCamada", "IDAnimal = ?"},
    {23, "GuidMuerteCamada", "IDAnimal = ?"},
};
constexpr Paso Despues[] = {
    {20, "GuidCamada", "IDAnimal = ?"},
    {97, "GuidParto", "IDAnimal = ?"},
    {19, "GuidCalorServicio", "IDAnimal = ?"},
};

} // namespace

void CAnimal::EliminarAnimal(int idAnimal)
{
    Trampa t(QStringLiteral("EliminarAnimal"), QStringLiteral("cAnimal"));
    std::unique_ptr<IDataBase> bd;
    if (!t.paso(0, [&] { bd = basFactories::ObtenerBaseDatos(1); }))
        return;
    const db::Parametros id{idAnimal};

    auto borrar = [&](const Paso& p) {
        const QString tabla = basSincronizador::ObtenerNombreTabla(p.numeroTabla);
        const QString condicion = QString::fromLatin1(p.condicion);
        if (!t.paso(0, [&] {
                basFunciones::RegistrarEliminadosPorCondicion(p.numeroTabla, QString::fromLatin1(p.columnaGuid), condicion,
                                                              *bd, id);
            }))
            return false;
        return t.paso(0, [&] { bd->Execute("DELETE FROM " + db::citarIdentificador(tabla) + " WHERE " + condicion, id); });
    };

    for (const Paso& p : Antes)
        if (!borrar(p))
            return;

    // The piglet links of her litters, through the litters.
    const QString deSusCamadas = QStringLiteral("IDCamada IN (SELECT IDCamada FROM Camada WHERE IDAnimal = ?)");
    if (!t.paso(0, [&] {
            bd->Execute("INSERT INTO RegistroEliminado (NombreTabla, FechaModificacion, GuidRegistro) "
                        "SELECT ?, ?, cc.GuidCamadaCria FROM CamadaCria cc INNER JOIN Camada c ON c.IDCamada = cc.IDCamada "
                        "WHERE c.IDAnimal = ?",
                        {QStringLiteral("CamadaCria"), Fecha::ahora(), idAnimal});
        }))
        return;
    if (!t.paso(0, [&] { bd->Execute("DELETE FROM CamadaCria WHERE " + deSusCamadas, id); }))
        return;

    for (const Paso& p : Despues)
        if (!borrar(p))
            return;
}
