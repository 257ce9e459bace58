// The names of animals transferred into another farm file: whether a name is free there, the
// free name the destination's own animal of that name takes when the incoming animal is the same
// animal (the name followed by as many "@" as it needs, at least one), and the question the
// transfer asks on a clash.
#pragma once

#include <QString>

namespace db {
class Conexion;
}

namespace NombreTransferencia {

// Who the clashing animal is to the transfer.
enum class Pariente {
    Transferido,     // the transferred animal itself
    PadreServicio,   // the sire of one of its services
    OtroPadreCria,   // the other parent of one of its offspring
    Cria,            // one of its offspring
    Antepasado,      // an ancestor through sire or dam
};

// True when no animal of the farm file bears the name (blanks around it aside, letter case
// ignored). Failures reach the caller.
bool Libre(db::Conexion& finca, const QString& nombre);
// The name with "@" appended once, or as many times as needed for no animal to bear it.
QString NombreLibre(db::Conexion& finca, const QString& nombre);

// The question shown on a clash. `otro` is the served female (sire of a service), the offspring
// (other parent) or the transferred animal (offspring); `transferido` is the transferred animal
// (other parent of an offspring).
QString Pregunta(Pariente pariente, const QString& nombre, const QString& otro = QString(),
                 const QString& transferido = QString());

} // namespace NombreTransferencia
