// Reads the parts of an .xlsx package (a zip of XML files) that the first worksheet's values
// need: the workbook (sheet list and date system), its relationships, the shared strings and
// the cell formats, then the worksheet's cells.
#pragma once

#include <QString>

namespace sheet {

class Workbook;

class LectorXlsx {
public:
    // Fills `libro` from the file; raises 1004 when the file is not a readable workbook.
    static void leer(const QString& ruta, int filasMaximas, Workbook& libro);
};

} // namespace sheet
