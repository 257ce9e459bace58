// What makes a file a farm file, checked in one place for every opening of one (the program's
// farm, a second farm beside it, a compaction, a key change, a restored copy): the file opens
// with the farm-file password (or has none) and holds the tables every farm file has. Anything
// else is refused, before anything is written to it, with a description that names the file
// and the reason; the file stays as it was.
#pragma once

#include "platform/db/Conexion.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace ArchivoFinca {

// The engine's number for a database of a format it does not know.
inline constexpr int FormatoNoReconocido = 3343;

// The tables of the template that every farm file holds.
const QStringList& tablasEsenciales();

// Opens `ruta` as a farm file with `clave` (see `db::Conexion::abrir`). Refuses an empty file
// or one without the farm tables (3343), a read-only file (3027), a wrong password or a
// damaged file (3031), a file held by another program (3356); 3024 when it is missing.
std::shared_ptr<db::Conexion> abrir(const QString& ruta, const QString& clave, db::Conexion::Opciones opciones = {});

// Whether an error of `abrir` is a refusal of the file itself (the numbers above but 3024).
bool esRechazo(int numero);

} // namespace ArchivoFinca
