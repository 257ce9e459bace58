// Maintenance of a farm file that is not open: compacting it (and checking it on the way), and
// changing its password. The compacted copy is written with the farm-file password under a
// temporary name beside the file, checked, and only then put in the file's place in one
// rename, so that a failure at any point leaves the farm file as it was.
#pragma once

#include <QString>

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
    // left untouched. Shows no message of its own.
    bool compactar(const QString& ruta);

    // Changes the password of the farm file at the path (empty text: no password). The file
    // is opened exclusively with the old password; failures go to the central error handler.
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
    void comprobarCopia(const QString& copia, const QString& clave);
};
