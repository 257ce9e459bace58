// The custom listing page: the rows of `Personalizado` grouped in up to three levels by the
// grouping columns (which follow the key column and are not shown), ordered by the grouping and
// order columns, split into tables of at most the listing's row limit, and closed by the totals
// block of `Totales`. The ids that the main window's page-click handling reads back are kept:
// `tablaDatos`N for each data table, `Animal` and the key in twelve digits for each row, and
// `totalColumna`k for the totals header of the k-th shown column.
#include "listings/personalizado/CPersonalizado.h"

#include "data/CParametrosVarios.h"
#include "data/Trampa.h"
#include "listings/ArchivoListado.h"
#include "listings/CCampoPersonalizado.h"
#include "listings/VariablesListado.h"
#include "listings/EncabezadoListado.h"
#include "listings/basListados.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

#include <cmath>

namespace {

// The sort word of a column: "Cadena" for a category field of the catalogue or a column the
// catalogue does not know, "numero" for any other catalogue field.
QString tipoDatoHtml(const QString& columna)
{
    CCampoPersonalizado campo;
    campo.InitByNombre(columna);
    if (campo.IDCampoPersonalizado > 0)
        return campo.Tipo == QLatin1String("C") ? QStringLiteral("Cadena") : QStringLiteral("numero");
    return QStringLiteral("Cadena");
}

// A width in its shortest decimal form ("3.6", "12").
QString ancho(double valor)
{
    return QString::number(valor, 'g', 15);
}

// One grouping level of the page: how its heading is written.
struct Nivel {
    const char* apertura;
    const char* cierre;
    bool textoControl;   // the value through the listing's display text (empty for Null)
};

} // namespace

