// The workstation registry as the program uses it: keys under a root, each holding named text
// or 32-bit integer values. Kept in a per-user INI file ("Registro.ini" in the settings
// folder) with explicit key existence, so that writing under a key that was never created
// writes nothing. The machine root is read-only here: creating or writing under it is refused
// quietly, as for a user without administrator rights. The user's desktop folder of
// "Shell Folders" comes from the system unless a value was stored there.
//
// Keys are opened into handles; every call answers a result code as the registry does
// (0 success), never an exception.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace settings {

// Predefined roots, passed as their handles.
constexpr int HKEY_CURRENT_USER = static_cast<int>(0x80000001u);
constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);

// Value types.
constexpr int REG_SZ = 1;
constexpr int REG_BINARY = 3;
constexpr int REG_DWORD = 4;

// Result codes.
constexpr int ERROR_SUCCESS = 0;
constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_ACCESS_DENIED = 5;
constexpr int ERROR_INVALID_HANDLE = 6;

// A value as stored: its type and data.
struct ValorRegistro {
    int tipo = 0;
    QString texto;       // REG_SZ (may hold zero characters)
    int32_t entero = 0;  // REG_DWORD
    QByteArray bytes;    // REG_BINARY and other types
};

class Registry {
public:
    // Opens an existing key: a handle, or -1 when the key does not exist or the root is unknown.
    static int abrirClave(int raiz, const QString& ruta);
    // Creates the key (and the keys above it) or opens it when it exists. Answers the result
    // code; `handle` receives the key's handle, or -1 on failure.
    static int crearClave(int raiz, const QString& ruta, int* handle = nullptr);
    static void cerrarClave(int handle);
    static bool existeClave(int raiz, const QString& ruta);

    static int escribirTexto(int handle, const QString& nombre, const QString& texto);
    static int escribirEntero(int handle, const QString& nombre, int32_t valor);
    // Any other type with raw data (REG_BINARY, ...).
    static int escribirBytes(int handle, const QString& nombre, int tipo, const QByteArray& datos);
    // Reads a value: ERROR_FILE_NOT_FOUND when it is missing.
    static int leerValor(int handle, const QString& nombre, ValorRegistro& valor);
};

} // namespace settings
