// The save that the band records of the feeding tables share: a row is found by its key; a new
// one is inserted first (the key then being the table's largest), and then the row with that key
// is updated from the record. Insert and update land together or not at all.
#pragma once

#include "platform/db/Conexion.h"

#include <QString>
#include <cstdint>

class IDataBase;

namespace FilaPorClave {

struct Sentencias {
    QString tabla;        // fixed by the caller
    QString columnaClave; // fixed by the caller
    QString insertar;     // INSERT with its values bound from `valoresInsertar`
    db::Parametros valoresInsertar;
    QString actualizar;   // UPDATE ... WHERE <key> = ? with the key bound last
    db::Parametros valoresActualizar;
};

// True when every statement was done and kept; a failure goes to the central handler under the
// procedure's and object's names, and anything but retry leaves the table as it was.
bool guardar(IDataBase& bd, const QString& procedimiento, const QString& objeto, int32_t& clave, const Sentencias& s);

} // namespace FilaPorClave
