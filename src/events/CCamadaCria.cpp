#include "events/CCamadaCria.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString ObjetoCria = QStringLiteral("CCAMADACRIA");
}

void CCamadaCria::Init(int32_t idCamadaCria)
{
    IDCamadaCria = idCamadaCria;
    Trampa t("Init", ObjetoCria);
    t.paso(1, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        bd->OpenRecordset("SELECT IDCamadaCria, IDCamada, IDCria, IDParto, Modificado, Creado, GuidCamadaCria "
                          "FROM CamadaCria WHERE IDCamadaCria = ?",
                          {idCamadaCria});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDCamadaCria, *bd, "IDCamadaCria");
            CargarPropiedad(IDCamada, *bd, "IDCamada");
            CargarPropiedad(IDCria, *bd, "IDCria");
            CargarPropiedad(idParto, *bd, "IDParto");
            CargarPropiedad(Modificado, *bd, "Modificado");
            CargarPropiedad(Creado, *bd, "Creado");
            CargarPropiedad(GuidCamadaCria, *bd, "GuidCamadaCria");
        }
        bd->CloseRecordset();
    });
}

bool CCamadaCria::Guardar()
{
    return RegistroEvento::escribir("Guardar", ObjetoCria, [&] {
        auto bd = basFactories::ObtenerBaseDatos(1);
        const Variant ahora(Fecha::ahora());
        bd->OpenRecordset("SELECT IDCamadaCria FROM CamadaCria WHERE IDCamadaCria = ? AND IDCria = ?",
                          {IDCamadaCria, IDCria});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe) {
            if (!RegistroEvento::insertarYLeerClave(
                    *bd,
                    "INSERT INTO CamadaCria (IDCamada, IDCria, IDParto, Modificado, Creado) VALUES (?, ?, ?, ?, ?)",
                    {IDCamada, IDCria, idParto, ahora, ahora}, "CamadaCria", "IDCamadaCria", IDCamadaCria))
                return false;
        }
        return bd->Execute(
            "UPDATE CamadaCria SET IDCamada = ?, IDCria = ?, IDParto = ?, Modificado = ? WHERE IDCamadaCria = ?",
            {IDCamada, IDCria, idParto, ahora, IDCamadaCria});
    });
}
