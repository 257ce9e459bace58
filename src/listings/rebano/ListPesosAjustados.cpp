// The adjusted-weight listing: each animal's weight adjusted to the farm's adjustment age and
// its value relative to the median of all the animals of the view, under two header rows.
#include "listings/rebano/ListadosSalud.h"

#include "data/ConexionFinca.h"
#include "listings/basListados.h"
#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

// The heading names the adjustment age in days, when the farm has one.
QString tituloPesosAjustados()
{
    const auto r = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                                     {QStringLiteral("EdadAjustePeso")});
    const QString edad = r.filas.empty() ? QString() : basListados::TextoControl(r.filas[0][0]);
    if (edad.isEmpty())
        return QStringLiteral("Pesos Ajustados (Por definir Edad de Ajuste)");
    return "Pesos Ajustados a " + basListados::TextoDato(edad) + " dias";
}

} // namespace

void ListPesosAjustados(const QString&)
{
    const QString dos = QStringLiteral("rowspan='2'");
    const QString cadena = QStringLiteral("Cadena");
    const QString numero = QStringLiteral("numero");
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListPesosAjustados");
    p.titulo = tituloPesosAjustados();
    p.encabezado = {{marco::orden("10", 0, cadena, "ID Animal", dos), marco::alterna("10", dos),
                     marco::orden("10", 1, cadena, "Madre", dos), marco::orden("10", 2, cadena, "Padre", dos),
                     marco::orden("10", 3, cadena, "Raza", dos), marco::orden("10", 4, cadena, "Sexo", dos),
                     marco::grupo("30", 4, "Ultimo Pesaje"), marco::orden("10", 9, cadena, "Fecha Edad Ajuste", dos),
                     marco::orden("10", 10, numero, "Peso Ajustado", dos),
                     marco::orden("30", 11, numero, "Valor Relativo", dos)},
                    {marco::orden("10", 5, cadena, "Fecha"), marco::orden("10", 6, numero, "Kg."),
                     marco::orden("10", 7, numero, "Gan.Diaria"), marco::orden("10", 8, numero, "Gan.Acum.")}};
    // The totals' headings have no ids: a click on them charts nothing.
    auto celda = [&](const QString& ancho, const QString& texto, bool rs) {
        return marco::simple("width='" + ancho + "%'" + (rs ? " " + dos : QString()), texto);
    };
    p.totales = {{celda("10", "ID Animal", true), marco::alterna("10", dos), celda("10", "Madre", true),
                  celda("10", "Padre", true), celda("10", "Raza", true), celda("10", "Sexo", true),
                  marco::grupo("30", 4, "Ultimo Pesaje"), celda("10", "Fecha Edad Ajuste", true),
                  celda("30", "Peso Ajustado", true), celda("30", "Valor Relativo", true)},
                 {celda("10", "Fecha", false), celda("10", "Kg.", false), celda("10", "Gan.Diaria", false),
                  celda("10", "Gan.Acum.", false)}};
    p.anchoEsquina = QStringLiteral("10");
    marco::escribir(p);
}

} // namespace rebano
