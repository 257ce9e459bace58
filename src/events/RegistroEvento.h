// What the event records share when they write: the statements of one save or deletion run as one
// user action under the step helper, so that they land whole or not at all.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

class CLote;
class IDataBase;

namespace RegistroEvento {

// Runs `escribir` as the single step of the procedure inside one user action; `escribir` answers
// whether the farm file accepted every statement. True when it did and the action was kept. A
// failure goes to the central handler under the procedure's and object's names; retry runs the
// step again, and ignore or leave undo everything the action wrote (the step did not finish).
bool escribir(const QString& procedimiento, const QString& objeto, const std::function<bool()>& escribir);

// Inserts a row, then reads the largest key of the table (named by the calling code) into
// `clave`: inside the user action nothing else writes the table between the two. False, with
// `clave` unchanged, when the insert was refused.
bool insertarYLeerClave(IDataBase& bd, const QString& insercion, const db::Parametros& valores, const QString& tabla,
                        const QString& columnaClave, int32_t& clave);

// The line that refuses a lot's record on a day the lot is not open ("El lote ... está inactivo
// a la fecha yyyy-MM-dd."); empty when it is open or the day is not a date.
QString loteInactivo(const CLote& lote, const QDate& dia);

} // namespace RegistroEvento
