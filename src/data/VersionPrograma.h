// The program's build number: the revision part of its version, fixed when the build is
// configured. The status bar shows it at start-up and new farm files record it.
#pragma once

#include <QString>

namespace VersionPrograma {

int NumeroConstruccion();
// The number as the decimal text that the status bar shows and the farm file stores.
QString TextoConstruccion();

} // namespace VersionPrograma
