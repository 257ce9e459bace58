#include "listings/personalizado/CeldasTrabajo.h"

#include "listings/personalizado/FormatosColumna.h"
#include "listings/personalizado/ReglasCalculo.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <sqlite3.h>
#include <string>
#include <unordered_map>

namespace CeldasTrabajo {

namespace {

QHash<QString, qint64>& cuentas()
{
    static QHash<QString, qint64> c;
    return c;
}

QStringList& errores()
{
    static QStringList e;
    return e;
}

QString texto(sqlite3_value* v)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// nota_pendiente(columna, valor): counts the placeholder and gives it back.
void notaPendiente(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    ++cuentas()[texto(argumentos[0])];
    sqlite3_result_value(contexto, argumentos[1]);
}

// Display forms already worked out in this pass, by column and stored value: a column holds
// few distinct values (a sex, a date) over many rows.
std::unordered_map<std::string, std::string>& formas()
{
    static std::unordered_map<std::string, std::string> f;
    return f;
}

// forma_celda(columna, valor): the display form of a stored value of the column.
void formaCelda(sqlite3_context* contexto, int, sqlite3_value** argumentos)
{
    std::string clave(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[0])), sqlite3_value_bytes(argumentos[0]));
    clave += '\x1f';
    clave.append(reinterpret_cast<const char*>(sqlite3_value_text(argumentos[1])), sqlite3_value_bytes(argumentos[1]));
    auto it = formas().find(clave);
    if (it == formas().end()) {
        const QString columna = texto(argumentos[0]);
        const QString valor = texto(argumentos[1]);
        QString forma = valor;
        try {
            forma = FormatosColumna::formatear(columna, valor);
        } catch (const ErrorEjecucion& e) {
            errores() << columna + ": " + valor + " (" + e.descripcion() + ")";
        }
        it = formas().emplace(std::move(clave), forma.toStdString()).first;
    }
    sqlite3_result_text(contexto, it->second.data(), static_cast<int>(it->second.size()), SQLITE_TRANSIENT);
}

QString literal(const QString& texto)
{
    QString t = texto;
    t.replace('\'', QLatin1String("''"));
    return "'" + t + "'";
}

} // namespace

void preparar(db::Conexion& conexion)
{
    cuentas().clear();
    errores().clear();
    formas().clear();
    if (!conexion.handle())
        return;
    sqlite3_create_function_v2(conexion.handle(), "nota_pendiente", 2, SQLITE_UTF8, nullptr, &notaPendiente, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(conexion.handle(), "forma_celda", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               &formaCelda, nullptr, nullptr, nullptr);
}

QString expresion(const QString& columna, const QString& celda, const QString& valor)
{
    const QString nombre = literal(columna);
    const QString queda = valor.isEmpty() ? celda : valor;
    QString e = "CASE WHEN " + tablas::condicionVacia(celda) + " THEN '-' WHEN " + celda + " = 'Calculado' THEN "
                + (ReglasCalculo::regla(columna) ? celda : QStringLiteral("'-'")) + " WHEN " + celda + " >= 'Cal' AND " + celda
                + " < 'Cam' AND " + celda + " IN ('Cal', 'Cal.', 'Calc', 'Calc.', 'Calcular') THEN nota_pendiente(" + nombre + ", " + celda + ")";
    if (FormatosColumna::tieneFormato(columna))
        e += " ELSE forma_celda(" + nombre + ", " + queda + ")";
    else
        e += " ELSE " + queda;
    return e + " END";
}

const QHash<QString, qint64>& pendientes()
{
    return cuentas();
}

const QStringList& fallas()
{
    return errores();
}

} // namespace CeldasTrabajo