void CPersonalizado::Imprimir()
{
    Trampa t(QStringLiteral("Personalizado"), ObjetoPersonalizado);
    // Without a work table the page stops where it is, without a word.
    t.atender(NumError::TablaEntradaNoEncontrada, [] {});
    t.setPaso(0);
    auto escribir = [&](const QString& linea) { return t.paso(0, [&] { ArchivoListado::escribir(linea); }); };

    int tabla = 1;
    if (!t.paso(0, [&] { ArchivoListado::abrir(); }))
        return;
    if (!escribir(basListados::Encabezado(basListados::FechaActualizacion(), m_mostrarPeriodo ? 1 : 0).chopped(2))
        || !escribir(QStringLiteral("<H2>Listado personalizado</H2>")))
        return ArchivoListado::cerrar();

    int limite = 54;
    t.paso(0, [&] {
        const auto n = LecturasTexto::numeroCompleto(CParametrosVarios::Instancia()->FilasPorListado());
        limite = n ? static_cast<int>(LecturasTexto::redondearPar(*n)) : 54;
    });

    const int niveles = static_cast<int>(m_agrupamiento.size());
    QString linea;
    QStringList orden;
    for (int i = 0; i < niveles; ++i) {
        linea += (i == 0 ? QStringLiteral(" Agrupado por ") : QStringLiteral(", ")) + basListados::TextoDato(m_agrupamiento[i]);
        orden << tablas::cita(m_agrupamiento[i]);
    }
    for (int i = 0; i < m_orden.size(); ++i) {
        if (i == 0)
            linea += (niveles > 0 ? QStringLiteral("</H2><BR><H2>") : QString()) + QStringLiteral("Ordenado por ");
        else
            linea += QStringLiteral(", ");
        linea += basListados::TextoDato(m_orden[i]);
        orden << tablas::cita(m_orden[i]);
    }
    if (!escribir("<H2>" + linea + "</H2>") || !escribir(QString()))
        return ArchivoListado::cerrar();
    const QString consulta =
        "SELECT * FROM " + tablas::Personalizado + (orden.isEmpty() ? QString() : " ORDER BY " + orden.join(", "));
    const int primera = niveles + 1;

    if (gFiltroListado)
        basListados::MostrarAsistenteCriterios();

    db::Resultado datos;
    if (!t.paso(0, [&] { conBase([&](db::BaseDatosDAO& b) { datos = b.conexion()->consultar(consulta); }); }))
        return ArchivoListado::cerrar();
    if (datos.filas.empty()) {
        escribir(QStringLiteral("<P> No hay datos para generar el listado</P>"));
        escribir(QStringLiteral("</BODY>"));
        escribir(QStringLiteral("</HTML>"));
        return ArchivoListado::cerrar();
    }

    const int columnas = static_cast<int>(datos.columnas.size());
    // Every column has the same share of the width: 100 over all columns, halves to the even.
    const double anchoColumna = LecturasTexto::redondearPar(100.0 / columnas);
    QStringList tipos;
    for (int c = primera; c < columnas; ++c)
        tipos << tipoDatoHtml(datos.columnas[c].nombre);

    // Headings of the grouping levels by their number (four or more levels get none).
    std::vector<Nivel> formas;
    if (niveles == 1)
        formas = {{"<H3>", "</H3>", false}};
    else if (niveles == 2)
        formas = {{"<H2>", "</H2>", true}, {"<H3>     ", "</H3>", false}};
    else if (niveles == 3)
        formas = {{"<H2>", "</H2>", true}, {"<h3>     ", "</h3>", true}, {"<h4>         ", "</h4>", true}};
    std::vector<QString> recordados(formas.size());
    auto cambia = [&](const std::vector<Variant>& fila, size_t nivel) {
        const Variant& v = fila[nivel + 1];
        return !v.sinValor() && v.toString() != recordados[nivel];
    };

    size_t f = 0;
    while (f < datos.filas.size()) {
        const auto& fila = datos.filas[f];
        bool cambio = false;
        for (size_t nivel = 0; nivel < formas.size(); ++nivel) {
            if (!cambio && !cambia(fila, nivel))
                continue;
            const Variant& v = fila[nivel + 1];
            const QString texto = formas[nivel].textoControl ? basListados::TextoControl(v) : v.toString();
            if (!escribir(QString::fromLatin1(formas[nivel].apertura) + basListados::TextoDato(datos.columnas[nivel + 1].nombre)
                          + "= " + basListados::TextoDato(texto) + formas[nivel].cierre))
                return ArchivoListado::cerrar();
            recordados[nivel] = v.toString();
            cambio = true;
        }

        escribir("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado' id='tablaDatos"
                 + QString::number(tabla++) + "'>");
        escribir(QStringLiteral("<THEAD>"));
        escribir(QStringLiteral("<TR>"));
        for (int c = primera; c < columnas; ++c)
            escribir("<TH onclick='sortReport(" + QString::number(c - primera) + ", \"" + tipos[c - primera]
                     + "\");' width='" + ancho(anchoColumna) + "%'>" + basListados::TextoDato(datos.columnas[c].nombre)
                     + "</TH>");
        escribir(QStringLiteral("</TR>"));
        escribir(QStringLiteral("</THEAD>"));
        escribir(QStringLiteral("<TBODY>"));

        // The page's header block takes the room of 13 rows; every table holds at least one.
        int contador = 13;
        int enTabla = 0;
        while (f < datos.filas.size() && (contador < limite || enTabla == 0)) {
            const auto& actual = datos.filas[f];
            if (enTabla > 0 && !formas.empty()) {
                bool otroGrupo = false;
                for (size_t nivel = 0; nivel < formas.size(); ++nivel)
                    otroGrupo = otroGrupo || cambia(actual, nivel);
                if (otroGrupo)
                    break;
            }
            const Variant& clave = actual[0];
            const QString id = clave.sinValor() ? QString(12, '0')
                                                : QStringLiteral("%1").arg(clave.toString(), 12, QLatin1Char('0'));
            escribir("<TR id='Animal" + basListados::TextoDato(id) + "'" + basListados::AtributosFilaHtml() + ">");
            for (int c = primera; c < columnas; ++c)
                escribir("<TD><NOBR>" + basListados::TextoDato(actual[c].toString()) + "</NOBR></TD>");
            escribir(QStringLiteral("</TR>"));
            ++contador;
            ++enTabla;
            ++f;
        }
        escribir(QStringLiteral("</TBODY></TABLE>"));
        if (t.salio())
            return ArchivoListado::cerrar();
        if (f < datos.filas.size() && contador >= limite)
            escribir(QStringLiteral("<HR class='Salto'>"));
    }

    t.setPaso(17);
    escribir(QStringLiteral("<H2>Totales</H2>"));
    escribir(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>"));
    escribir(QStringLiteral("<TR>"));
    escribir("<TH width='" + ancho(0.3 * anchoColumna) + "%'>&nbsp;</TH>");
    for (int c = primera; c < columnas; ++c)
        escribir("<TH  width='" + ancho(c == primera ? 0.7 * anchoColumna : anchoColumna) + "%' id='totalColumna"
                 + QString::number(c - primera) + "' tipoDato='Cadena' " + basListados::AtributosFilaHtml() + ">"
                 + basListados::TextoDato(datos.columnas[c].nombre) + "</TH>");
    t.paso(17, [] { basListados::TerminarPaginaConTotales(); });
    ArchivoListado::cerrar();
}

QString CPersonalizado::ObtenerCamposSinAgrupamiento(const QString& tabla)
{
    Trampa t(QStringLiteral("ObtenerCamposSinAgrupamiento"), ObjetoPersonalizado);
    QString campos;
    t.paso(1, [&] {
        try {
            conBase([&](db::BaseDatosDAO& b) {
                for (const auto& c : tablas::columnasDeTabla(b, tabla))
                    if (!m_agrupamiento.contains(c.nombre, Qt::CaseSensitive))
                        campos += ", " + tablas::cita(c.nombre);
            });
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::TablaEntradaNoEncontrada)
                throw;
            campos.clear();
        }
    });
    return campos.mid(2);
}

QStringList CPersonalizado::ObtenerArregloCampos(const QString& tabla)
{
    Trampa t(QStringLiteral("ObtenerArregloCampos"), ObjetoPersonalizado);
    QStringList nombres;
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                for (const auto& c : tablas::columnasDeTabla(b, tabla))
                    nombres << c.nombre;
            });
        }))
        return {};
    return nombres;
}
