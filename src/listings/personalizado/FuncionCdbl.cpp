#include "listings/personalizado/FuncionCdbl.h"

#include "listings/personalizado/LecturasTexto.h"
#include "platform/db/Conexion.h"

#include <sqlite3.h>

namespace FuncionCdbl {

namespace {

void cdbl(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    sqlite3_value* v = argumentos[0];
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(contexto);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_double(contexto, sqlite3_value_double(v));
        return;
    default: {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const auto numero =
            LecturasTexto::numeroCompleto(QString::fromUtf8(texto, sqlite3_value_bytes(v)));
        if (!numero) {
            sqlite3_result_error(contexto, "No coinciden los tipos", -1);
            sqlite3_result_error_code(contexto, SQLITE_MISMATCH);
            return;
        }
        sqlite3_result_double(contexto, *numero);
    }
    }
}

} // namespace

void registrar(db::Conexion& conexion)
{
    if (!conexion.handle())
        return;
    sqlite3_create_function_v2(conexion.handle(), "cdbl", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &cdbl, nullptr,
                               nullptr, nullptr);
}

} // namespace FuncionCdbl
