// What the event records share when they write: the statements of one save or deletion run as one
// user action under the step helper, so that they land whole or not at all.
#pragma once

#include <QString>
#include <functional>

namespace RegistroEvento {

// Runs `escribir` as the single step of the procedure inside one user action; `escribir` answers
// whether the farm file accepted every statement. True when it did and the action was kept. A
// failure goes to the central handler under the procedure's and object's names; leave undoes
// everything the action wrote.
bool escribir(const QString& procedimiento, const QString& objeto, const std::function<bool()>& escribir);

} // namespace RegistroEvento
