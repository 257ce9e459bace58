// A statement prepared once on the farm file and run for row after row: the bulk road of the
// reference farm, with values bound the way the program's binding layer stores them (dates in
// the canonical text form, yes/no as -1 or 0, an empty text as an empty text).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace granja {

class Sentencia {
public:
    Sentencia(sqlite3* db, const QString& sql);
    ~Sentencia();
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    Sentencia& entero(int64_t v);
    Sentencia& real(double v);
    Sentencia& logico(bool v);
    Sentencia& texto(const QString& v);
    Sentencia& texto(const QByteArray& utf8);
    // A Julian day as a date with no time of day; 0 is no date.
    Sentencia& fecha(int dia);
    Sentencia& nulo();
    // The stamps of creation and change, both the moment of the writing.
    Sentencia& sellos(const QByteArray& ahora) { return texto(ahora).texto(ahora); }
    // Runs it with the values bound so far and makes it ready for the next row. Raises the
    // engine's error as the program's run-time error.
    void ejecutar();
    int64_t ultimoId() const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
    QString m_sql;
    int m_indice = 0;
};

// The canonical text of a day, "yyyy-MM-dd 00:00:00".
QByteArray textoDia(int dia);

} // namespace granja
