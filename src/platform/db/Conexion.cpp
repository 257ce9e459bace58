#define SQLITE_HAS_CODEC 1
#include "platform/db/Conexion.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/fs/ReemplazoArchivo.h"

#include <QFile>
#include <QFileInfo>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

namespace db {

namespace {

constexpr int TamanoCache = 128;

bool empiezaCon(const QString& sql, const char* palabra)
{
    return sql.trimmed().startsWith(QLatin1String(palabra), Qt::CaseInsensitive);
}

// A plain SQLite file starts with this header; an encrypted one starts with random bytes.
bool esArchivoSinCifrar(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecera = f.read(16);
    return cabecera == QByteArray("SQLite format 3\0", 16);
}

void aplicarClave(sqlite3* db, const QString& clave)
{
    if (clave.isEmpty())
        return;
    const QByteArray k = clave.toUtf8();
    sqlite3_key(db, k.constData(), k.size());
}

QString tipoNormalizado(const char* declarado)
{
    return declarado ? QString::fromUtf8(declarado).toUpper() : QString();
}

// How long a statement waits for another connection's lock before it fails.
constexpr int EsperaOcupado = 5000;

// A file this program may not write, or one marked for nobody to write (which a privileged run
// could still write, to the owner's surprise).
bool esSoloLectura(const QString& ruta)
{
    const QFileInfo info(ruta);
    const auto escritura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & escritura);
}

[[noreturn]] void rechazarSoloLectura(const QString& ruta)
{
    throw ErrorEjecucion(NumError::NoActualizable, "El archivo '" + ruta + "' es de solo lectura.");
}

} // namespace

QString citarIdentificador(const QString& nombre)
{
    QString n = nombre;
    n.replace('"', "\"\"");
    return '"' + n + '"';
}

int numeroErrorSqlite(int codigo, const QString& mensaje, const QString& sql)
{
    const int primario = codigo & 0xff;
    const QString m = mensaje.toLower();
    switch (primario) {
    case SQLITE_CONSTRAINT:
        if (m.contains("unique") || m.contains("primary key"))
            return NumError::ValorDuplicado;
        if (m.contains("foreign key"))
            return NumError::IntegridadReferencial;
        if (m.contains("not null"))
            return 3314;
        return NumError::ReglaValidacion;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return NumError::TablaBloqueada;
    case SQLITE_NOTADB:
        return NumError::ClaveNoValida;
    case SQLITE_CANTOPEN:
        return NumError::ArchivoBaseNoEncontrado;
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CORRUPT:
        return NumError::ErrorDisco;
    case SQLITE_READONLY:
        return NumError::NoActualizable;
    case SQLITE_MISMATCH:
        return NumError::TiposNoCoinciden;
    case SQLITE_MISUSE:
        return NumError::ObjetoInvalido;
    default:
        break;
    }
    if (m.contains("no such table") || m.contains("no such view")) {
        if (empiezaCon(sql, "DROP"))
            return NumError::TablaNoExiste;
        if (empiezaCon(sql, "ALTER"))
            return NumError::TablaNoExisteAlterar;
        return NumError::TablaEntradaNoEncontrada;
    }
    if (m.contains("no such column") || m.contains("has no column"))
        return NumError::PocosParametros;
    if (m.contains("already exists"))
        return NumError::TablaYaExiste;
    if (m.contains("syntax error") || m.contains("incomplete input") || m.contains("unrecognized token"))
        return NumError::ErrorSintaxis;
    return 3000;
}

