#include "events/CDesteteIndividual.h"

#include "common/RegistroEliminado.h"
#include "common/basValoresArreglos.h"
#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/CDesteteCamada.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CDESTETES");
const QString Fin = QStringLiteral("\r\n");
constexpr int TablaDestetes = 36;
} // namespace

void CDesteteIndividual::Init(int32_t idAnimal)
{
    IDAnimal = idAnimal;
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT IDDestete, IDAnimal, Fecha, Modificado, Creado, GuidDestete FROM Destetes "
                          "WHERE IDAnimal = ? ORDER BY IDDestete LIMIT 1",
                          {idAnimal});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDDestete, *bd, "IDDestete");
            CargarPropiedad(IDAnimal, *bd, "IDAnimal");
            CargarPropiedad(Fecha, *bd, "Fecha");
            CargarPropiedad(Modificado, *bd, "Modificado");
            CargarPropiedad(Creado, *bd, "Creado");
            CargarPropiedad(GuidDestete, *bd, "GuidDestete");
        }
        bd->CloseRecordset();
    });
}

bool CDesteteIndividual::ValidarDestete()
{
    Error.clear();
    if (!basFunciones::EsFechaValida(Fecha))
        Error += QString::fromUtf8("Fecha destete inválida.") + Fin;
    if (IDAnimal <= 0)
        Error += QString::fromUtf8("Animal a destetar inválido.") + Fin;
    return Error.isEmpty();
}

bool CDesteteIndividual::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const Variant dia = DiaEvento::valorDia(Fecha);
        const Variant ahora(Fecha::ahora());
        bd->OpenRecordset("SELECT IDDestete FROM Destetes WHERE IDAnimal = ?", {IDAnimal});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe) {
            if (!RegistroEvento::insertarYLeerClave(
                    *bd, "INSERT INTO Destetes (IDAnimal, Fecha, Modificado, Creado) VALUES (?, ?, ?, ?)",
                    {IDAnimal, dia, ahora, ahora}, "Destetes", "IDDestete", IDDestete))
                return false;
        }
        // The animal's own weaning date is stored before the litter is looked at: the litter
        // weaning takes only an animal that is no longer an unweaned piglet.
        return bd->Execute("UPDATE Destetes SET Fecha = ?, Modificado = ? WHERE IDAnimal = ?", {dia, ahora, IDAnimal})
               && bd->Execute("UPDATE Animales SET FechaDestete = ?, Modificado = ? WHERE IDAnimal = ?",
                              {dia, ahora, IDAnimal})
               && CDesteteCamada::Predeterminado().DestetarCamada(IDAnimal, Fecha, QStringLiteral("0"));
    });
}

bool CDesteteIndividual::GuardarValidando()
{
    return ValidarDestete() && Guardar();
}

bool CDesteteIndividual::Eliminar()
{
    return RegistroEvento::escribir("Eliminar", Objeto, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        // Every row of the animal is announced, not only the loaded one.
        basFunciones::RegistrarEliminadosPorCondicion(TablaDestetes, "GuidDestete", "IDAnimal = ?", *bd, {IDAnimal});
        return bd->Execute("DELETE FROM Destetes WHERE IDAnimal = ?", {IDAnimal})
               && bd->Execute("UPDATE Animales SET FechaDestete = NULL, Modificado = ? WHERE IDAnimal = ?",
                              {Fecha::ahora(), IDAnimal});
    });
}
