// What the benchmarks share: a temporary folder, a raw SQLCipher handle opened as the farm
// files are, a reporter that keeps each benchmark's time so that the ratio of our layer to the
// raw calls can be printed after the run, and the run itself.
#pragma once

#define SQLITE_HAS_CODEC 1
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <string>

namespace banco {

inline QTemporaryDir& carpeta()
{
    static QTemporaryDir d;
    return d;
}

// A raw handle with the key (none for a plain file) and the pragmas the farm-file engine uses.
inline sqlite3* abrirCrudo(const QString& ruta, const QString& clave)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const QByteArray k = clave.toUtf8();
    if (!k.isEmpty())
        sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;", nullptr, nullptr, nullptr);
    return db;
}

// A text column of a raw statement's row as the program holds it.
inline QString textoColumna(sqlite3_stmt* st, int col)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(st, col)) : QString();
}

// The day of a date column in the farm file's canonical text; invalid for a null.
inline QDate diaColumna(sqlite3_stmt* st, int col)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    if (!t)
        return QDate();
    int y = 0, m = 0, d = 0;
    std::sscanf(t, "%d-%d-%d", &y, &m, &d);
    return QDate(y, m, d);
}

class InformeConTiempos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            m_tiempos[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    // Prints "ours / raw" for two benchmarks by name; nothing when either did not run.
    void imprimirRazon(const std::string& etiqueta, const std::string& nuestro, const std::string& crudo) const
    {
        const auto a = m_tiempos.find(nuestro), b = m_tiempos.find(crudo);
        if (a != m_tiempos.end() && b != m_tiempos.end() && b->second > 0)
            std::printf("%-40s %.2fx  (%.1f ms / %.1f ms)\n", etiqueta.c_str(), a->second / b->second, a->second, b->second);
    }

private:
    std::map<std::string, double> m_tiempos;
};

// Runs the benchmarks the command line selects, on the farm its options name (see
// FincaBanco.h), with a GUI application that shows nothing and scripted questions; then prints
// the ratios through `razones`.
int correr(int argc, char** argv, const std::function<void(const InformeConTiempos&)>& razones);

} // namespace banco