namespace {

// The class of an upper-case declared type, by the parts it contains.
template <typename Tiene, typename Es>
ClaseColumna clasificar(Tiene tiene, Es es)
{
    if (tiene("DATE") || tiene("TIME"))
        return ClaseColumna::Fecha;
    if (tiene("BOOL") || es("BIT") || es("YESNO"))
        return ClaseColumna::Booleano;
    if (tiene("REAL") || tiene("DOUB") || tiene("FLOA") || tiene("CURRENCY") || tiene("NUMERIC") || tiene("DECIMAL")
        || tiene("SINGLE"))
        return ClaseColumna::Real;
    return ClaseColumna::Otra;
}

// The class of a declared type, read without building strings when it is short (every type of
// ours): this runs for every column of every query.
ClaseColumna claseDeTipo(const char* declarado)
{
    if (!declarado)
        return ClaseColumna::Otra;
    char dec[64];
    size_t n = 0;
    for (; declarado[n] && n + 1 < sizeof dec; ++n)
        dec[n] = static_cast<char>(std::toupper(static_cast<unsigned char>(declarado[n])));
    dec[n] = '\0';
    if (declarado[n]) {
        const QString largo = tipoNormalizado(declarado);
        return clasificar([&](const char* p) { return largo.contains(QLatin1String(p)); },
                          [&](const char* p) { return largo == QLatin1String(p); });
    }
    return clasificar([&](const char* p) { return std::strstr(dec, p) != nullptr; },
                      [&](const char* p) { return std::strcmp(dec, p) == 0; });
}

} // namespace

ClaseColumna claseDeColumna(sqlite3_stmt* st, int columna)
{
    return claseDeTipo(sqlite3_column_decltype(st, columna));
}

Variant leerColumna(sqlite3_stmt* st, int columna)
{
    return leerColumna(st, columna, claseDeColumna(st, columna));
}

Variant leerColumna(sqlite3_stmt* st, int columna, ClaseColumna clase)
{
    const int tipo = sqlite3_column_type(st, columna);
    if (tipo == SQLITE_NULL)
        return Variant::null();
    if (clase == ClaseColumna::Fecha && tipo == SQLITE_TEXT) {
        const auto* txt = reinterpret_cast<const char*>(sqlite3_column_text(st, columna));
        const int largo = sqlite3_column_bytes(st, columna);
        const QDateTime f = Fecha::desdeTexto(QLatin1String(txt, largo));
        return f.isValid() ? Variant(f) : Variant(QString::fromUtf8(txt, largo));
    }
    if (clase == ClaseColumna::Booleano && tipo == SQLITE_INTEGER)
        return Variant(sqlite3_column_int64(st, columna) != 0);
    switch (tipo) {
    case SQLITE_INTEGER:
        if (clase == ClaseColumna::Real)
            return Variant(static_cast<double>(sqlite3_column_int64(st, columna)));
        return Variant(static_cast<long long>(sqlite3_column_int64(st, columna)));
    case SQLITE_FLOAT:
        return Variant(sqlite3_column_double(st, columna));
    case SQLITE_BLOB: {
        const auto* datos = static_cast<const char*>(sqlite3_column_blob(st, columna));
        return Variant(QByteArray(datos, sqlite3_column_bytes(st, columna)));
    }
    default: {
        const auto* txt = reinterpret_cast<const char*>(sqlite3_column_text(st, columna));
        return Variant(QString::fromUtf8(txt, sqlite3_column_bytes(st, columna)));
    }
    }
}

