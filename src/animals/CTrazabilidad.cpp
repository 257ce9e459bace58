#include "animals/CTrazabilidad.h"

#include "data/ConexionFinca.h"
#include "platform/db/Conexion.h"
#include "platform/db/Recordset.h"

namespace CTrazabilidad {

namespace {

std::vector<std::pair<int32_t, QString>> leer(const QString& sql)
{
    std::vector<std::pair<int32_t, QString>> r;
    for (const auto& f : gBaseDatos->conexion()->consultar(sql).filas)
        r.emplace_back(f[0].toInt32(), f[1].sinValor() ? QString() : f[1].toString());
    return r;
}

} // namespace

QString ConsultaRuta()
{
    return QStringLiteral(
        "SELECT t.IDAnimal AS IDAnimal, t.NombreFinca AS NombreFinca, t.NombreBaseDatos AS NombreBaseDatos, "
        "d.NombreDepartamento AS Departamento, m.NombreMunicipio AS Municipio, t.Vereda AS Vereda, "
        "t.FechaEntrada AS FechaEntrada, t.FechaSalida AS FechaSalida "
        "FROM Trazabilidad t "
        "LEFT JOIN Departamentos d ON d.IDDepartamento = t.Departamento "
        "LEFT JOIN Municipios m ON m.IDDepartamento = t.Departamento AND m.IDMunicipio = t.Municipio "
        "WHERE t.IDAnimal = ? ORDER BY t.FechaEntrada");
}

std::shared_ptr<db::Recordset> Ruta(int32_t idAnimal)
{
    return gConexionADO->abrirRecordset(ConsultaRuta(), {idAnimal});
}

QString NombreEnLista(const QString& nombre, bool presente)
{
    return presente ? nombre : "[" + nombre + "  NP]";
}

std::vector<std::pair<int32_t, QString>> Animales()
{
    std::vector<std::pair<int32_t, QString>> r;
    for (const auto& f : gBaseDatos->conexion()->consultar("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY Nombre").filas)
        r.emplace_back(f[0].toInt32(),
                       NombreEnLista(f[1].sinValor() ? QString() : f[1].toString(), f[2].sinValor() || f[2].toBool()));
    return r;
}

std::vector<std::pair<int32_t, QString>> AnimalesConEntrada()
{
    return leer(QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE IDAnimal IN (SELECT IDAnimal FROM EntradaAnimales) "
                               "ORDER BY Nombre"));
}

} // namespace CTrazabilidad
