#include "listings/rebano/SaludColumnas.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"

namespace rebano::salud {

std::vector<marco::Celda> encabezado(const std::vector<Columna>& columnas)
{
    std::vector<marco::Celda> r;
    int n = 0;
    for (const Columna& c : columnas)
        r.push_back(c.tipo.isEmpty() ? marco::alterna(c.ancho) : marco::orden(c.ancho, n++, c.tipo, c.texto));
    return r;
}

std::vector<marco::Celda> totales(const std::vector<Columna>& columnas)
{
    std::vector<marco::Celda> r;
    int n = 0;
    for (const Columna& c : columnas)
        r.push_back(c.tipo.isEmpty() ? marco::alterna(c.anchoTotal) : marco::total(c.anchoTotal, n++, c.tipoTotal, c.texto));
    return r;
}

marco::Pagina pagina(const QString& procedimiento, const QString& titulo, const std::vector<Columna>& columnas,
                     const QString& anchoEsquina)
{
    marco::Pagina p;
    p.procedimiento = procedimiento;
    p.titulo = titulo;
    p.encabezado = {encabezado(columnas)};
    p.totales = {totales(columnas)};
    p.anchoEsquina = anchoEsquina;
    return p;
}

void paginaDescriptores(const QString& procedimiento, const QString& titulo, const std::vector<CListadoFilaHtml>& descriptores,
                        bool periodo, const std::function<void()>& antes)
{
    Trampa t(procedimiento, QStringLiteral("CListado"));
    if (antes && !t.paso(1, antes))
        return;
    db::Resultado filas;
    if (!t.paso(2, [&] { filas = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT * FROM Personalizado")); }))
        return;
    t.paso(3, [&] { CListado::ImprimirListadoAnimal(titulo, filas, descriptores, periodo); });
}

} // namespace rebano::salud