void vincularValor(sqlite3_stmt* st, int indice, const Variant& valor)
{
    switch (valor.tipo()) {
    case Variant::Tipo::Empty:
    case Variant::Tipo::Null:
        sqlite3_bind_null(st, indice);
        break;
    case Variant::Tipo::Boolean:
        sqlite3_bind_int64(st, indice, valor.toBool() ? -1 : 0);
        break;
    case Variant::Tipo::Long:
        sqlite3_bind_int64(st, indice, valor.toLong());
        break;
    case Variant::Tipo::Double:
        sqlite3_bind_double(st, indice, valor.toDouble());
        break;
    case Variant::Tipo::Date: {
        const QByteArray t = Fecha::aTexto(valor.toDate()).toUtf8();
        sqlite3_bind_text(st, indice, t.constData(), t.size(), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Tipo::String: {
        const QByteArray t = valor.toString().toUtf8();
        sqlite3_bind_text(st, indice, t.constData(), t.size(), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Tipo::Blob: {
        const QByteArray b = valor.toBlob();
        sqlite3_bind_blob(st, indice, b.constData(), b.size(), SQLITE_TRANSIENT);
        break;
    }
    }
}

namespace {

// Gives a plain file (one that lost its key, or the template) the installation's key. The keyed
// copy is written beside it, checked, and put in its place in one rename. The file is held
// exclusively from before the copy until after the rename: no other program writes to it in
// between, and a file that another program holds is left as it is.
void cifrarEnSuLugar(Conexion& c, const QString& ruta, const QString& clave)
{
    sqlite3* db = c.handle();
    c.ejecutarScript("PRAGMA locking_mode=EXCLUSIVE");
    sqlite3_busy_timeout(db, 1000);
    const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, EsperaOcupado);
    if (rc != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ErrorEjecucion(NumError::ArchivoEnUso,
                             "El archivo '" + ruta + "' está en uso por otro programa: no se le puede poner la contraseña.");
    }
    c.ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
    fs::ArchivoTemporal cifrado(ruta + ".cifrando");
    c.copiarA(cifrado.ruta(), clave);
    {
        auto copia = Conexion::abrir(cifrado.ruta(), clave);
        copia->comprobarIntegridad();
    }
    fs::reemplazarArchivo(cifrado.ruta(), ruta);
    c.cerrar();
}

} // namespace

std::shared_ptr<Conexion> Conexion::abrir(const QString& ruta, const QString& clave)
{
    return abrir(ruta, clave, Opciones{});
}

std::shared_ptr<Conexion> Conexion::abrir(const QString& ruta, const QString& clave, Opciones opciones)
{
    const bool existe = QFileInfo::exists(ruta);
    if (!existe && !opciones.crear)
        throw ErrorEjecucion(NumError::ArchivoBaseNoEncontrado, "No se encontró el archivo '" + ruta + "'.");
    // The engine would open a read-only file for reading only: it would fail at its first write
    // and leave journal files that nobody can remove. It is refused before the engine sees it.
    if (existe && esSoloLectura(ruta))
        rechazarSoloLectura(ruta);
    const bool sinCifrar = existe && QFileInfo(ruta).size() > 0 && esArchivoSinCifrar(ruta);

    std::shared_ptr<Conexion> c(new Conexion());
    c->m_ruta = ruta;
    const int flags = SQLITE_OPEN_READWRITE | (opciones.crear ? SQLITE_OPEN_CREATE : 0);
    const QByteArray r = ruta.toUtf8();
    int rc = sqlite3_open_v2(r.constData(), &c->m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = c->m_db ? QString::fromUtf8(sqlite3_errmsg(c->m_db)) : QString();
        c->cerrar();
        throw ErrorEjecucion(NumError::ArchivoBaseNoEncontrado, "No se pudo abrir '" + ruta + "': " + msg);
    }
    if (sqlite3_db_readonly(c->m_db, "main") == 1) {
        c->cerrar();
        rechazarSoloLectura(ruta);
    }
    sqlite3_extended_result_codes(c->m_db, 0);
    sqlite3_busy_timeout(c->m_db, EsperaOcupado);
    if (!sinCifrar)
        aplicarClave(c->m_db, clave);

    // Reading the schema is the first access that needs the key: a wrong key fails here.
    rc = sqlite3_exec(c->m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const int numero = (rc == SQLITE_NOTADB) ? NumError::ClaveNoValida
                           : (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) ? NumError::ArchivoEnUso
                                                                        : numeroErrorSqlite(rc, sqlite3_errmsg(c->m_db), {});
        c->cerrar();
        if (numero == NumError::ClaveNoValida)
            throw ErrorEjecucion(numero, "No se pudo abrir '" + ruta
                                             + "': la contraseña no es válida, o el archivo está dañado o no es una base de datos.");
        if (numero == NumError::ArchivoEnUso)
            throw ErrorEjecucion(numero, "El archivo '" + ruta + "' está en uso por otro programa.");
        throw ErrorEjecucion(numero, "No se pudo abrir '" + ruta + "'.");
    }
    if (opciones.comprobar) {
        try {
            opciones.comprobar(*c);
        } catch (...) {
            c->cerrar();
            throw;
        }
    }

    if (sinCifrar && !clave.isEmpty()) {
        cifrarEnSuLugar(*c, ruta, clave);
        return abrir(ruta, clave, opciones);
    }

    if (opciones.exclusiva)
        c->ejecutarScript("PRAGMA locking_mode=EXCLUSIVE");
    c->ejecutarScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL");
    if (opciones.exclusiva) {
        // Take the lock now, so that a file held by another program is refused at the opening.
        rc = sqlite3_exec(c->m_db, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            c->cerrar();
            throw ErrorEjecucion(NumError::ArchivoEnUso, "El archivo '" + ruta + "' está en uso.");
        }
    }
    return c;
}

void Conexion::comprobarIntegridad()
{
    const QString resultado = valorEscalar("PRAGMA integrity_check").toString();
    if (resultado.compare("ok", Qt::CaseInsensitive) != 0)
        throw ErrorEjecucion(NumError::ErrorDisco, "El archivo '" + m_ruta + "' no está íntegro: " + resultado);
}

Conexion::~Conexion()
{
    cerrar();
}

void Conexion::cerrar()
{
    for (sqlite3_stmt* st : std::as_const(m_cache))
        sqlite3_finalize(st);
    m_cache.clear();
    m_metadatos.clear();
    m_clavesTabla.clear();
    // Closing undoes an action still open; nobody is left to be told.
    m_acciones = 0;
    m_avisosAccion.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Conexion::comprobarAbierta() const
{
    if (!m_db)
        throw ErrorEjecucion(NumError::ObjetoInvalido, "El objeto no es válido o ya no está establecido.");
}

void Conexion::comprobarAccionViva() const
{
    if (m_acciones > 0 && sqlite3_get_autocommit(m_db))
        throw ErrorEjecucion(NumError::AccionPerdida,
                             "La operación se deshizo por un fallo anterior; no se guardó ninguno de sus cambios.");
}

void Conexion::empezarAccion()
{
    comprobarAbierta();
    comprobarAccionViva();
    const QByteArray sql = "SAVEPOINT accion" + QByteArray::number(m_acciones + 1);
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fallar(rc, QString::fromUtf8(sql));
    ++m_acciones;
}

void Conexion::confirmarAccion()
{
    comprobarAbierta();
    if (m_acciones == 0)
        return;
    if (sqlite3_get_autocommit(m_db)) {
        // The engine rolled the whole transaction back under us: nothing of it was kept.
        terminarAccion(false);
        throw ErrorEjecucion(NumError::AccionPerdida,
                             "La operación se deshizo por un fallo anterior; no se guardó ninguno de sus cambios.");
    }
    const QByteArray sql = "RELEASE accion" + QByteArray::number(m_acciones);
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // A commit that fails (disk full, I/O) leaves the action open: undo it whole.
        const QString mensaje = QString::fromUtf8(sqlite3_errmsg(m_db));
        deshacerAccion();
        throw ErrorEjecucion(numeroErrorSqlite(rc, mensaje, QString::fromUtf8(sql)), mensaje);
    }
    terminarAccion(true);
}

void Conexion::deshacerAccion()
{
    if (m_acciones == 0)
        return;
    if (m_db && !sqlite3_get_autocommit(m_db)) {
        const QByteArray n = QByteArray::number(m_acciones);
        const QByteArray sql = "ROLLBACK TO accion" + n + "; RELEASE accion" + n;
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK && m_acciones == 1)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    terminarAccion(false);
}

void Conexion::terminarAccion(bool confirmada)
{
    --m_acciones;
    if (m_acciones > 0)
        return;
    // The transaction may be gone while nested scopes are still unwinding: they find nothing open.
    auto avisos = std::move(m_avisosAccion);
    m_avisosAccion.clear();
    for (auto& aviso : avisos)
        aviso(confirmada);
}

void Conexion::alTerminarAccion(std::function<void(bool)> aviso)
{
    m_avisosAccion.push_back(std::move(aviso));
}

void Conexion::fallar(int codigo, const QString& sql) const
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(m_db));
    throw ErrorEjecucion(numeroErrorSqlite(codigo, msg, sql), msg, sql.left(200));
}

sqlite3_stmt* Conexion::preparar(const QString& sql)
{
    comprobarAbierta();
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        sqlite3_stmt* st = it.value();
        m_cache.erase(it); // taken out while in use, so a nested use of the same text prepares its own
        return st;
    }
    sqlite3_stmt* st = nullptr;
    const QByteArray texto = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, texto.constData(), texto.size(), &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        fallar(rc, sql);
    }
    return st;
}

