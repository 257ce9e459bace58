#include "common/CampoTablaSeparado.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

namespace basFunciones {

QStringList fnObtenerCampoTablaSeparado(const QString& tabla, const QString& campo, const QString& condicion,
                                        const QString& orden, const db::Parametros& parametros)
{
    QStringList valores{QString()};
    Trampa t("fnObtenerCampoTablaSeparado", "basFunciones");
    std::shared_ptr<db::Recordset> rs;
    const bool abierto = t.paso(1, [&] {
        if (!gBaseDatos)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida.",
                                 "fnObtenerCampoTablaSeparado");
        QString sql = "select " + db::citarIdentificador(campo) + " from " + db::citarIdentificador(tabla);
        if (!condicion.trimmed().isEmpty())
            sql += " where " + condicion;
        if (!orden.trimmed().isEmpty())
            sql += " Order By " + orden;
        rs = gBaseDatos->OpenRecordset(sql, parametros);
    });
    if (!abierto || !rs)
        return valores;
    int contador = -1;
    while (!rs->Eof()) {
        ++contador;
        if (contador > 0)
            valores.append(QString());
        const bool seguir = t.paso(1, [&] {
            const Variant v = rs->valor(0);
            if (v.esNull())
                throw ErrorEjecucion(NumError::UsoInvalidoDeNull, "Uso no válido de Null.", "fnObtenerCampoTablaSeparado");
            valores[contador] = v.toString();
        });
        if (!seguir)
            break;
        rs->MoveNext();
    }
    rs->Close();
    return valores;
}

} // namespace basFunciones
