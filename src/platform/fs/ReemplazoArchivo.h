// Putting a new file in the place of an old one so that a crash at any moment leaves, under the
// old file's name, either the old file or the new one, whole. The new file is written beside
// the old one (same folder: the final move is one rename), flushed to disk, checked by the
// caller, and moved in with one rename; then the folder is flushed, so that the move itself
// survives a power cut. The old file is never deleted first.
#pragma once

#include <QFileDevice>
#include <QString>
#include <functional>

namespace fs {

// The moments of a replacement, in order.
enum class EtapaReemplazo {
    NuevoEnDisco,   // the new file is flushed and has its permissions; nothing else changed
    DiarioQuitado,  // the old file's empty journal files are gone
    Renombrado,     // the new file holds the old one's name
    Terminado,      // the folder is flushed
};

// Puts the complete file `nuevo` in the place of `destino`. The new file takes the
// permissions (and owner) of the file it replaces, or `permisosNuevo` when there is none.
// `destino` with a write-ahead journal that still holds pages is in use, or was left by a
// crash with changes that only its journal holds: it is refused (3356) and left alone. Raises
// 3043 when the new file cannot be flushed or moved; `destino` is then as it was.
void reemplazarArchivo(const QString& nuevo, const QString& destino,
                       QFileDevice::Permissions permisosNuevo = QFileDevice::ReadOwner | QFileDevice::WriteOwner);

// Copies the bytes of `origen` to `destino` (created or truncated) and flushes them to disk,
// reading `origen` only. Raises 3043 naming the file on failure.
void copiarBytes(const QString& origen, const QString& destino);

// Flushes a file, or a folder's entries, to disk. Raises 3043 on failure.
void sincronizar(const QString& ruta);

// Lets a test watch each moment of every replacement (and fail there by raising); an empty
// function stops watching.
void observarReemplazos(std::function<void(EtapaReemplazo, const QString& destino)> observador);

} // namespace fs
