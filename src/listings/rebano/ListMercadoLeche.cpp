// The milk market listing: the sales that its filter window put into the work table, one row
// per sale, headed by the work table's own column names; a row opens its sale.
#include "listings/rebano/ListadosVarios.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/basListados.h"
#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

// An empty or zero value shows as a dot, so that the figures that matter stand out.
QString celdaLeche(const Variant& valor)
{
    const QString texto = valor.sinValor() ? QString() : valor.toString();
    const QString visto = valor.esNull() || texto == QLatin1String("0") ? QStringLiteral(".") : basListados::TextoDato(texto);
    return "<TD><NOBR>" + visto + "</NOBR></TD>";
}

} // namespace

void ListMercadoLeche(const QString&)
{
    std::vector<marco::Celda> columnas;
    {
        Trampa t(QStringLiteral("ListMercadoLeche"), QStringLiteral("CListado"));
        if (!t.paso(1, [&] {
                const auto r = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT * FROM Personalizado LIMIT 0"));
                for (size_t c = 1; c < r.columnas.size(); ++c)
                    columnas.push_back(
                        marco::simple(QStringLiteral("width='10%' rowspan='1'"), basListados::TextoDato(r.columnas[c].nombre)));
            }))
            return;
    }
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListMercadoLeche");
    p.titulo = QStringLiteral("Mercado Leche");
    p.plana = true;
    p.encabezado = {columnas};
    p.totales = {columnas};
    p.anchoEsquina = QStringLiteral("10");
    p.prefijoId = QStringLiteral("MercadoLeche");
    p.celdas = [](const db::Resultado& filas, size_t f) {
        QStringList r;
        const auto& fila = filas.filas[f];
        for (size_t c = 1; c < fila.size(); ++c)
            r << celdaLeche(fila[c]);
        return r;
    };
    marco::escribir(p);
}

} // namespace rebano
