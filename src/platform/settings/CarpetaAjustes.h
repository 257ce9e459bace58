// Where the workstation's settings files live: the registry stand-in, the per-application
// settings and, when it is not beside the executable, the installation settings. One per-user
// folder; tests point it at a temporary folder.
#pragma once

#include <QString>

namespace settings {

// The settings folder (created on first use), without a trailing separator.
QString carpetaAjustes();
// Points every settings store at another folder (tests, portable installs).
void establecerCarpetaAjustes(const QString& carpeta);

// The program's product name: the settings application name and part of its registry key.
QString nombreProducto();

} // namespace settings
