// The farm record as the farm window reads and writes it: the rows of `DatosFinca` (one per
// control of the window, keyed by the control's name) in the table's order, the removal of a
// row whose key names no control, the save of the window's values, and the check of the
// coordinates. The web passwords (`txtPassword`, `txtPwdTecnico`) are read back clear and
// stored in their protected form.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace RegistroFinca {

// The keys that hold a web password.
bool esClaveWeb(const QString& control);

// Every row (`Control`, `Valor`) in the table's order; a password comes back clear.
std::vector<std::pair<QString, Variant>> leer();

// Removes the rows of a key (deletion records first), as one action. Failures go to the central
// error handler under "Form_Load" with step 6.
void eliminarClave(const QString& control);

struct ResultadoGuardar {
    bool guardado = false;
    // A password was typed but the installation has no key to protect it: its row stayed.
    bool claveSinProteger = false;
};

// Writes the window's values over the rows, in the table's order, as one action: a key with a
// value gets it and a new `Modificado`; a key whose value is absent (std::nullopt) keeps its row
// unchanged; a key that `valores` does not hold at all names no control of the window and fails
// with 3265, which the central error handler decides on (under "cmdAplicar_Click"). Nothing is
// inserted or deleted.
ResultadoGuardar guardar(const QHash<QString, std::optional<QString>>& valores);

// The messages of the coordinate check: a latitude or longitude that is not empty must be a
// number (decimal point ".") from -180 to 180; latitude first. Empty when both pass.
QStringList mensajesCoordenadas(const QString& latitud, const QString& longitud);

} // namespace RegistroFinca
