// One column of a page laid out by column descriptors: its width in percent, the header rows it
// spans, and for a group heading the number of sub-column descriptors that follow it; its sort
// word (`CadenaHtml` as text, `NumeroHtml` as a number) and its caption.
#pragma once

#include <QString>

struct CListadoFilaHtml {
    double Width = 0;
    double Rowspan = 0;
    double Colspan = 0;
    QString TipoCampo;
    QString NombreCampo;
};

namespace CListadoPagina {

inline QString CadenaHtml()
{
    return QStringLiteral("Cadena");
}

inline QString NumeroHtml()
{
    return QStringLiteral("numero");
}

} // namespace CListadoPagina
