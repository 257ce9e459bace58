// Where the program keeps its files. The program folder holds the resources that pages link
// (styles, js, res), the template farm file and the pages the program writes; it is the
// executable's folder when that folder is writable and holds the resources, otherwise a
// per-user folder seeded from the installed resources on first use.
#pragma once

#include <QString>

namespace fs {

class AppPaths {
public:
    // The program folder, without a trailing separator.
    static QString carpetaPrograma();
    // A file in the program folder.
    static QString enCarpetaPrograma(const QString& nombre);
    // The template farm file "pFinca.bkp".
    static QString plantillaFinca();
    // The per-user data folder (automatic backups, keys).
    static QString carpetaDatosUsuario();
    // The folder of automatic copies made before each opening of a farm file.
    static QString carpetaBackup();

    // Tests (and the installation settings) point the program folder elsewhere.
    static void establecerCarpetaPrograma(const QString& carpeta);
    static void establecerCarpetaDatosUsuario(const QString& carpeta);
};

} // namespace fs