void Conexion::liberar(sqlite3_stmt* st, bool enCache, const QString& sql)
{
    if (!st)
        return;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (!enCache || !m_db || m_cache.contains(sql) || m_cache.size() >= TamanoCache) {
        m_metadatos.remove(st);
        sqlite3_finalize(st);
        return;
    }
    m_cache.insert(sql, st);
}

void Conexion::vincular(sqlite3_stmt* st, const Parametros& parametros)
{
    const int esperados = sqlite3_bind_parameter_count(st);
    if (static_cast<int>(parametros.size()) != esperados)
        throw ErrorEjecucion(NumError::PocosParametros,
                             QString("Se esperaban %1 parámetros y se pasaron %2.").arg(esperados).arg(parametros.size()));
    for (int i = 0; i < esperados; ++i)
        vincularValor(st, i + 1, parametros[static_cast<size_t>(i)]);
}

template <typename F>
void Conexion::conSentencia(const QString& sql, const Parametros& parametros, F&& pasos)
{
    sqlite3_stmt* st = preparar(sql);
    if (m_acciones > 0 && sqlite3_get_autocommit(m_db)) {
        liberar(st, true, sql);
        comprobarAccionViva();
    }
    try {
        vincular(st, parametros);
        const int rc = pasos(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            sqlite3_reset(st);
            fallar(rc, sql);
        }
    } catch (...) {
        liberar(st, false, sql);
        throw;
    }
    // Schema statements change what we know of the tables and are not worth keeping.
    const bool esquema = empiezaCon(sql, "CREATE") || empiezaCon(sql, "DROP") || empiezaCon(sql, "ALTER");
    if (esquema)
        m_clavesTabla.clear();
    liberar(st, !esquema, sql);
}

