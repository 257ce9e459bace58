#include "events/CAteteCria.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString ObjetoCria = QStringLiteral("CATETECRIA");
}

void CAteteCria::Init(int32_t idAteteCria)
{
    IDAteteCria = idAteteCria;
    Trampa t("Init", ObjetoCria);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT IDAteteCria, IDAtete, IDCria, Modificado, Creado, GuidAteteCria FROM AteteCria "
                          "WHERE IDAteteCria = ?",
                          {idAteteCria});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDAteteCria, *bd, "IDAteteCria");
            CargarPropiedad(IDAtete, *bd, "IDAtete");
            CargarPropiedad(IDCria, *bd, "IDCria");
            CargarPropiedad(Modificado, *bd, "Modificado");
            CargarPropiedad(Creado, *bd, "Creado");
            CargarPropiedad(GuidAteteCria, *bd, "GuidAteteCria");
        }
        bd->CloseRecordset();
    });
}

bool CAteteCria::Guardar()
{
    return RegistroEvento::escribir("Guardar", ObjetoCria, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const Variant ahora(Fecha::ahora());
        bd->OpenRecordset("SELECT IDAteteCria FROM AteteCria WHERE IDAteteCria = ?", {IDAteteCria});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe) {
            if (!RegistroEvento::insertarYLeerClave(
                    *bd, "INSERT INTO AteteCria (IDAtete, IDCria, Modificado, Creado) VALUES (?, ?, ?, ?)",
                    {IDAtete, IDCria, ahora, ahora}, "AteteCria", "IDAteteCria", IDAteteCria))
                return false;
        }
        return bd->Execute("UPDATE AteteCria SET IDAtete = ?, IDCria = ?, Modificado = ? WHERE IDAteteCria = ?",
                           {IDAtete, IDCria, ahora, IDAteteCria});
    });
}
