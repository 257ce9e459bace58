#include "listings/CListado.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/VariablesListado.h"
#include "listings/EncabezadoListado.h"
#include "listings/basListados.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/personalizado/FuncionCdbl.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/db/BaseDatosDAO.h"

#include <map>

namespace {

QString numeroHtml(double v)
{
    return QString::number(v, 'g', 15);
}

bool esNombreAlterno(const QString& nombre)
{
    return nombre == QLatin1String("NombreAlterno");
}

} // namespace

void CListado::ListSerieGrafica(const QString& titulo)
{
    Trampa t(QStringLiteral("ListSerieGrafica"), QStringLiteral("CListado"));
    db::Resultado filas;
    std::vector<CListadoFilaHtml> descriptores;
    if (!t.paso(1, [&] {
            auto& c = *gBaseDatos->conexion();
            FuncionCdbl::registrar(c);
            const auto columnas = tablas::columnasDeTabla(*gBaseDatos, tablas::Personalizado);
            QString orden;
            if (columnas.size() > 1)
                orden = " ORDER BY cdbl(" + tablas::cita(columnas[1].nombre) + ")";
            filas = c.consultar("SELECT * FROM " + tablas::Personalizado + orden);
        }))
        return;
    const int n = static_cast<int>(filas.columnas.size());
    if (!filas.filas.empty() && n > 2) {
        const double series = n - 2;
        descriptores.push_back({10, 2, 0, NumeroHtml(), filas.columnas[1].nombre});
        descriptores.push_back({90, 0, series, NumeroHtml(), filas.columnas[0].nombre});
        for (int i = 2; i < n; ++i)
            descriptores.push_back({90.0 / series, 0, 0, NumeroHtml(), filas.columnas[i].nombre});
    }
    if (!t.paso(1, [&] { gPersonalizado().LlenarTotales(QString()); }))
        return;
    t.paso(1, [&] { ImprimirListadoAnimal(titulo, filas, descriptores, false); });
}

