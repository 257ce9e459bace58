// Reads the parts of an .xlsx package (a zip of XML files) that the first worksheet's values
// need: the workbook (sheet list and date system), its relationships, the shared strings and
// the cell formats, then the worksheet's cells.
#pragma once

#include <QString>
#include <QtGlobal>

namespace sheet {

class Workbook;

class LectorXlsx {
public:
    // The largest part, uncompressed, that the reader takes: parts are decompressed as they
    // are read, never reserved whole from what the package claims, and a worksheet of a
    // million rows of farm data stays well below this.
    static constexpr quint64 TamanoMaximoParte = quint64(256) << 20;

    // Fills `libro` from the file; raises 1004 when the file is not a readable workbook.
    static void leer(const QString& ruta, int filasMaximas, Workbook& libro);
};

} // namespace sheet
