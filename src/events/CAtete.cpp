// The cross-fostering record: loading, numbering and storing one row of `Atetes`.
#include "events/CAtete.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CATETES");
}

void CAtete::Init(int32_t idAtete)
{
    IDAtete = idAtete;
    Trampa t("Init", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset(
            "SELECT IDAtete, FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, "
            "NumeroLechones, NuevaCamada, Modificado, Creado, GuidAtete FROM Atetes WHERE IDAtete = ?",
            {idAtete});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDAtete, *bd, "IDAtete");
            CargarPropiedad(FechaAtete, *bd, "FechaAtete");
            CargarPropiedad(IDAnimalEntrega, *bd, "IDAnimalEntrega");
            CargarPropiedad(IDCamadaEntrega, *bd, "IDCamadaEntrega");
            CargarPropiedad(IDAnimalRecibe, *bd, "IDAnimalRecibe");
            CargarPropiedad(IDCamadaRecibe, *bd, "IDCamadaRecibe");
            CargarPropiedad(NumeroLechones, *bd, "NumeroLechones");
            CargarPropiedad(NuevaCamada, *bd, "NuevaCamada");
            CargarPropiedad(Modificado, *bd, "Modificado");
            CargarPropiedad(Creado, *bd, "Creado");
            CargarPropiedad(GuidAtete, *bd, "GuidAtete");
        }
        bd->CloseRecordset();
    });
}

int32_t CAtete::ObtenerSiguienteID()
{
    int32_t siguiente = 1;
    Trampa t("ObtenerSiguienteID", Objeto);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT max(IDAtete) AS Maximo FROM Atetes");
        const Variant maximo = bd->Eof() ? Variant::null() : bd->Fields(0)->Value();
        bd->CloseRecordset();
        siguiente = (maximo.sinValor() ? 0 : maximo.toInt32()) + 1;
    });
    return siguiente;
}

bool CAtete::Guardar()
{
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const db::Parametros datos{DiaEvento::valorDia(FechaAtete),
                                   IDAnimalEntrega,
                                   IDCamadaEntrega,
                                   IDAnimalRecibe,
                                   IDCamadaRecibe,
                                   NumeroLechones,
                                   NuevaCamada};
        bd->OpenRecordset("SELECT IDAtete FROM Atetes WHERE IDAtete = ?", {IDAtete});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe) {
            // A refused insert ends the save: the update must never fall on another row.
            if (!RegistroEvento::insertarYLeerClave(
                    *bd,
                    "INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, "
                    "IDCamadaRecibe, NumeroLechones, NuevaCamada) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    datos, "Atetes", "IDAtete", IDAtete))
                return false;
        }
        db::Parametros valores = datos;
        valores.push_back(Fecha::ahora());
        valores.push_back(IDAtete);
        return bd->Execute(
            "UPDATE Atetes SET FechaAtete = ?, IDAnimalEntrega = ?, IDCamadaEntrega = ?, IDAnimalRecibe = ?, "
            "IDCamadaRecibe = ?, NumeroLechones = ?, NuevaCamada = ?, Modificado = ? WHERE IDAtete = ?",
            valores);
    });
}
