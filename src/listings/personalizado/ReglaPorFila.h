// Rules that compute a cell row by row: the row's cells are read by name (as the pass has left
// them so far), the rule gives the text of its cell, or nothing to leave the placeholder, and may
// write other cells of the row. A rule's failure is handled as every step of the pass: a missing
// column, a value of the wrong kind and a missing record pass silently (the cell keeps what it
// held); anything else goes to the central handler, whose leave ends the pass.
#pragma once

#include "listings/personalizado/ReglasCalculo.h"
#include "platform/core/Variant.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class FilaCalculo {
public:
    FilaCalculo(PasadaCalculo& pasada, const QStringList& nombres, const QHash<QString, int>& indices,
                std::vector<Variant> valores)
        : pasada(pasada), m_nombres(nombres), m_indices(indices), m_valores(std::move(valores))
    {
    }

    PasadaCalculo& pasada;

    // A cell of the row by its column's name (letter case aside); raises 3265 when the table has
    // no such column.
    const Variant& celda(const QString& columna) const;
    bool tiene(const QString& columna) const { return m_indices.contains(columna.toLower()); }
    // The table's column names in its order.
    const QStringList& nombres() const { return m_nombres; }
    // The cell's text; Null gives an empty text.
    QString texto(const QString& columna) const { return celda(columna).toString(); }
    // The row's animal: its `Animal` cell as a whole number; raises 13 when it is not a number.
    int32_t animal() const;
    // Writes a cell of the row; raises 3265 when the table has no such column.
    void escribir(const QString& columna, const Variant& valor);
    // The same for a companion cell that the table may lack: then nothing is written.
    void escribirSiExiste(const QString& columna, const Variant& valor)
    {
        if (tiene(columna))
            escribir(columna, valor);
    }

    const std::map<int, Variant>& escritas() const { return m_escritas; }

private:
    int indice(const QString& columna) const;

    const QStringList& m_nombres;
    const QHash<QString, int>& m_indices;
    std::vector<Variant> m_valores;
    std::map<int, Variant> m_escritas;
};

// What a rule gives for one cell: its text, or nothing to leave the cell as it is.
using CalculoCelda = std::function<std::optional<Variant>(FilaCalculo& fila)>;

namespace ReglasCalculo {

// A rule of the column computed row by row, over the rows whose cell holds "Calculado".
ReglaColumna porFila(CalculoCelda calculo);

// Queries of the rules on the farm file of the pass.
// The first column of the first row; none when the query gives no row.
std::optional<Variant> primerValor(PasadaCalculo& pasada, const QString& sql, const std::vector<Variant>& valores = {});
// The same, raising 3021 (no current record) when the query gives no row.
Variant valorRequerido(PasadaCalculo& pasada, const QString& sql, const std::vector<Variant>& valores = {});
// A farm parameter read afresh, raising 3021 when the farm file has no such row.
Variant parametro(PasadaCalculo& pasada, const QString& nombre);

// A date cell or value read as a day; raises 13 when it is no date.
QDate dia(const Variant& valor);
// A number read whole ("1,234.5" is 1234.5); raises 13 when it is no number.
double numero(const Variant& valor);
// A number in its general form ("15", "2.5"), as a cell holds a number written without a pattern.
QString general(double numero);
// A day as the pages write "yyyy/mm/dd" (the regional date separator between the parts).
QString diaBarras(const QDate& d);

} // namespace ReglasCalculo
