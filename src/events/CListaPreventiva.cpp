#include "events/CListaPreventiva.h"

#include "data/CargarPropiedad.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "events/RegistroEvento.h"
#include "platform/core/Fecha.h"

namespace {
const QString Objeto = QStringLiteral("CListaPreventiva");
}

void CListaPreventiva::Init(int32_t idPreventiva)
{
    Trampa t("Init", Objeto);
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT IDPreventiva, DescripcionTratamiento, Modificado, Creado, "
                          "GuidListaTratamientoPreventivo FROM ListaPreventiva WHERE IDPreventiva = ?",
                          {idPreventiva});
        if (!bd->Eof()) {
            using basFunciones::CargarPropiedad;
            CargarPropiedad(IDPreventiva, *bd, "IDPreventiva");
            CargarPropiedad(DescripcionTratamiento, *bd, "DescripcionTratamiento");
            CargarPropiedad(Modificado, *bd, "Modificado");
            CargarPropiedad(Creado, *bd, "Creado");
            CargarPropiedad(GuidListaTratamientoPreventivo, *bd, "GuidListaTratamientoPreventivo");
        }
        bd->CloseRecordset();
    });
}

bool CListaPreventiva::Guardar()
{
    auto bd = basFactories::ObtenerBaseDatos(1);
    return RegistroEvento::escribir("Guardar", Objeto, [&] {
        bool escrito = true;
        bd->OpenRecordset("SELECT count(*) FROM ListaPreventiva WHERE upper(DescripcionTratamiento) = upper(?)",
                          {DescripcionTratamiento});
        const bool existe = bd->Fields(0)->Value().toLong() > 0;
        bd->CloseRecordset();
        if (!existe) {
            escrito = bd->Execute("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)",
                                  {DescripcionTratamiento});
            bd->OpenRecordset("SELECT max(IDPreventiva) FROM ListaPreventiva");
            IDPreventiva = bd->Fields(0)->Value().toInt32();
            bd->CloseRecordset();
        }
        escrito = bd->Execute("UPDATE ListaPreventiva SET DescripcionTratamiento = ?, Modificado = ? "
                              "WHERE IDPreventiva = ?",
                              {DescripcionTratamiento, Variant(Fecha::ahora()), IDPreventiva})
                  && escrito;
        return escrito;
    });
}
