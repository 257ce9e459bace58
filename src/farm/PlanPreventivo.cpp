#include "farm/PlanPreventivo.h"

#include "data/ConexionesAbiertas.h"
#include "platform/core/Fecha.h"

namespace PlanPreventivo {

std::shared_ptr<db::Recordset> abrir(Programa programa)
{
    const char* condicion = programa == Programa::PorEdad    ? "Sexo IS NOT NULL"
                            : programa == Programa::PorFecha ? "Fecha IS NOT NULL"
                                                             : "Dias <> 0";
    return ConexionesAbiertas::ado().abrirRecordset(QStringLiteral("SELECT * FROM ParamPreventiva WHERE ")
                                                    + QString::fromLatin1(condicion));
}

std::vector<Tratamiento> tratamientos()
{
    std::vector<Tratamiento> r;
    for (const auto& f : ConexionesAbiertas::dao()
                             .conexion()
                             ->consultar(QStringLiteral("SELECT IDPreventiva, DescripcionTratamiento FROM ListaPreventiva"))
                             .filas)
        r.push_back({f[0], f[1].toString()});
    return r;
}

bool agregarTratamiento(const QString& nombre)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    if (bd.conexion()
            ->valorEscalar(QStringLiteral("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ?"), {nombre})
            .toLong()
        > 0)
        return false;
    bd.Execute(QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento, Modificado) VALUES (?, ?)"),
               {nombre, Fecha::ahora()}, db::BaseDatosDAO::dbFailOnError);
    return true;
}

} // namespace PlanPreventivo
