// The frame of the hand-built listing pages: most listing writers write their page themselves
// rather than through column descriptors, and they all write the same frame. `Informe.htm` of
// the program folder is replaced whole: the page head, the listing's heading, the rows of the
// work table `Personalizado` in tables of `FilasPorListado` rows (the first one 13 rows shorter,
// for the head), each table with its header rows and a page break between tables, then the
// totals block from `Totales`, then the end of the page.
//
// A writer describes only what is its own: the heading, its header cells and totals header
// cells, the rows it reads, and the few forms it changes (row ids, cells, blocks before the
// totals). What the main window reads back from every page is written by the frame: data tables
// "tablaDatos"1..n, row ids "Animal" + the key as twelve digits, totals header cells
// "totalColumna"N with their `tipoDato`, sortable header cells calling `sortReport`.
#pragma once

#include "platform/db/Conexion.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace marco {

// One header cell, written as "<TH " + atributos + ">" + texto + "</TH>". The texts are the
// program's own captions, written as they are.
struct Celda {
    QString atributos;
    QString texto;
    // The alternate identification's cell: written only while `gVerIdentAlterna` is on.
    bool alterna = false;
};

// A sortable column: width in percent, its column number (counted from 0 in page order, the
// alternate identification left out), "Cadena" or "numero", the caption; `extra` goes before
// the sort call (for example "rowspan='2'").
Celda orden(const QString& ancho, int columna, const QString& tipo, const QString& texto, const QString& extra = {});
// A group heading over `colspan` columns of the second header row.
Celda grupo(const QString& ancho, int colspan, const QString& texto);
// The alternate identification's heading "Ident. Alterna".
Celda alterna(const QString& ancho, const QString& extra = {});
// A totals header cell of column `columna` with its data type ("Cadena" or "Numero"); a click on
// it charts that column.
Celda total(const QString& ancho, int columna, const QString& tipoDato, const QString& texto, const QString& extra = {});
// Any other cell, with the attributes given.
Celda simple(const QString& atributos, const QString& texto);

struct Pagina {
    // The writer's name, under which a failure is reported (object "CListado").
    QString procedimiento;
    // The page heading, written inside "<H2>".
    QString titulo;
    // Lines written under the heading once the rows per page are known, on an empty page too
    // (a note on what the listing holds).
    QStringList notas;
    // The head shows the listing period; false: the projection date.
    bool periodo = true;
    // Rows counted as already used on the first page, where the head stands.
    int margen = 13;
    // The rows, key first; by default the whole work table in its own order.
    QString consulta = QStringLiteral("SELECT * FROM Personalizado");
    db::Parametros valores;
    // One or two header rows of the data tables.
    std::vector<std::vector<Celda>> encabezado;
    // The header rows of the totals table; none: the page has no totals block.
    std::vector<std::vector<Celda>> totales;
    // The width of the totals' corner cell, in percent.
    QString anchoEsquina = QStringLiteral("5");
    // The row id's prefix before the twelve digits of the key; empty: rows without id.
    QString prefijoId = QStringLiteral("Animal");
    // False: the data tables carry no "tablaDatos" id (a totals click then charts nothing).
    bool idTablas = true;
    // Text after the twelve digits, for listings where one key has several rows.
    std::function<QString(const std::vector<Variant>& fila)> sufijoId;
    // The cells of a row in place of the usual ones ("<TD><NOBR>" text "</NOBR></TD>" for each
    // column after the key, `NombreAlterno` only while it is shown). Data texts must go through
    // `basListados::TextoDato`.
    std::function<QStringList(const db::Resultado& filas, size_t fila)> celdas;
    // A null cell as "&nbsp;" rather than empty.
    bool nuloConEspacio = false;
    // A non-breaking space after every value (a null cell holds only that space).
    bool espacioTrasValor = false;
    // Data tables in the plain form: no class, no id, no THEAD and TBODY (pages whose header
    // does not sort and whose totals do not chart).
    bool plana = false;
    // The update date the head shows; by default when the farm file was last changed.
    std::function<QDateTime()> actualizacion;
    // The key of the row id written as it stands rather than as twelve digits.
    bool claveTalCual = false;
    // Blocks written between the data tables and the totals (with `linea`).
    std::function<void()> antesDeTotales;
};

// Writes the page. Failures go to the central handler under the writer's name: retry repeats
// the step, ignore goes on after it, leave ends the page where it stands.
void escribir(const Pagina& pagina);

// One line of the page being written (for the writer's own blocks).
void linea(const QString& texto);

// The usual cell of a value: "<TD><NOBR>" + the escaped text + "</NOBR></TD>".
QString celda(const Variant& valor, bool nuloConEspacio = false, bool espacioTrasValor = false);

// Rows per printed page: the farm parameter "FilasPorListado" read as the leading number of its
// text, halves to even; 54 when it is missing or below 1, at most 32767.
int filasPorPagina();

// The key as the twelve digits of a row id.
QString clave12(const Variant& clave);

// A row id's suffix for listings where a key has a row per event: "_" and the digits of the
// event's day (yyyyMMdd) from the row's cell `columna`, so that ids stay unique; the key's twelve
// digits still lead the id.
std::function<QString(const std::vector<Variant>& fila)> sufijoDia(size_t columna);

} // namespace marco
