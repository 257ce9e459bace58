// The preventive-treatment listings: treatments applied to animals on the hand-built frame, and
// treatments applied to and due to lots on the column-descriptor page.
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/SaludColumnas.h"

#include "data/ConexionFinca.h"

namespace rebano {

using salud::Columna;

void PreventivaEjecutado(const QString&)
{
    const std::vector<Columna> columnas = {
        {"ID Animal", "15", "Cadena", "10", "Cadena"},    {"Ident. Alterna", "10", {}, "10", {}},
        {"Sexo", "10", "Cadena", "10", "Cadena"},         {"Categoría", "10", "Cadena", "10", "Cadena"},
        {"Fecha", "10", "Cadena", "10", "Cadena"},        {"Tratamiento", "35", "Cadena", "35", "Cadena"},
        {"Cantidad", "10", "numero", "10", "Cadena"},     {"Cuenta kardex", "10", "numero", "10", "Cadena"},
    };
    marco::escribir(salud::pagina(QStringLiteral("PreventivaEjecutado"), QStringLiteral("Medicina preventiva (ejecutado)"),
                                  columnas, QStringLiteral("5")));
}

void ListPreventivaEjecutadoLote(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    salud::paginaDescriptores(QStringLiteral("ListPreventivaEjecutadoLote"), titulo,
                              {{17, 2, 0, texto, "ID Lote"},
                               {17, 2, 0, texto, "Categoría"},
                               {16, 2, 0, texto, "Fecha"},
                               {17, 2, 0, texto, "Tratamiento"},
                               {16, 2, 0, CListado::NumeroHtml(), "Cantidad"},
                               {17, 2, 0, texto, "Cuenta Kárdex"}},
                              true);
}

void ListPreventivaPeriodoLote(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    const QString numero = CListado::NumeroHtml();
    // The totals were made before: they still count the treatments without a due day.
    salud::paginaDescriptores(
        QStringLiteral("ListPreventivaPeriodoLote"), titulo,
        {{16, 2, 0, texto, "Id Lote"},
         {14, 2, 0, numero, "Edad"},
         {14, 2, 0, texto, "Categoría"},
         {14, 2, 0, texto, "Tratamiento"},
         {14, 2, 0, texto, "Fecha Aplic."},
         {14, 2, 0, texto, "Estimado Por"},
         {14, 0, 0, numero, "Días"}},
        true, [] { gBaseDatos->conexion()->ejecutar(QStringLiteral("DELETE FROM Personalizado WHERE FechaAplica = ?"), {QStringLiteral("-")}); });
}

} // namespace rebano
