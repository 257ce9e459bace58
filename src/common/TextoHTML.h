// Data texts written into the program's pages: names and values that come from the farm file,
// spreadsheets or the synchronisation are written as character references, so that a name
// holding markup or script shows as text. Markup the program composes is written as it is.
#pragma once

#include <QString>

namespace TextoHTML {

// "&", "<", ">", "'" and '"' as character references; everything else unchanged.
QString escapar(const QString& texto);

} // namespace TextoHTML