int Conexion::ejecutar(const QString& sql, const Parametros& parametros)
{
    conSentencia(sql, parametros, [](sqlite3_stmt* st) {
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        return rc;
    });
    return sqlite3_changes(m_db);
}

void Conexion::ejecutarScript(const QString& sql)
{
    comprobarAbierta();
    comprobarAccionViva();
    char* error = nullptr;
    const QByteArray texto = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, texto.constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString msg = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        throw ErrorEjecucion(numeroErrorSqlite(rc, msg, sql), msg);
    }
    m_clavesTabla.clear();
}

struct Conexion::Metadatos {
    std::vector<Columna> columnas;
    std::vector<ClaseColumna> clases;
    // The first column's name as the engine holds it: a statement prepared again (after a change
    // of the schema) holds its names elsewhere, so a different address means read them again.
    const char* marca = nullptr;
};

std::shared_ptr<const Conexion::Metadatos> Conexion::metadatos(sqlite3_stmt* st)
{
    const int n = sqlite3_column_count(st);
    const char* marca = n > 0 ? sqlite3_column_name(st, 0) : nullptr;
    const auto it = m_metadatos.constFind(st);
    if (it != m_metadatos.constEnd() && it.value()->columnas.size() == static_cast<size_t>(n) && it.value()->marca == marca)
        return it.value();
    auto m = std::make_shared<Metadatos>();
    m->marca = marca;
    m->columnas.reserve(static_cast<size_t>(n));
    m->clases.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* declarado = sqlite3_column_decltype(st, i);
        m->clases.push_back(claseDeTipo(declarado));
        Columna c;
        c.nombre = QString::fromUtf8(sqlite3_column_name(st, i));
        c.tipoDeclarado = tipoNormalizado(declarado);
        if (const char* t = sqlite3_column_table_name(st, i))
            c.tabla = QString::fromUtf8(t);
        if (const char* o = sqlite3_column_origin_name(st, i))
            c.columnaOrigen = QString::fromUtf8(o);
        m->columnas.push_back(std::move(c));
    }
    m_metadatos.insert(st, m);
    return m;
}

