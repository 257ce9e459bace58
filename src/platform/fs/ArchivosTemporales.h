// The temporary files this program writes beside the files it replaces (a keyed copy, a
// compacted copy, a backup in the making). Each one is noted, with the process that writes it,
// in a small list in the user's data folder before it is written, and struck off when it has
// been moved into place or removed. A run that dies in between leaves the note: the next run
// knows the file for its own and removes it, and never takes a file it did not note (a user's
// file of the same name) for one of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace fs {

class ArchivoTemporal;

namespace ArchivosTemporales {

// Notes that this process is about to write the temporary file `ruta`.
void anotar(const QString& ruta);
// Strikes `ruta` off the list (it was moved into place or removed).
void olvidar(const QString& ruta);
// Whether `ruta` was noted by a run of the program that has ended without striking it off.
bool esHuerfano(const QString& ruta);
// Whether `ruta` is noted by a process that is still running (this one or another instance).
bool enUso(const QString& ruta);
// Removes the temporary files (with their journal files) noted by runs that have ended.
// Returns those that still exist and could not be removed; they stay on the list.
QStringList limpiarHuerfanos();

} // namespace ArchivosTemporales

// A temporary file of this program in the making: noted when made, removed (with its journal
// files) and struck off when the object goes, unless it was moved away before.
class ArchivoTemporal {
public:
    // What to do with a file already at the name.
    enum class Previo {
        Quitar,    // a leftover of an earlier attempt: removed, unless a running process noted it
        Respetar,  // removed only when a run that has ended noted it; any other file is refused
    };

    // Raises 3204 naming the file when a file at `ruta` may not be removed, 3043 when it
    // cannot be.
    explicit ArchivoTemporal(const QString& ruta, Previo previo = Previo::Quitar);
    ~ArchivoTemporal();
    ArchivoTemporal(ArchivoTemporal&& otro) noexcept;
    ArchivoTemporal(const ArchivoTemporal&) = delete;
    ArchivoTemporal& operator=(const ArchivoTemporal&) = delete;
    ArchivoTemporal& operator=(ArchivoTemporal&&) = delete;

    const QString& ruta() const { return m_ruta; }
    // Removes the file now (a retry starts again from nothing); it stays noted.
    void quitar();

private:
    QString m_ruta;
};

// Removes a database file's journal companions ("-wal", "-shm", "-journal").
void quitarDiarios(const QString& ruta);

} // namespace fs
