// The program-wide connections to the open farm file and the installation values that every
// layer reads. `gBaseDatos` (the DAO side) and `gConexionADO` (the ADO side) are opened and
// closed together; their absence means that no farm file is open.
#pragma once

#include "platform/db/BaseDatosDAO.h"

#include <QString>
#include <memory>

extern std::shared_ptr<db::BaseDatosDAO> gBaseDatos;
extern std::shared_ptr<db::ConexionADO> gConexionADO;
// The farm-file password, an installation setting: never shown or logged.
extern QString gClaveBaseDatos;
// 1 = fattening farm worked by lots; any other value = breeding farm worked by animals.
extern int gModoFinca;
// 2 = tablet, 1 = computer.
extern int gTipoDispositivo;

namespace ConexionFinca {

// Opens both connections on a farm file with the installation's password, protecting a file
// that has none, and drops the shared farm record and parameters so that they are read from
// the new file. A file that is not a farm file is refused untouched (see `ArchivoFinca`);
// raises 3024 missing, 3027 read-only, 3031 wrong password or damaged, 3343 not a farm file,
// 3356 in use.
void abrir(const QString& ruta);
// Closes both connections; nothing happens when none is open.
void cerrar();
bool abierta();

} // namespace ConexionFinca
