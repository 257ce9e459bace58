// Deleting an animal with every row of the farm file that belongs to it, as one user action:
// each set of rows is announced to the synchronisation (its deletion records) before it is
// deleted, and a deletion that fails undoes the whole action, so no animal is ever left half
// deleted. Records of other animals, and the links in which this animal is the piglet, the
// sire or the dam of another animal's record, stay: its number is never given again, so
// nothing left under it can pass to a new animal.
#include "animals/CAnimal.h"

#include "animals/BorradoSincronizado.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

namespace {

struct Paso {
    int numeroTabla;       // synchronisation number, which names the table
    const char* columnaGuid;
    const char* condicion; // over the table's own columns; one parameter, the animal
    bool tambienDeLotes;   // on a farm worked by lots the table also holds the lots' rows
};

const char* const DeSusCamadas = "IDCamada IN (SELECT IDCamada FROM Camada WHERE IDAnimal = ?)";
const char* const DeSusAtetes = "IDAtete IN (SELECT IDAtete FROM Atetes WHERE ? IN (IDAnimalEntrega, IDAnimalRecibe))";

// In this order: the animal's row first; what hangs on her litters and her fosterings before them.
constexpr Paso Pasos[] = {
    {10, "GuidAnimal", "IDAnimal = ?", false},
    {52, "GuidIdentificacion", "IDAnimal = ?", false},
    {98, "GuidPastoreo", "IDAnimal = ?", false},
    {17, "GuidAteteCria", DeSusAtetes, false},
    {16, "GuidAtete", "IDAnimalEntrega = ?", false},
    {16, "GuidAtete", "IDAnimalRecibe = ?", false},
    {22, "GuidDesteteCamada", "IDAnimal = ?", false},
    {36, "GuidDestete", "IDAnimal = ?", false},
    {23, "GuidMuerteCamada", "IDAnimal = ?", false},
    {21, "GuidCamadaCria", DeSusCamadas, false},
    {24, "GuidRazaCamada", DeSusCamadas, false},
    {20, "GuidCamada", "IDAnimal = ?", false},
    {97, "GuidParto", "IDAnimal = ?", false},
    {19, "GuidCalorServicio", "IDAnimal = ?", false},
    {96, "GuidPalpacion", "IDAnimal = ?", false},
    {0, "GuidAborto", "IDAnimal = ?", false},
    {102, "GuidPesaje", "IDAnimal = ?", true},
    {12, "GuidAnimalRaza", "IDAnimal = ?", true},
    {11, "GuidAnimalEntrada", "IDAnimal = ?", false},
    {13, "GuidAnimalSalida", "IDAnimal = ?", false},
    {14, "GuidAnimalValorizacion", "IDAnimal = ?", false},
    {126, "GuidTrazabilidad", "IDAnimal = ?", false},
    {113, "GuidSecado", "IDAnimal = ?", false},
    {29, "GuidCondicionCorporal", "IDAnimal = ?", false},
    {31, "GuidControlLechero", "IDAnimal = ?", false},
    {33, "GuidCurativa", "IDAnimal = ?", true},
    {105, "GuidPreventivaAplicada", "IDAnimal = ?", true},
    {50, "GuidGrupoAnimal", "IDAnimal = ?", true},
    // Supply exits stay: the supplies were used, and the stock must keep counting them.
};

// Her measures, fertility evaluations and mastitis tests, the embryo transfers she received and
// her genetic evaluations (EPD values and their accuracies), which the synchronisation does not carry.
const char* const SinSincronizar[] = {"ASacro",    "PEscrotal", "Fertilidad", "ControlMastitis", "TransferenciaEmbriones",
                                      "AnimalEPD", "AnimalACC"};

} // namespace

bool CAnimal::EliminarAnimal(int idAnimal)
{
    Trampa t(QStringLiteral("EliminarAnimal"), QStringLiteral("cAnimal"));
    std::unique_ptr<IDataBase> bd;
    if (!t.paso(0, [&] { bd = basFactories::ObtenerBaseDatos(1); }))
        return false;
    AccionUsuario accion(*bd);
    const db::Parametros id{idAnimal};
    // On a farm worked by lots a weighing or a breed composition under this number may be a
    // lot's: those stay with the lot.
    const bool porLotes = gModoFinca == 1;

    // Its number is never given again: the engine keeps the largest number the table held, and
    // a farm file whose table it does not keep that way gets the number kept here.
    bool guardado = false;
    if (!t.paso(0, [&] {
            basDatos::EjecutarEnAccion(*bd,
                                       "INSERT INTO sqlite_sequence (name, seq) SELECT 'Animales', 0 WHERE NOT EXISTS "
                                       "(SELECT 1 FROM sqlite_sequence WHERE name = 'Animales') AND EXISTS "
                                       "(SELECT 1 FROM Animales WHERE IDAnimal = ?)",
                                       id);
            guardado = basDatos::EjecutarEnAccion(
                *bd, "UPDATE sqlite_sequence SET seq = ?1 WHERE name = 'Animales' AND seq < ?1 AND EXISTS "
                     "(SELECT 1 FROM Animales WHERE IDAnimal = ?1)",
                id);
        })
        || !guardado)
        return false;

    for (const Paso& p : Pasos) {
        if (p.tambienDeLotes && porLotes)
            continue;
        // A step that was not done undoes the whole action, even when the user chose to go on:
        // the animal is deleted whole or not at all.
        if (!BorradoSincronizado::Par(t, *bd, p.numeroTabla, QString::fromLatin1(p.columnaGuid), QString::fromLatin1(p.condicion), id))
            return false;
    }
    for (const char* tabla : SinSincronizar) {
        bool hecho = false;
        if (!t.paso([&] {
                hecho = basDatos::EjecutarEnAccion(*bd, QStringLiteral("DELETE FROM %1 WHERE IDAnimal = ?").arg(QLatin1String(tabla)), id);
            })
            || !hecho)
            return false;
    }
    return accion.confirmar(t, 0);
}
