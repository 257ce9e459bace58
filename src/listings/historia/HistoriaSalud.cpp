// The weight and health sections of the animal's history page: the weighings beside the
// body-condition scores, taken side by side by position, and the curative and preventive
// treatments merged by date.
#include "listings/historia/PaginaHistoria.h"
#include "listings/historia/SeccionesHistoria.h"

#include "data/Trampa.h"
#include "listings/basListados.h"
#include "platform/core/ErrorEjecucion.h"

namespace historia {

namespace {

QString celdaValor(const Variant& v)
{
    const QString texto = v.toString();
    return texto.isEmpty() ? QStringLiteral("<TD>-</TD>") : "<TD>" + basListados::TextoDato(texto) + "</TD>";
}

QString celdaFecha(const Variant& v, bool guionSinFecha)
{
    if (guionSinFecha && !fechaDe(v))
        return QStringLiteral("<TD>-</TD>");
    return "<TD>" + textoFecha(v, FormatoFecha::DiaMesCortoBarras) + "</TD>";
}

QString celdasPesaje(const std::vector<Variant>& f, bool soloPesajes)
{
    return celdaFecha(f[2], soloPesajes) + celdaValor(f[3]) + celdaValor(f[4]) + celdaValor(f[5]);
}

QString celdasCondicion(const std::vector<Variant>& f)
{
    return celdaFecha(f[2], false) + celdaValor(f[3]);
}

// A treatment's cell: its display text, "&nbsp;" when it has none.
void celdaTratamiento(const Variant& v)
{
    const QString texto = textoControl(v);
    linea("<TD>" + (texto.isEmpty() ? QStringLiteral("&nbsp;") : basListados::TextoDato(texto)) + "</TD>");
}

} // namespace

void seccionPesoCondicion(Trampa& t, int32_t idAnimal)
{
    db::Resultado pesajes, condiciones;
    const auto lectura = [&] {
        pesajes = leer(QStringLiteral("SELECT IDAnimal, Nombre, FechaPesaje, Peso, GananciaDiaria, GananciaAcumulada"
                                      " FROM sb_HistoriaPesajes WHERE IDAnimal = ? ORDER BY FechaPesaje"),
                       {idAnimal});
        condiciones = leer(QStringLiteral("SELECT IDAnimal, Nombre, Fecha, Condicion FROM sb_HistoriaCondicion"
                                          " WHERE IDAnimal = ? ORDER BY Fecha"),
                           {idAnimal});
    };
    if (!seccion(t, 40, "<H2>Peso y condición corporal</H2>", lectura, [&] { return pesajes.filas.empty() && condiciones.filas.empty(); }))
        return;
    paso(t, 43, [] {
        lineas({"<TABLE border='1' cellspacing='0' width='90%'><TR>",
                              "<TH width='10%' rowspan='2'>Fecha pesaje</TH>", "<TH width='30%' colspan='3'>Pesajes</TH>",
                              "<TH width='20%' colspan='2'>Cond.Corp.</TH>", "</TR><TR>", "<TH width='7%'>Peso (Kg.)</TH>",
                              "<TH width='7%'>Gan. diaria (gr.)</TH>", "<TH width='7%'>Gan. acum. (Kg.)</TH>",
                              "<TH width='10%'>Fecha</TH>", "<TH width='5%'>Cond.</TH></TR>"});
    });
    const size_t filas = std::max(pesajes.filas.size(), condiciones.filas.size());
    for (size_t i = 0; i < filas; ++i) {
        paso(t, 44, [&] {
            const bool hayPesaje = i < pesajes.filas.size();
            const bool hayCondicion = i < condiciones.filas.size();
            const QString pesaje = hayPesaje ? celdasPesaje(pesajes.filas[i], !hayCondicion) : QStringLiteral("<TD>-</TD>").repeated(4);
            const QString condicion = hayCondicion ? celdasCondicion(condiciones.filas[i]) : QStringLiteral("<TD>-</TD>").repeated(2);
            linea("<TR>" + pesaje + condicion + "</TR>");
        });
    }
    paso(t, 45, [] { linea(QStringLiteral("</TABLE>")); });
}

void seccionSalud(Trampa& t, int32_t idAnimal)
{
    db::Resultado curativas, preventivas;
    const auto lectura = [&] {
        curativas = leer(QStringLiteral("SELECT * FROM sb_HistoriaCurativa WHERE Animal = ? ORDER BY fCurativa"), {idAnimal});
        preventivas = leer(QStringLiteral("SELECT * FROM sb_HistoriaPreventiva WHERE Animal = ? ORDER BY fPrevent"), {idAnimal});
    };
    if (!seccion(t, 50, "<H2>Salud</H2>", lectura, [&] { return curativas.filas.empty() && preventivas.filas.empty(); }))
        return;
    paso(t, 53, [] {
        lineas({"<TABLE border='1' cellspacing='0' width='95%'><TR>", "<TH width='15%'>Tipo Tratamiento</TH>",
                              "<TH width='10%'>Fecha</TH>", "<TH width='30%'>Diagnóstico</TH>",
                              "<TH width='35%'>Tratamiento</TH>", "<TH width='10%'>Valor</TH>", "</TR>"});
    });
    size_t c = 0, p = 0;
    // Each turn writes one treatment, so the loop ends after every row was written once.
    while (c < curativas.filas.size() || p < preventivas.filas.size()) {
        bool curativa = p >= preventivas.filas.size();
        if (!curativa && c < curativas.filas.size()) {
            // On one day the curative treatment goes first; one whose date cannot be read too,
            // once the failure was reported.
            curativa = true;
            paso(t, 54, [&] {
                const auto fc = fechaDe(curativas.filas[c][2]);
                const auto fp = fechaDe(preventivas.filas[p][2]);
                if (!fc || !fp)
                    throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("Tratamiento sin fecha."));
                curativa = *fc <= *fp;
            });
        }
        if (curativa) {
            paso(t, 55, [&] {
                const auto& f = curativas.filas[c];
                linea(QStringLiteral("<TR><TD>Curativa</TD>"));
                for (size_t i = 2; i < f.size(); ++i)
                    if (curativas.columnas[i].nombre.compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) != 0)
                        celdaTratamiento(f[i]);
                linea(QStringLiteral("</TR>"));
            });
            ++c;
        } else {
            paso(t, 56, [&] {
                const auto& f = preventivas.filas[p];
                linea(QStringLiteral("<TR><TD>Preventiva</TD>"));
                linea("<TD>" + textoControl(f[2]) + "</TD>");
                linea(QStringLiteral("<TD>&nbsp;</TD>"));
                for (size_t i = 4; i < f.size(); ++i)
                    celdaTratamiento(f[i]);
                linea(QStringLiteral("</TR>"));
            });
            ++p;
        }
    }
    paso(t, 57, [] { linea(QStringLiteral("</TABLE>")); });
}

} // namespace historia
