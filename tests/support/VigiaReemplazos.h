// Watches every file replacement of the program while it lives: at each moment of a
// replacement the watcher is called with the moment and the name being replaced, and may
// raise to make the replacement fail there.
#pragma once

#include "platform/fs/ReemplazoArchivo.h"

#include <QFile>
#include <QString>

class VigiaReemplazos {
public:
    explicit VigiaReemplazos(std::function<void(fs::EtapaReemplazo, const QString&)> vigia)
    {
        fs::observarReemplazos(std::move(vigia));
    }
    ~VigiaReemplazos() { fs::observarReemplazos({}); }
    VigiaReemplazos(const VigiaReemplazos&) = delete;
    VigiaReemplazos& operator=(const VigiaReemplazos&) = delete;
};

// What a crash at this moment leaves under `ruta`: its bytes, and those of its write-ahead
// journal, copied to `copia` (which is then opened as the program would open it after a
// restart).
inline void copiarComoQueda(const QString& ruta, const QString& copia)
{
    for (const QString& sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(copia + sufijo);
        if (QFile::exists(ruta + sufijo) && sufijo != "-shm")
            QFile::copy(ruta + sufijo, copia + sufijo);
    }
}

// A watcher for the replacements of the files that `vigilado` accepts: at each moment it puts
// what a crash would leave under the name at `queda` and hands it to `revisar`.
inline std::function<void(fs::EtapaReemplazo, const QString&)>
loQueQueda(std::function<bool(const QString&)> vigilado, const QString& queda,
           std::function<void(fs::EtapaReemplazo, const QString& queda)> revisar)
{
    return [vigilado = std::move(vigilado), queda, revisar = std::move(revisar)](fs::EtapaReemplazo etapa, const QString& destino) {
        if (!vigilado(destino))
            return;
        copiarComoQueda(destino, queda);
        revisar(etapa, queda);
    };
}
