// Where the program keeps its files, as a desktop program does. The program's static files
// (styles, scripts, the home page, the template farm file) are installed read-only and never
// written. The program folder, where pages link those files and where the program writes its
// pages and crash log, is a per-user folder under the user's data folder, seeded from the
// installed files on first use and refreshed when an installed file is newer.
#pragma once

#include <QString>

namespace fs {

class AppPaths {
public:
    // The installed static files: the data folder that `cmake --install` gives them beside
    // the executable's folder (the build lays them out alike).
    static QString carpetaRecursos();
    // The program folder, without a trailing separator.
    static QString carpetaPrograma();
    // A file in the program folder.
    static QString enCarpetaPrograma(const QString& nombre);
    // The template farm file "pFinca.bkp".
    static QString plantillaFinca();
    // The per-user data folder (the program folder, automatic backups, keys).
    static QString carpetaDatosUsuario();
    // The folder of automatic copies made before each opening of a farm file.
    static QString carpetaBackup();

    // Tests point the folders elsewhere; a program folder set here is used as it is, without
    // seeding. An empty text returns to the usual folder.
    static void establecerCarpetaPrograma(const QString& carpeta);
    static void establecerCarpetaDatosUsuario(const QString& carpeta);
    static void establecerCarpetaRecursos(const QString& carpeta);
};

} // namespace fs
