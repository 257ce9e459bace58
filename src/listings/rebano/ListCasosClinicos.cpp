// The clinical-case listings (animals on the hand-built frame, lots on the column-descriptor
// page) and the mastitis tests, whose rows show each test's own total of the four quarters.
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/PruebaMastitis.h"
#include "listings/rebano/SaludColumnas.h"

#include "listings/VariablesListado.h"
#include "listings/basListados.h"

namespace rebano {

using salud::Columna;

void CasosClinicos(const QString&)
{
    const std::vector<Columna> columnas = {
        {"Animal", "20", "Cadena", "15", "Cadena"},        {"Ident. Alterna", "15", {}, "15", {}},
        {"Sexo", "10", "Cadena", "10", "Cadena"},          {"Categoría", "10", "Cadena", "10", "Cadena"},
        {"Fecha", "10", "Cadena", "10", "Cadena"},         {"Diagnóstico", "10", "Cadena", "10", "Cadena"},
        {"Tratamiento", "10", "Cadena", "10", "Cadena"},   {"Cantidad", "10", "numero", "10", "Cadena"},
        {"Cuenta kardex", "10", "numero", "10", "Cadena"}, {"Tipo Animal", "10", "numero", "10", "Cadena"},
    };
    marco::escribir(
        salud::pagina(QStringLiteral("CasosClinicos"), QStringLiteral("Casos clínicos (Curativa)"), columnas, QStringLiteral("5")));
}

void ListCasosClinicosLote(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    salud::paginaDescriptores(QStringLiteral("ListCasosClinicosLote"), titulo,
                              {{15, 2, 0, texto, "Id Lote"},
                               {15, 2, 0, texto, "Categoría"},
                               {14, 2, 0, texto, "Fecha"},
                               {14, 2, 0, texto, "Diagnóstico"},
                               {14, 2, 0, texto, "Tratamiento"},
                               {14, 2, 0, texto, "Cantidad"},
                               {14, 2, 0, texto, "Cuenta kárdex"}},
                              true);
}

void Mastitis(const QString&)
{
    const std::vector<Columna> columnas = {
        {"ID Animal", "8", "Cadena", "8", "Cadena"}, {"Ident. Alterna", "10", {}, "10", {}},
        {"Fecha", "10", "Cadena", "10", "Cadena"},   {"Ade-Izq", "8", "numero", "8", "Numero"},
        {"Ade-Der", "8", "numero", "8", "Numero"},   {"Det-Izq", "8", "numero", "8", "Numero"},
        {"Det-Der", "8", "numero", "8", "Numero"},   {"Total", "8", "numero", "8", "Numero"},
    };
    marco::Pagina p = salud::pagina(QStringLiteral("Mastitis"), QStringLiteral("Prueba de mastitis"), columnas, QStringLiteral("8"));
    // A click on a test opens nothing.
    p.prefijoId.clear();
    p.celdas = [](const db::Resultado& filas, size_t f) {
        const auto& fila = filas.filas[f];
        const int ultima = static_cast<int>(fila.size()) - 1;
        QStringList celdas;
        for (int c = 1; c <= ultima; ++c) {
            if (filas.columnas[c].nombre == QLatin1String("NombreAlterno") && !gVerIdentAlterna)
                continue;
            QString valor;
            if (c == ultima && ultima >= 5) {
                QStringList cuartos;
                for (int q = ultima - 4; q < ultima; ++q)
                    cuartos << (fila[q].sinValor() ? QString() : fila[q].toString());
                valor = QString::number(PruebaMastitis::total(cuartos));
            } else {
                valor = basListados::TextoDato(fila[c].sinValor() ? QString() : fila[c].toString());
            }
            celdas << "<TD align='center'>" + valor + "</TD>";
        }
        return celdas;
    };
    marco::escribir(p);
}

} // namespace rebano
