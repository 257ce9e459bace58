// Small file-system tasks of the program: folders, the newest matching file of a folder, and
// deleting and moving single files.
#pragma once

#include <QFileInfo>
#include <QString>
#include <optional>

namespace basFunciones {

// Creates the folder (only its last level: the parent must exist) when it does not exist.
void CrearFolderSiNoExiste(const QString& ruta);

// The part of the path before its last separator ("\" or "/"); "" for an empty path. A path
// without a separator is an invalid argument for the central handler, and gives "".
QString ObtenerFolderDeRuta(const QString& ruta);

// The most recently modified file of the folder (not its subfolders) whose name matches the
// regular expression (case counts, anywhere in the name unless anchored). Among equal times the
// first in name order wins. Nothing when none matches or the folder cannot be read.
std::optional<QFileInfo> ObtenerArchivoMasRecienteEnFolder(const QString& carpeta, const QString& patron);

// Deletes the file, also when it is read-only; a missing file is no error. While the file
// cannot be deleted the user is told so and it is tried again, a bounded number of times; then
// the failure goes to the central handler. True when the file is gone.
bool EliminarArchivo(const QString& ruta);
// How many times the user is told that the file is in use before the failure is reported.
constexpr int kIntentosEliminar = 3;

// Moves or renames the file in one operation of the file system. Reports nothing: on failure
// (missing source, existing target, file in use) both files stay as they were and the result
// is false.
bool MoverArchivo(const QString& origen, const QString& destino);

} // namespace basFunciones
