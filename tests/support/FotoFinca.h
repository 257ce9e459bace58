// What a farm file holds, table by table, to tell whether an action that was undone left the
// file exactly as it was. The error log (and its counter) is left out: it keeps the failures of
// undone actions.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace db {
class Conexion;
}

using FotoFinca = std::map<QString, QStringList>;

// Every row of every table (the engine's own sequence table included), each row as one text,
// sorted within its table.
FotoFinca fotoFinca(db::Conexion& conexion);
// The tables whose rows differ, with the rows only one side holds; empty when none differ.
std::string diferencias(const FotoFinca& antes, const FotoFinca& despues);
