#include "listings/EscritorDescriptores.h"

#include "common/TextoHTML.h"
#include "data/CParametrosVarios.h"
#include "data/Trampa.h"
#include "listings/BloqueTotales.h"
#include "listings/CeldasListado.h"
#include "listings/ConexionListados.h"
#include "listings/EncabezadoListado.h"
#include "listings/PaginaListado.h"
#include "listings/VariablesListado.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace CListadoPagina {

namespace {

// A width, rowspan or colspan as a decimal number without trailing zeros.
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

QString ordenar(int indice, const QString& tipo)
{
    return " onclick='sortReport(" + QString::number(indice) + ", \"" + tipo + "\");'";
}

// The key of a row as twelve zero-padded digits.
QString clave(const Variant& v)
{
    const QString texto = v.sinValor() ? QString() : v.toString();
    return TextoHTML::escapar(texto.rightJustified(12, QLatin1Char('0')));
}

// How many sub-column descriptors a group heading has (never past the last descriptor).
size_t subcolumnas(const std::vector<CListadoFilaHtml>& d, size_t i)
{
    return std::min(d.size() - i - 1, static_cast<size_t>(std::max(0.0, d[i].Colspan)));
}

} // namespace

QDateTime FechaActualizacion()
{
    // The engine keeps no change date per table; the farm file's is the date its data last changed.
    const QString ruta = ConexionListados::finca().ruta();
    const QDateTime d = QFileInfo(ruta).lastModified();
    return d.isValid() ? Fecha::normalizar(d) : Fecha::ahora();
}

