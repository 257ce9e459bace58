// Registry access as the rest of the program uses it: creating keys, writing and reading
// typed values (text and 32-bit integer), and finding the user's desktop folder. A key that
// cannot be opened, created, read or written is silent: it only shows as an empty read.
#pragma once

#include "platform/core/Variant.h"
#include "platform/settings/Registry.h"

#include <QString>

namespace RegTool {

using settings::HKEY_CURRENT_USER;
using settings::HKEY_LOCAL_MACHINE;
using settings::REG_DWORD;
using settings::REG_SZ;

// Writes a value under an existing key; under a missing key nothing is written.
void SetKeyValue(int raiz, const QString& ruta, const QString& nombre, const Variant& valor, int tipo);
// A text (cut at its first zero character), a 32-bit integer, or Empty when the key or the
// value is missing or of another type.
Variant QueryKeyValue(int raiz, const QString& ruta, const QString& nombre);
// Creates the key, or opens it when it exists, and closes it at once.
void CreateNewKey(int raiz, const QString& ruta);
// Type 1 writes text, type 4 a 32-bit integer; other types write nothing and answer 0.
int SetValueEx(int hKey, const QString& nombre, int tipo, const Variant& valor);
// Reads a text or 32-bit integer into `salida`; -1 for another type; the registry's code
// when the value cannot be read (then `salida` is left unchanged).
int ReadTypedValue(int hKey, const QString& nombre, Variant& salida);
// -1 when the key cannot be opened.
int OpenKeyHandle(int raiz, const QString& ruta);
// A text value of at most 255 bytes with its terminating zero; empty text on any failure.
QString ReadKeyText(int hKey, const QString& nombre);
void CloseKeyHandle(int& hKey);
bool IsValidKeyHandle(int hKey);
// The user's desktop folder; empty text when it cannot be read.
QString ObtenerCarpetaEscritorio();

} // namespace RegTool
