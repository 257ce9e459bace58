// What the history pages share: the page line, a step under the central error handler that
// passes over an arithmetic overflow, the reads of the farm file, the date texts of the pages,
// and the traceability table that the animal's history and the traceability listing both write.
#pragma once

#include "platform/core/Variant.h"
#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class Trampa;

namespace historia {

// The line a section writes in place of its table when it has no data.
QString sinDatos();

// One line of the page file; while a `BufferPagina` is open, of its buffer.
void linea(const QString& texto);

// Gathers the lines of a page in memory and writes them to the page file in one piece when it
// closes (or at `vaciar`): a long page is written with a few writes rather than one per line.
// Whatever was gathered reaches the file, also when the page is left after a failure.
class BufferPagina {
public:
    BufferPagina();
    ~BufferPagina();
    BufferPagina(const BufferPagina&) = delete;
    BufferPagina& operator=(const BufferPagina&) = delete;
    // Writes what was gathered; the page file's failures reach the caller.
    void vaciar();

private:
    friend void linea(const QString& texto);
    QString m_texto;
    BufferPagina* m_anterior;
};

// The display text of a value as `basListados::TextoControl` gives it, dates written by hand.
QString textoControl(const Variant& valor);
// One line each, for the fixed pieces of a table's head.
void lineas(std::initializer_list<const char*> textos);

// A step of a history page: a failure goes to the handler (see `Trampa`), while an overflow
// skips the step without a report, so that one figure too large never stops the page.
bool paso(Trampa& t, int numero, const std::function<void()>& cuerpo);

// The start of a section of the animal's history page, steps `numero` to `numero` + 2: its
// heading, its data read, and the no-data line when `vacia` finds none. True when the section
// goes on to its table.
bool seccion(Trampa& t, int numero, const char* encabezado, const std::function<void()>& lectura,
             const std::function<bool()>& vacia);

// Reads a query of the farm file with bound parameters.
db::Resultado leer(const QString& sql, const db::Parametros& parametros);

// The date of a value: a date, or a text in the stored date form; none for anything else.
std::optional<QDate> fechaDe(const Variant& valor);
// The date forms of the history pages; month names are the user's language's short ones.
enum class FormatoFecha {
    DiaMesCorto,        // d-MMM-yyyy
    DiaMesCortoBarras,  // d/MMM/yyyy
    DiaMesNumero,       // dd/MM/yyyy
    Iso,                // yyyy-MM-dd
};
// The date in that form; "" without a date.
QString textoFecha(const Variant& valor, FormatoFecha formato);

// The stays of an animal in other farms, oldest first: farm, farm file, department name,
// municipality name (matched within its department), rural district, entry and exit.
db::Resultado filasTrazabilidad(int32_t idAnimal);
// The traceability table of those rows (at least one): every cell ends in a blank so that an
// empty value still shows a cell.
void tablaTrazabilidad(Trampa& t, int numero, const db::Resultado& filas);

} // namespace historia
