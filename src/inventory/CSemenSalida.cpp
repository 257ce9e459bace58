#include "inventory/CSemenSalida.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

bool CSemenSalida::Init(int32_t idSalidaSemen)
{
    Trampa t("Init", "CSemenSalida");
    auto bd = basFactories::ObtenerBaseDatos(1);
    return t.paso(1, [&] {
        bd->OpenRecordset("SELECT IDSalidaSemen, GuidServicio FROM SalidasSemen WHERE IDSalidaSemen = ?",
                          {idSalidaSemen});
        if (!bd->Eof()) {
            basFunciones::CargarPropiedad(IDSalidaSemen, *bd, "IDSalidaSemen");
            basFunciones::CargarPropiedad(GuidServicio, *bd, "GuidServicio");
        }
        bd->CloseRecordset();
    });
}
