#include "farm/ParametroFinca.h"

#include "data/ConexionesAbiertas.h"
#include "platform/core/Fecha.h"

namespace ParametroFinca {

std::optional<Variant> leer(const QString& nombre)
{
    const auto r = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    if (r.filas.empty())
        return std::nullopt;
    return r.filas.front().front();
}

QString texto(const QString& nombre)
{
    const auto v = leer(nombre);
    return v ? v->toString() : QString();
}

void insertar(const QString& nombre, const Variant& valor)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"),
                                      {nombre, valor}, db::BaseDatosDAO::dbFailOnError);
}

bool actualizar(const QString& nombre, const Variant& valor)
{
    return ConexionesAbiertas::dao().Execute(
               QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = ? WHERE Nombre = ?"),
               {valor, Fecha::ahora(), nombre}, db::BaseDatosDAO::dbFailOnError)
           > 0;
}

void guardar(const QString& nombre, const Variant& valor)
{
    if (!actualizar(nombre, valor))
        insertar(nombre, valor);
}

} // namespace ParametroFinca
