// The listing writers of the listing catalogue, called by name by the listing run, and the
// writer of the pages laid out by column descriptors that most of them share: a page of the work
// table `Personalizado` under the descriptors' headings, split into tables of the listing's row
// limit, closed by the totals of `Totales`.
#pragma once

#include "platform/db/Conexion.h"

#include <QString>
#include <vector>

// One column of a descriptor page, or a group heading over the `Colspan` columns that follow it.
struct CListadoFilaHtml {
    double Width = 0;
    double Rowspan = 0;
    double Colspan = 0;
    QString TipoCampo;
    QString NombreCampo;
};

class CListado {
public:
    // The sort words of listing columns: as text and as a number.
    static QString CadenaHtml() { return QStringLiteral("Cadena"); }
    static QString NumeroHtml() { return QStringLiteral("numero"); }

    // The numbers behind a chart: one row per x value, one column per series, ordered by the x
    // value as a number.
    static void ListSerieGrafica(const QString& titulo);

    // Writes `Informe.htm` from the rows (the work table's, in the order to show), the
    // descriptors and the period flag of the page header.
    static void ImprimirListadoAnimal(const QString& titulo, const db::Resultado& filas,
                                      const std::vector<CListadoFilaHtml>& descriptores, bool periodo);
};
