// The external copy of a farm file: whether a copy is due, a consistent copy of the open farm
// file to a place the user chose, and the restore of such a copy. Copies are first written
// beside their destination under a temporary name, flushed, checked, and only then put in its
// place in one rename: neither a failed copy nor a crash leaves a half-written file under the
// destination's name, and the file there is never deleted first.
#pragma once

#include "platform/fs/ArchivosTemporales.h"

#include <QDateTime>
#include <QString>

namespace CopiaExterna {

// The farm parameter that holds the date ("yyyy-MM-dd") of the last external copy.
inline constexpr const char* ParametroFecha = "FechaUltimaCopiaExterna";

// Calendar-month boundaries between two dates (months of the later minus months of the
// earlier; days ignored).
int limitesDeMes(const QDate& desde, const QDate& hasta);

// Whether an external copy is due at `ahora`: no date recorded (the parameter row is added,
// with no value, when missing), a value that is not a date, or more than one month boundary
// since the recorded date. `dias` receives the days since the last copy, or 0 when there is
// no usable date; it is left alone when no copy is due. Failures go to the central handler
// under "EsTiempoCopia".
bool EsTiempoCopia(short& dias, const QDateTime& ahora);

// Writes a copy of the farm file `origen` to `destino`, replacing a file there. When `origen`
// is the open farm file, the copy is taken through its open connection with the engine's
// online backup, so it is consistent while the file is in use. The copy keeps the farm-file
// password. Raises on failure, leaving `destino` as it was; copying a file onto itself fails.
void copiarFinca(const QString& origen, const QString& destino);

// Copies `origen` to a temporary file beside `destino` and checks that the copy is a farm file
// that opens with the farm-file password and is whole. Returns the temporary file, removed
// when it goes unless it was put in place; raises (removing the copy) on failure.
fs::ArchivoTemporal prepararRestauracion(const QString& origen, const QString& destino);
// Puts a checked copy in the place of `destino` in one step. Raises on failure, leaving
// `destino` as it was.
void colocarCopia(const QString& copia, const QString& destino);

// Whether two paths name the same existing file (links and "." / ".." resolved).
bool mismoArchivo(const QString& a, const QString& b);

} // namespace CopiaExterna
