// What the header-row chooser shows of a file to import and what it hands back: the first ten
// rows of a workbook's first sheet (69 columns, A to BQ, as text) or the first ten lines of a
// text file, and the header text made from the chosen row.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace VistaPreviaImportacion {

inline constexpr int FilasVistas = 10;
inline constexpr int ColumnasVistas = 69;     // A to BQ
inline constexpr int ColumnasEncabezado = 50; // A to AX

// The letters of a sheet column (1 = "A", 27 = "AA", 69 = "BQ").
QString letraColumna(int columna);

// Sheet rows 1 to 10, each with the texts of columns 1 to 69 (empty cells as empty texts).
// A file that cannot be read as a workbook, or a cell holding an error value, raises.
std::vector<QStringList> filasDeLibro(const QString& ruta);

// The first ten lines of a text file read in the system's code page; a line ends at a carriage
// return, with or without a line feed after it. Raises 53 when the file cannot be opened.
QStringList lineasDeTexto(const QString& ruta);

// The header of a sheet row: column A, then "," and each following cell until the first blank
// one (empty once trailing blanks are removed), at most 50 cells in all.
QString encabezadoDeFila(const QStringList& celdas);

} // namespace VistaPreviaImportacion
