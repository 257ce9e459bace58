#include "farm/CategoriasPorActividad.h"

#include "data/ConexionesAbiertas.h"
#include "farm/ControlesFinca.h"
#include "platform/core/Fecha.h"

namespace CategoriasPorActividad {

namespace {

db::Conexion& conexion()
{
    return *ConexionesAbiertas::dao().conexion();
}

} // namespace

void completarFilas()
{
    ConexionesAbiertas::dao().Execute(
        QStringLiteral("INSERT INTO CategoriasActividad (IDActividad, IDCategoria, Modificado) SELECT -1, c.IDCategoria, ? "
                       "FROM Categorias c WHERE NOT EXISTS (SELECT 1 FROM CategoriasActividad a WHERE a.IDCategoria = "
                       "c.IDCategoria) ORDER BY c.IDCategoria"),
        {Fecha::ahora()}, db::BaseDatosDAO::dbFailOnError);
}

std::vector<Fila> filas()
{
    std::vector<Fila> r;
    const auto res = conexion().consultar(
        QStringLiteral("SELECT a.IDActividad, a.IDCategoria, c.Etiqueta, c.IDCategoria FROM CategoriasActividad a LEFT JOIN "
                       "Categorias c ON c.IDCategoria = a.IDCategoria ORDER BY a.IDCategoria"));
    for (const auto& f : res.filas)
        r.push_back({static_cast<int>(f[0].toLong()), static_cast<int>(f[1].toLong()), f[2].toString(), f[3].sinValor()});
    return r;
}

std::vector<Actividad> actividades()
{
    std::vector<Actividad> r;
    for (const auto& f :
         conexion().consultar(QStringLiteral("SELECT IDActividad, Descripcion FROM ListaActividades ORDER BY IDActividad")).filas)
        r.push_back({static_cast<int>(f[0].toLong()), f[1].toString()});
    return r;
}

void asignar(int categoria, int actividad)
{
    ConexionesAbiertas::dao().Execute(
        QStringLiteral("UPDATE CategoriasActividad SET IDActividad = ?, Modificado = ? WHERE rowid = (SELECT min(rowid) FROM "
                       "CategoriasActividad WHERE IDCategoria = ?)"),
        {actividad, Fecha::ahora(), categoria}, db::BaseDatosDAO::dbFailOnError);
}

int categoriaDeClave(const QString& clave)
{
    return ControlesFinca::entero(clave.mid(clave.indexOf(QLatin1Char('C')) + 1));
}

int actividadDeClave(const QString& clave)
{
    // The digits at the start, as a number is read from the front of a text.
    int fin = 1;
    while (fin < clave.size() && clave.at(fin).isDigit())
        ++fin;
    return fin > 1 ? clave.mid(1, fin - 1).toInt() : 0;
}

} // namespace CategoriasPorActividad
