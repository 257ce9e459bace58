#include "farm/FilasListado.h"

#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace FilasListado {

namespace {
const QString Nombre = QStringLiteral("FilasPorListado");
} // namespace

std::optional<QString> leer()
{
    const auto r = ConexionesAbiertas::dao().conexion()->consultar(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? ORDER BY rowid LIMIT 1"), {Nombre});
    if (r.filas.empty() || r.filas.front().front().sinValor() || r.filas.front().front().toString().isEmpty())
        return std::nullopt;
    return r.filas.front().front().toString();
}

int16_t entero(const QString& texto)
{
    if (!TextoNumerico::esNumerico(texto))
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    // Halves to the even number, as the stored counts always were.
    const double v = std::nearbyint(texto.trimmed().toDouble());
    if (v < -32768 || v > 32767)
        throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<int16_t>(v);
}

void guardar(std::optional<int16_t> filas)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const Variant valor = filas ? Variant(static_cast<int>(*filas)) : Variant::null();
    const bool existe = bd.conexion()
                            ->consultar(QStringLiteral("SELECT 1 FROM ParametrosVarios WHERE Nombre = ? LIMIT 1"), {Nombre})
                            .filas.size()
                        > 0;
    if (!existe) {
        bd.Execute(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {Nombre, valor},
                   db::BaseDatosDAO::dbFailOnError);
        return;
    }
    if (filas)
        bd.Execute(QStringLiteral("UPDATE ParametrosVarios SET Valor = ? WHERE rowid = (SELECT min(rowid) FROM "
                                  "ParametrosVarios WHERE Nombre = ?)"),
                   {QString::number(*filas), Nombre}, db::BaseDatosDAO::dbFailOnError);
}

} // namespace FilasListado
