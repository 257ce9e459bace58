#include "Sentencia.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QDate>
#include <sqlite3.h>
#include <unordered_map>

namespace granja {

namespace {

[[noreturn]] void fallar(sqlite3* db, int codigo, const QString& sql)
{
    const QString mensaje = QString::fromUtf8(sqlite3_errmsg(db));
    throw ErrorEjecucion(db::numeroErrorSqlite(codigo, mensaje, sql), mensaje, sql);
}

} // namespace

QByteArray textoDia(int dia)
{
    // Thousands of rows share a day: each text is built once.
    static std::unordered_map<int, QByteArray> cache;
    auto it = cache.find(dia);
    if (it == cache.end())
        it = cache.emplace(dia, QDate::fromJulianDay(dia).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8()).first;
    return it->second;
}

Sentencia::Sentencia(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray texto = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, texto.constData(), texto.size(), &m_st, nullptr);
    if (rc != SQLITE_OK)
        fallar(db, rc, sql);
}

Sentencia::~Sentencia()
{
    sqlite3_finalize(m_st);
}

Sentencia& Sentencia::entero(int64_t v)
{
    sqlite3_bind_int64(m_st, ++m_indice, v);
    return *this;
}

Sentencia& Sentencia::real(double v)
{
    sqlite3_bind_double(m_st, ++m_indice, v);
    return *this;
}

Sentencia& Sentencia::logico(bool v)
{
    return entero(v ? -1 : 0);
}

Sentencia& Sentencia::texto(const QString& v)
{
    return texto(v.toUtf8());
}

Sentencia& Sentencia::texto(const QByteArray& utf8)
{
    sqlite3_bind_text(m_st, ++m_indice, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
    return *this;
}

Sentencia& Sentencia::fecha(int dia)
{
    if (dia == 0)
        return nulo();
    return texto(textoDia(dia));
}

Sentencia& Sentencia::nulo()
{
    sqlite3_bind_null(m_st, ++m_indice);
    return *this;
}

void Sentencia::ejecutar()
{
    const int rc = sqlite3_step(m_st);
    m_indice = 0;
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const QString mensaje = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_reset(m_st);
        throw ErrorEjecucion(db::numeroErrorSqlite(rc, mensaje, m_sql), mensaje, m_sql);
    }
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
}

int64_t Sentencia::ultimoId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

} // namespace granja
