// Files on disk for the tests of opening, copying and replacing farm files: what a file is (its
// bytes, its mode bits, the journal and temporary files beside it), to check that it was left
// exactly as it was; and the files that are not farm files.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

inline void escribirArchivo(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
}

// A database of another program, plain, written by the engine alone in the given journal mode
// ("DELETE" or "WAL").
inline void baseAjena(const QString& ruta, const char* modoDiario = "DELETE")
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
    const QByteArray sql = QByteArray("PRAGMA journal_mode=") + modoDiario
                           + "; CREATE TABLE Clientes (ID INTEGER PRIMARY KEY, Nombre TEXT); INSERT INTO Clientes (Nombre) VALUES ('Ana');";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

inline QByteArray bytesDe(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

// The permission bits (for example 0640), or -1 when the file does not exist.
inline int modoDe(const QString& ruta)
{
    struct stat s {};
    return ::stat(QFile::encodeName(ruta).constData(), &s) == 0 ? static_cast<int>(s.st_mode & 07777) : -1;
}

// The other files in the folder whose name starts with the file's name (journals, copies in
// the making).
inline QStringList archivosAlLado(const QString& ruta)
{
    const QFileInfo info(ruta);
    QStringList otros = QDir(info.absolutePath())
                            .entryList({info.fileName() + "*", "." + info.fileName() + "*"}, QDir::Files | QDir::Hidden);
    otros.removeAll(info.fileName());
    return otros;
}
