#include "listings/personalizado/ValorRelativo.h"

#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "platform/db/Conexion.h"
#include "platform/grid/FormatoCelda.h"

#include <sqlite3.h>

namespace ValorRelativo {

namespace {

QString texto(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

void funcion(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    const QString edad = texto(argumentos[0]);
    const auto v = valor(edad, texto(argumentos[1]));
    if (!v)
        if (auto* sinClase = static_cast<QStringList*>(sqlite3_user_data(contexto)))
            *sinClase << edad;
    const QByteArray bytes = v.value_or(QStringLiteral("-")).toUtf8();
    sqlite3_result_text(contexto, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

} // namespace

std::optional<QString> valor(const QString& edad, const QString& margen)
{
    const int clase = MargenPorEdad::claseEdad(edad);
    if (clase >= ClasesEdad)
        return std::nullopt;
    if (gNumDatosPorEdad[clase] < 1)
        return QStringLiteral("-");
    const double media = gSumaMargenPorEdad[clase] / gNumDatosPorEdad[clase];
    const auto m = LecturasTexto::numeroCompleto(margen);
    if (media < 1.0 || !m)
        return QStringLiteral("-");
    return grid::formatearNumero(*m * 100.0 / media, QStringLiteral("0.0"));
}

void registrar(db::Conexion& conexion, QStringList* sinClase)
{
    if (conexion.handle())
        sqlite3_create_function_v2(conexion.handle(), "valor_relativo_vaca", 2, SQLITE_UTF8, sinClase, &funcion, nullptr,
                                   nullptr, nullptr);
}

} // namespace ValorRelativo
