// Reading side of spreadsheets: the first worksheet of an .xlsx workbook read whole into
// memory, cell by cell, as the values the importers and previews expect (texts, numbers,
// booleans, and dates where the cell's number format is a date format). Nothing is ever
// written back: the file is only read.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QString>
#include <QSet>
#include <memory>

namespace sheet {

class Workbook {
public:
    // Opens the workbook at the path and reads its first worksheet. `filasMaximas` > 0 stops
    // reading after that sheet row (a preview needs only the first rows of a long sheet).
    // Raises 53 when the file does not exist and 1004 when it cannot be read as a workbook.
    static std::unique_ptr<Workbook> abrir(const QString& ruta, int filasMaximas = 0);

    // True when a file name names a workbook: it ends in "xls" or "xlsx", in any letter case.
    // Any other name is read as CSV or plain text.
    static bool esNombreDeLibro(const QString& nombre);

    // Name of the first worksheet.
    const QString& nombreHoja() const { return m_nombreHoja; }

    // Value of a cell (1-based row and column): Empty for an empty cell, a Date for numbers
    // in a date format, otherwise the number, text or boolean the cell holds. A cell holding
    // an error value (#N/A, #DIV/0! ...) raises 13.
    Variant valor(int fila, int columna) const;
    // The cell's value as the program writes it: dates as "dd/MM/yyyy" (with " HH:mm:ss" when
    // they carry a time of day, a time alone as "HH:mm:ss"), numbers with "." as decimal
    // separator, empty cells as empty text. An error value raises 13.
    QString texto(int fila, int columna) const;
    bool esError(int fila, int columna) const;

    // The last row and column that hold a value (0 for an empty sheet).
    int ultimaFila() const { return m_ultimaFila; }
    int ultimaColumna() const { return m_ultimaColumna; }

    // The text of a value in the program's writing (the rule of `texto`).
    static QString textoDe(const Variant& valor);

private:
    Workbook() = default;
    static quint64 clave(int fila, int columna)
    {
        return (static_cast<quint64>(static_cast<quint32>(fila)) << 32) | static_cast<quint32>(columna);
    }

    friend class LectorXlsx;
    QString m_nombreHoja;
    QHash<quint64, Variant> m_celdas;
    QSet<quint64> m_errores;
    int m_ultimaFila = 0;
    int m_ultimaColumna = 0;
};

} // namespace sheet
