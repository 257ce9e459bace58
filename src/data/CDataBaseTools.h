// Maintenance of a farm file that is not open: compacting it (and checking it on the way), and
// changing its password. The compacted copy (or the copy with the new password) is written
// under a temporary name beside the file, checked, and only then put in the file's place in
// one rename, so that a failure or a crash at any point leaves the farm file as it was. A
// compacted copy left by a crash is removed by the next run or the next compaction.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Conexion;
}

class CDataBaseTools {
public:
    // The temporary name of the compacted copy, in the folder of the chosen file.
    static constexpr const char* NombreCopiaCompactada = "BaseDeDatos_Compactada.fin";

    virtual ~CDataBaseTools() = default;

    // Asks for a farm file and compacts it; the success message is shown only after the
    // compacted copy has replaced the file. Cancelling the choice ends without a message.
    void CompactAndRepairDataBase();

    // Compacts the farm file at the path with the farm-file password. True when the compacted
    // copy replaced the file; failures go to the central error handler, and the file is then
    // left untouched. A file under the copy's name that this program did not leave is kept:
    // the user is told why nothing is done.
    bool compactar(const QString& ruta);

    // Changes the password of the farm file at the path (empty text: no password). The file
    // is opened exclusively with the old password; failures go to the central error handler.
    // A file that is not a farm file is refused and left as it was.
    void CambiarPasswordBD(const QString& ruta, const QString& anterior, const QString& nueva);

protected:
    // The choice of the file to compact; empty when the user cancelled.
    virtual QString elegirArchivo();
    // Writes a compacted copy of the open file (`origen`, already opened with `clave`) to
    // `destino` with the same key.
    virtual void copiar(const QString& origen, const QString& destino, const QString& clave);
    // Puts `copia` in the place of `ruta` in one step.
    virtual void reemplazar(const QString& copia, const QString& ruta);

private:
    static std::shared_ptr<db::Conexion> abrirExclusiva(const QString& ruta, const QString& clave);
    void comprobarCopia(const QString& copia, const QString& clave);
};