void ImprimirListadoAnimal(const QString& titulo, const db::Resultado& filas,
                           const std::vector<CListadoFilaHtml>& descriptores, int periodo)
{
    Trampa t(QStringLiteral("ImprimirListadoAnimal"), QStringLiteral("CListado"));
    const auto escribir = [&](const QString& linea) { return t.paso(1, [&] { PaginaListado::escribir(linea); }); };
    if (!t.paso(1, [] { PaginaListado::abrir(); }))
        return;
    QDateTime actualizacion;
    t.paso(1, [&] { actualizacion = FechaActualizacion(); });
    escribir(basListados::Encabezado(actualizacion, periodo).chopped(2));
    escribir("<H2>" + TextoHTML::escapar(titulo) + "</H2>");
    escribir(QStringLiteral("<br>"));
    escribir(QStringLiteral("<br>"));
    // Rows per page; a limit below one would never fill a page, so a page then takes one row.
    int limite = 54;
    t.paso(1, [&] { limite = static_cast<int>(std::nearbyint(CParametrosVarios::Instancia()->FilasPorListado().toDouble())); });
    limite = std::max(limite, 1);
    if (filas.filas.empty()) {
        escribir(QStringLiteral("<P> No hay datos para generar el listado</P>"));
        return PaginaListado::cerrar();
    }

    int alterna = -1;
    for (size_t i = 0; i < filas.columnas.size(); ++i)
        if (filas.columnas[i].nombre == QLatin1String("NombreAlterno"))
            alterna = static_cast<int>(i);
    const bool conAlterna = gVerIdentAlterna && alterna >= 0 && !descriptores.empty() && descriptores[0].Colspan <= 1;

    // Both header rows: ordinary columns and group headings first, the group's columns second.
    QStringList primera;
    QString segunda;
    int indice = 0;
    for (size_t d = 0; d < descriptores.size(); ++d) {
        const CListadoFilaHtml& x = descriptores[d];
        const QString texto = TextoHTML::escapar(x.NombreCampo);
        if (x.Colspan > 1) {
            primera << "<TH width='" + numero(x.Width) + "%' colspan='" + numero(x.Colspan) + "'>" + texto + "</TH>";
            const size_t n = subcolumnas(descriptores, d);
            for (size_t s = d + 1; s <= d + n; ++s)
                segunda += "<TH width='" + numero(descriptores[s].Width) + "%'" + ordenar(indice++, descriptores[s].TipoCampo) + ">"
                           + TextoHTML::escapar(descriptores[s].NombreCampo) + "</TH>";
            d += n;
        } else {
            primera << "<TH width='" + numero(x.Width) + "%' rowspan='" + numero(x.Rowspan) + "'" + ordenar(indice++, x.TipoCampo)
                           + ">" + texto + "</TH>";
        }
        if (d == 0 && conAlterna)
            primera << "<TH width='" + numero(x.Width) + "%' rowspan='" + numero(x.Rowspan) + "'>Ident. Alterna</TH>";
    }

    // Tables of the row limit; the first one, under the header block, takes 13 rows fewer.
    int tabla = 1;
    int cuenta = 13;
    size_t f = 0;
    while (f < filas.filas.size() && !t.salio()) {
        escribir("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado' id='tablaDatos" + QString::number(tabla++)
                 + "'>");
        escribir(QStringLiteral("<THEAD>"));
        escribir(QStringLiteral("<TR>"));
        for (const QString& celda : primera)
            escribir(celda);
        escribir(QStringLiteral("</TR>"));
        escribir(segunda.isEmpty() ? QString() : "<TR>" + segunda + "</TR>");
        escribir(QStringLiteral("</THEAD>"));
        escribir(QStringLiteral("<TBODY>"));
        for (; cuenta < limite && f < filas.filas.size(); ++cuenta, ++f) {
            const auto& fila = filas.filas[f];
            escribir("<TR id='Animal" + clave(fila.empty() ? Variant() : fila[0]) + "'" + basListados::AtributosFilaHtml() + ">");
            for (size_t c = 1; c < fila.size(); ++c)
                if (static_cast<int>(c) != alterna || gVerIdentAlterna)
                    escribir("<TD><NOBR>" + TextoHTML::escapar(fila[c].toString()) + "</NOBR></TD>");
            escribir(QStringLiteral("</TR>"));
        }
        escribir(QStringLiteral("</TBODY>"));
        escribir(QStringLiteral("</TABLE>"));
        if (f < filas.filas.size()) {
            cuenta = 0;
            escribir(QStringLiteral("<HR Class='salto'>"));
        }
    }

    escribir(QStringLiteral("<H2>Totales</H2>"));
    escribir(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>"));
    escribir(QStringLiteral("<TR>"));
    escribir(QStringLiteral("<TH width='6%'>&nbsp;</TH>"));
    indice = 0;
    const auto celdaTotal = [&](const CListadoFilaHtml& x, double ancho) {
        escribir("<TH width='" + numero(ancho) + "%' id='totalColumna" + QString::number(indice++) + "' tipoDato='" + x.TipoCampo
                 + "' " + basListados::AtributosFilaHtml() + ">" + TextoHTML::escapar(x.NombreCampo) + "</TH>");
    };
    for (size_t d = 0; d < descriptores.size(); ++d) {
        const CListadoFilaHtml& x = descriptores[d];
        if (x.Colspan > 1) {
            const size_t n = subcolumnas(descriptores, d);
            for (size_t s = d + 1; s <= d + n; ++s)
                celdaTotal(descriptores[s], descriptores[s].Width);
            d += n;
        } else {
            celdaTotal(x, d == 0 ? x.Width - 6 : x.Width);
        }
        if (d == 0 && conAlterna)
            escribir("<TH width='" + numero(x.Width) + "%'>Ident. Alterna</TH>");
    }
    escribir(QStringLiteral("</TR>"));
    const QString totales = basListados::ArmarTotales();
    if (!totales.isEmpty())
        escribir(totales.chopped(2));
    escribir(QStringLiteral("</TABLE>"));
    escribir(QStringLiteral("</BODY>"));
    escribir(QStringLiteral("</HTML>"));
    PaginaListado::cerrar();
}

} // namespace CListadoPagina
