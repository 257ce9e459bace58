// One open farm file: a SQLCipher database handle with the program's conventions (WAL, foreign
// keys, canonical dates, bound parameters only, cached prepared statements) and SQLite's
// failures turned into the engine error numbers the rest of the program tests.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

using Parametros = std::vector<Variant>;

// What a result column is: its name as selected, its declared type, and the base table and
// column it comes from (empty for expressions).
struct Columna {
    QString nombre;
    QString tipoDeclarado;
    QString tabla;
    QString columnaOrigen;
};

struct Resultado {
    std::vector<Columna> columnas;
    std::vector<std::vector<Variant>> filas;
};

class Conexion {
public:
    struct Opciones {
        bool crear = false;      // create the file when it does not exist
        bool exclusiva = false;  // no other connection may open the file while this one is open
        // Runs on the opened file before anything is written to it (the key was accepted): what
        // it raises refuses the file, which is closed as it was.
        std::function<void(Conexion&)> comprobar = nullptr;
    };

    // Opens a farm file with its key (empty: an unencrypted file). An unencrypted file opened
    // with a key is encrypted with it first, only while no other program holds it. Raises 3024
    // when the file is missing, 3027 when it is read-only, 3031 when the key does not open it,
    // 3356 when it is held elsewhere; a refused file is left as it was.
    static std::shared_ptr<Conexion> abrir(const QString& ruta, const QString& clave, Opciones opciones);
    static std::shared_ptr<Conexion> abrir(const QString& ruta, const QString& clave);

    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    void cerrar();
    bool abierta() const { return m_db != nullptr; }
    const QString& ruta() const { return m_ruta; }

    // Runs one statement with bound parameters; returns the number of rows it changed.
    int ejecutar(const QString& sql, const Parametros& parametros = {});
    // Runs a script of several statements without parameters (schema files).
    void ejecutarScript(const QString& sql);
    // Runs a query and reads its whole result.
    Resultado consultar(const QString& sql, const Parametros& parametros = {});
    // First column of the first row, or Null when there is none.
    Variant valorEscalar(const QString& sql, const Parametros& parametros = {});
    int64_t ultimoIdInsertado() const;

    bool existeTabla(const QString& tabla);
    // Primary-key columns of a table in key order; empty when the table has none.
    QStringList columnasClave(const QString& tabla);
    bool tieneAutoIncremento(const QString& tabla);

    // Changes the key of an encrypted file to another non-empty key. Removing or adding the
    // encryption goes through `copiarA` into a new file instead: the engine cannot re-key
    // between an encrypted and a plain file in place.
    void cambiarClave(const QString& nueva);
    // Writes a consistent copy of the open database to another file with the given key.
    void copiarA(const QString& destino, const QString& clave);
    // Checks every page and index of the file; raises 3043 with what the engine found.
    void comprobarIntegridad();

    // User actions: each one is a savepoint, nested ones inside the outer one, so that what one
    // action writes lands whole or not at all. `confirmarAccion` keeps the innermost action's
    // writes (they reach the file when the outermost one is confirmed); `deshacerAccion` undoes
    // them. When the engine itself gave up the transaction (a full disk, an I/O failure), every
    // further statement of the action is refused and confirming it raises, so nothing of the
    // action is written outside it.
    void empezarAccion();
    void confirmarAccion();
    void deshacerAccion();
    int accionesAbiertas() const { return m_acciones; }
    // Runs once when the outermost open action ends, told whether it was confirmed.
    void alTerminarAccion(std::function<void(bool confirmada)> aviso);

    sqlite3* handle() const { return m_db; }

private:
    Conexion() = default;
    sqlite3_stmt* preparar(const QString& sql);
    // Puts a statement back in the cache under its text (or finalizes it).
    void liberar(sqlite3_stmt* st, bool enCache, const QString& sql);
    void vincular(sqlite3_stmt* st, const Parametros& parametros);
    void comprobarAbierta() const;
    // Refuses a statement of an action whose transaction the engine already rolled back.
    void comprobarAccionViva() const;
    void terminarAccion(bool confirmada);
    // Prepares, binds and runs a statement through `pasos` (which steps it and returns the last
    // result code), turning a failure into the engine's error and keeping the prepared form.
    template <typename F>
    void conSentencia(const QString& sql, const Parametros& parametros, F&& pasos);
    [[noreturn]] void fallar(int codigo, const QString& sql) const;

    // What the result columns of a statement are (names, types, origin, how values are read).
    // Read from the engine once per prepared statement: it answers the same until the statement
    // is prepared again, which the engine does by itself after a change of the schema.
    struct Metadatos;
    std::shared_ptr<const Metadatos> metadatos(sqlite3_stmt* st);

    sqlite3* m_db = nullptr;
    QString m_ruta;
    QHash<QString, sqlite3_stmt*> m_cache;
    QHash<sqlite3_stmt*, std::shared_ptr<const Metadatos>> m_metadatos;
    QHash<QString, QStringList> m_clavesTabla;
    int m_acciones = 0;
    std::vector<std::function<void(bool)>> m_avisosAccion;
};

// How a column's stored values are read back, from its declared type.
enum class ClaseColumna { Otra, Fecha, Booleano, Real };
ClaseColumna claseDeColumna(sqlite3_stmt* st, int columna);
// Reads a column of a statement as a Variant, by its declared type.
Variant leerColumna(sqlite3_stmt* st, int columna);
Variant leerColumna(sqlite3_stmt* st, int columna, ClaseColumna clase);
// Binds a Variant as parameter `indice` (1-based).
void vincularValor(sqlite3_stmt* st, int indice, const Variant& valor);
// The engine number and description for an SQLite result code and message.
int numeroErrorSqlite(int codigo, const QString& mensaje, const QString& sql);
// Quotes an identifier for SQL text (identifiers only ever come from the program's own lists).
QString citarIdentificador(const QString& nombre);

} // namespace db
