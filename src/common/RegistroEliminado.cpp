#include "common/RegistroEliminado.h"

#include "data/ConexionFinca.h"
#include "data/Guid.h"
#include "data/IDataBase.h"
#include "data/RegistroEliminadoFila.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "sync/CatalogoTablas.h"

namespace basFunciones {

void RegistrarEliminado(int numeroTabla, QString& guid, int tipoConexion)
{
    RegistrarEliminadoEnTabla(basSincronizador::ObtenerNombreTabla(numeroTabla), guid, tipoConexion);
}

void RegistrarEliminadosPorCondicion(int numeroTabla, const QString& columnaGuid, const QString& condicion,
                                     IDataBase& bd, const db::Parametros& parametros)
{
    const QString tabla = basSincronizador::ObtenerNombreTabla(numeroTabla);
    // A number without a table has no rows to record; its statement could only fail.
    if (tabla.isEmpty())
        return;
    try {
        // One moment for the whole set, bound ahead of the condition's own values.
        db::Parametros valores{tabla, Fecha::ahora()};
        valores.insert(valores.end(), parametros.begin(), parametros.end());
        bd.Execute(QStringLiteral("INSERT INTO RegistroEliminado(NombreTabla, FechaModificacion, GuidRegistro) "
                                  "SELECT ? AS NombreTabla, ? AS FechaModificacion, %1 AS GuidRegistro FROM %2 WHERE %3")
                       .arg(db::citarIdentificador(columnaGuid), db::citarIdentificador(tabla), condicion),
                   valores);
    } catch (const ErrorEjecucion&) {
        // Dropped: the caller's deletion goes on.
    }
}

void RegistrarEliminadoDAO(int numeroTabla, QString& guid, std::shared_ptr<db::BaseDatosDAO>* base)
{
    try {
        std::shared_ptr<db::BaseDatosDAO> bd = base ? *base : nullptr;
        if (!bd) {
            bd = gBaseDatos;
            if (base)
                *base = bd;
        }
        // The reader expects the braced form, whatever form the caller holds.
        guid = NormalizarGuid(guid);
        if (!bd)
            return;
        bd->Execute(QStringLiteral("INSERT INTO RegistroEliminado(NombreTabla, FechaModificacion, GuidRegistro) "
                                   "VALUES(?, ?, ?)"),
                    {basSincronizador::ObtenerNombreTabla(numeroTabla), Fecha::ahora(), guid});
    } catch (const ErrorEjecucion&) {
        // Dropped: the caller's deletion goes on.
    }
}

bool GenerarArchivoLog(const QString& nombreTabla)
{
    Trampa t(QStringLiteral("GenerarArchivoLog"), QStringLiteral("basFunciones"));
    return t.paso(1, [&] {
        if (!gBaseDatos)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
        gBaseDatos->Execute(QStringLiteral("INSERT INTO DatosCentralizacion(NombreTabla, FechaUltimoEnvio, "
                                           "VersionUltimaDescarga) VALUES(?, ?, 0)"),
                            {nombreTabla, Fecha::crear(1800, 1, 1)});
    });
}

} // namespace basFunciones
