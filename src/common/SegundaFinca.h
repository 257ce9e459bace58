// Opening a second farm file beside the open one, for the code that copies data into it.
#pragma once

#include <QString>
#include <memory>

namespace db {
class BaseDatosDAO;
}

namespace basFunciones {

// Opens the farm file shared, for reading and writing, with the farm-file password. The caller
// owns and closes the result; the open farm file is not touched. Gives nothing, without a
// message, when the file is missing (3024), held elsewhere (3356) or does not accept the
// password (3031). A file that is not a farm file (3343: empty, or without the farm tables; the
// same check as the program's own farm file) and any other failure go to the central handler;
// the result is then nothing unless a retry succeeds. A file that cannot be opened is left as
// it was.
std::shared_ptr<db::BaseDatosDAO> AbrirBaseDatos(const QString& ruta);

} // namespace basFunciones
