// Two farm files compared row by row, leaving out what differs between any two writings of the
// same facts: the stamps of creation and change and the GUIDs.
#pragma once

#include <QString>
#include <string>

namespace db {
class Conexion;
}

// The rows that only one of the files holds, by table; empty when both hold the same rows.
std::string filasDistintas(db::Conexion& a, db::Conexion& b);
// The rows of one table in the compared form, sorted.
QStringList filasComparables(db::Conexion& c, const QString& tabla);