Resultado Conexion::consultar(const QString& sql, const Parametros& parametros)
{
    Resultado r;
    conSentencia(sql, parametros, [this, &r](sqlite3_stmt* st) {
        // The first step comes first: it is where the engine prepares the statement again if
        // the schema changed, and the columns are read after it.
        int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return rc;
        const std::shared_ptr<const Metadatos> meta = metadatos(st);
        r.columnas = meta->columnas;
        const size_t n = meta->clases.size();
        while (rc == SQLITE_ROW) {
            std::vector<Variant> fila;
            fila.reserve(n);
            for (size_t i = 0; i < n; ++i)
                fila.push_back(leerColumna(st, static_cast<int>(i), meta->clases[i]));
            r.filas.push_back(std::move(fila));
            rc = sqlite3_step(st);
        }
        return rc;
    });
    return r;
}

Variant Conexion::valorEscalar(const QString& sql, const Parametros& parametros)
{
    Variant v = Variant::null();
    conSentencia(sql, parametros, [&v](sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            v = leerColumna(st, 0);
        return rc;
    });
    return v;
}

int64_t Conexion::ultimoIdInsertado() const
{
    comprobarAbierta();
    return sqlite3_last_insert_rowid(m_db);
}

bool Conexion::existeTabla(const QString& tabla)
{
    const Variant v = valorEscalar("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE",
                                   {tabla});
    return v.toLong() > 0;
}

QStringList Conexion::columnasClave(const QString& tabla)
{
    const QString clave = tabla.toLower();
    auto it = m_clavesTabla.constFind(clave);
    if (it != m_clavesTabla.constEnd())
        return it.value();
    const Resultado r = consultar("PRAGMA table_info(" + citarIdentificador(tabla) + ")");
    std::vector<std::pair<int64_t, QString>> pk;
    for (const auto& fila : r.filas) {
        const int64_t orden = fila[5].toLong();
        if (orden > 0)
            pk.emplace_back(orden, fila[1].toString());
    }
    std::sort(pk.begin(), pk.end());
    QStringList lista;
    for (const auto& p : pk)
        lista << p.second;
    m_clavesTabla.insert(clave, lista);
    return lista;
}

bool Conexion::tieneAutoIncremento(const QString& tabla)
{
    const Variant sql = valorEscalar("SELECT sql FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE", {tabla});
    return sql.toString().contains("AUTOINCREMENT", Qt::CaseInsensitive);
}

void Conexion::cambiarClave(const QString& nueva)
{
    comprobarAbierta();
    const QByteArray k = nueva.toUtf8();
    const int rc = sqlite3_rekey(m_db, k.constData(), k.size());
    if (rc != SQLITE_OK)
        fallar(rc, "PRAGMA rekey");
}

void Conexion::copiarA(const QString& destino, const QString& clave)
{
    comprobarAbierta();
    // sqlcipher_export copies schema and rows into an attached database with its own key;
    // the file name and key are bound, never written into the statement.
    {
        // The copy starts as an empty file: the connection may not create files itself.
        QFile vacio(destino);
        if (!vacio.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErrorEjecucion(NumError::ErrorDisco, "No se pudo crear '" + destino + "'.");
    }
    ejecutar("ATTACH DATABASE ? AS copia KEY ?", {destino, clave});
    try {
        valorEscalar("SELECT sqlcipher_export('copia')");
        ejecutar("DETACH DATABASE copia");
    } catch (...) {
        try {
            ejecutar("DETACH DATABASE copia");
        } catch (...) {
        }
        QFile::remove(destino);
        throw;
    }
}

} // namespace db