void CListado::ImprimirListadoAnimal(const QString& titulo, const db::Resultado& filas,
                                     const std::vector<CListadoFilaHtml>& descriptores, bool periodo)
{
    Trampa t(QStringLiteral("ImprimirListadoAnimal"), QStringLiteral("CListado"));
    auto escribir = [&](const QString& linea) { return t.paso(1, [&] { ArchivoListado::escribir(linea); }); };
    if (!t.paso(1, [&] { ArchivoListado::abrir(); }))
        return;
    escribir(basListados::Encabezado(basListados::FechaActualizacion(), periodo ? 1 : 0).chopped(2));
    escribir("<H2>" + basListados::TextoDato(titulo) + "</H2>");
    escribir(QStringLiteral("<br>"));
    escribir(QStringLiteral("<br>"));
    int limite = 54;
    t.paso(1, [&] {
        const auto n = LecturasTexto::numeroCompleto(CParametrosVarios::Instancia()->FilasPorListado());
        limite = n ? static_cast<int>(LecturasTexto::redondearPar(*n)) : 54;
    });
    if (filas.filas.empty()) {
        escribir(QStringLiteral("<P> No hay datos para generar el listado</P>"));
        return ArchivoListado::cerrar();
    }

    int alterna = -1;
    for (size_t i = 0; i < filas.columnas.size(); ++i)
        if (esNombreAlterno(filas.columnas[i].nombre))
            alterna = static_cast<int>(i);
    const bool conAlterna = gVerIdentAlterna && alterna >= 0 && !descriptores.empty() && descriptores[0].Colspan <= 1;

    // The first header row, and the second one of the columns under group headings.
    QString primera, segunda;
    int indice = 0;
    for (size_t d = 0; d < descriptores.size(); ++d) {
        const CListadoFilaHtml& x = descriptores[d];
        const QString texto = basListados::TextoDato(x.NombreCampo);
        if (x.Colspan > 1) {
            primera += "<TH width='" + numeroHtml(x.Width) + "%' colspan='" + numeroHtml(x.Colspan) + "'>" + texto
                       + "</TH>\r\n";
            const size_t hasta = std::min(descriptores.size(), d + 1 + static_cast<size_t>(x.Colspan));
            for (size_t s = d + 1; s < hasta; ++s)
                segunda += "<TH width='" + numeroHtml(descriptores[s].Width) + "%' onclick='sortReport("
                           + QString::number(indice++) + ", \"" + descriptores[s].TipoCampo + "\");'>"
                           + basListados::TextoDato(descriptores[s].NombreCampo) + "</TH>";
            d = hasta - 1;
        } else {
            primera += "<TH width='" + numeroHtml(x.Width) + "%' rowspan='" + numeroHtml(x.Rowspan)
                       + "' onclick='sortReport(" + QString::number(indice++) + ", \"" + x.TipoCampo + "\");'>" + texto
                       + "</TH>\r\n";
        }
        if (d == 0 && conAlterna)
            primera += "<TH width='" + numeroHtml(x.Width) + "%' rowspan='" + numeroHtml(x.Rowspan)
                       + "'>Ident. Alterna</TH>\r\n";
    }

    int tabla = 1;
    size_t f = 0;
    int contador = 13;
    std::map<QString, int> vecesClave;
    const QString atributosFila = basListados::AtributosFilaHtml();
    const QString finLinea = QStringLiteral("\r\n");
    const QString inicioCelda = QStringLiteral("<TD><NOBR>");
    const QString finCelda = QStringLiteral("</NOBR></TD>");
    while (f < filas.filas.size()) {
        escribir("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado' id='tablaDatos"
                 + QString::number(tabla++) + "'>");
        escribir(QStringLiteral("<THEAD>"));
        escribir(QStringLiteral("<TR>"));
        escribir(primera.chopped(primera.isEmpty() ? 0 : 2));
        escribir(QStringLiteral("</TR>"));
        escribir(segunda.isEmpty() ? QString() : "<TR>" + segunda + "</TR>");
        escribir(QStringLiteral("</THEAD>"));
        escribir(QStringLiteral("<TBODY>"));
        // A table after the first always takes a row, whatever the row limit says.
        int enTabla = 0;
        while (f < filas.filas.size() && (contador < limite || (tabla > 2 && enTabla == 0))) {
            const auto& fila = filas.filas[f];
            const QString clave = fila.empty() || fila[0].sinValor() ? QString() : fila[0].toString();
            // A key that comes again (an animal moved twice) takes its count after the twelve
            // digits, so that no two rows share an id; the click reads the twelve digits.
            const int vez = ++vecesClave[clave];
            // A row's lines are written in one go: the page holds the same lines, and a big
            // listing does not pay a write for every cell.
            QString texto = "<TR id='Animal" + basListados::TextoDato(QStringLiteral("%1").arg(clave, 12, QLatin1Char('0')))
                            + (vez > 1 ? "-" + QString::number(vez) : QString()) + "'" + atributosFila + ">";
            for (size_t c = 1; c < fila.size(); ++c) {
                if (static_cast<int>(c) == alterna && !gVerIdentAlterna)
                    continue;
                texto.append(finLinea).append(inicioCelda).append(basListados::TextoDato(fila[c].toString())).append(finCelda);
            }
            texto.append(finLinea).append(QLatin1String("</TR>"));
            escribir(texto);
            ++contador;
            ++enTabla;
            ++f;
        }
        if (f >= filas.filas.size()) {
            escribir(QStringLiteral("</TBODY>"));
            escribir(QStringLiteral("</TABLE>"));
            break;
        }
        contador = 0;
        escribir(QStringLiteral("</TBODY>"));
        escribir(QStringLiteral("</TABLE>"));
        escribir(QStringLiteral("<HR Class='salto'>"));
        if (t.salio())
            return ArchivoListado::cerrar();
    }

    escribir(QStringLiteral("<H2>Totales</H2>"));
    escribir(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>"));
    escribir(QStringLiteral("<TR>"));
    escribir(QStringLiteral("<TH width='6%'>&nbsp;</TH>"));
    indice = 0;
    auto celdaTotal = [&](const CListadoFilaHtml& x, double ancho) {
        escribir("<TH width='" + numeroHtml(ancho) + "%' id='totalColumna" + QString::number(indice++) + "' tipoDato='"
                 + x.TipoCampo + "' " + basListados::AtributosFilaHtml() + ">" + basListados::TextoDato(x.NombreCampo)
                 + "</TH>");
    };
    for (size_t d = 0; d < descriptores.size(); ++d) {
        const CListadoFilaHtml& x = descriptores[d];
        if (x.Colspan > 1) {
            const size_t hasta = std::min(descriptores.size(), d + 1 + static_cast<size_t>(x.Colspan));
            for (size_t s = d + 1; s < hasta; ++s)
                celdaTotal(descriptores[s], descriptores[s].Width);
            d = hasta - 1;
        } else {
            celdaTotal(x, d == 0 ? x.Width - 6 : x.Width);
        }
        if (d == 0 && conAlterna)
            escribir("<TH width='" + numeroHtml(x.Width) + "%'>Ident. Alterna</TH>");
    }
    t.paso(1, [] { basListados::TerminarPaginaConTotales(); });
    ArchivoListado::cerrar();
}
