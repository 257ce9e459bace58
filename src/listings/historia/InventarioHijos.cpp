#include "listings/historia/InventarioHijos.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/CorridaListado.h"
#include "listings/marco/MarcoListado.h"
#include "listings/personalizado/CPersonalizado.h"

namespace basListados {

void ListInventarioHijos()
{
    using namespace marco;
    Pagina p;
    p.procedimiento = QStringLiteral("ListInventarioHijos");
    p.titulo = QStringLiteral("Inventario de Hijos");
    const QString dosFilas = QStringLiteral("rowspan='2'");
    // The weighing's date and weight stand under one "Pesaje" heading, in the second row; their
    // sort and totals numbers still follow the page's column order.
    p.encabezado = {
        {orden("15", 0, "Cadena", "ID Animal", dosFilas), orden("9", 1, "Cadena", "Madre", dosFilas),
         orden("9", 2, "Cadena", "Padre", dosFilas), orden("9", 3, "Cadena", "Raza(%)", dosFilas),
         orden("6", 4, "numero", "Edad", dosFilas), orden("6", 5, "Cadena", "Sexo", dosFilas),
         orden("9", 6, "Cadena", "Color", dosFilas), grupo("18", 2, "Pesaje"),
         orden("10", 9, "Cadena", QString::fromUtf8("Categoría"), dosFilas)},
        {orden("10", 7, "Cadena", "Fecha"), orden("8", 8, "numero", "kg.")},
    };
    p.totales = {{total("10", 0, "Cadena", "ID Animal"), total("9", 1, "Cadena", "Madre"),
                  total("9", 2, "Cadena", "Padre"), total("9", 3, "Cadena", "Raza(%)"),
                  total("6", 4, "Numero", "Edad"), total("6", 5, "Cadena", "Sexo"), total("9", 6, "Cadena", "Color"),
                  total("9", 7, "Cadena", "Fecha"), total("9", 8, "Numero", "kg."),
                  total("10", 9, "Cadena", QString::fromUtf8("Categoría"))}};
    p.anchoEsquina = QStringLiteral("5");
    escribir(p);
}

} // namespace basListados

namespace historia {

void MostrarInventarioHijos(int32_t idAnimal)
{
    Trampa t(QStringLiteral("cmdHijos_Click"), QStringLiteral("frmAnimal"));
    CPersonalizado& motor = gPersonalizado();
    if (!t.paso(1, [&] {
            motor.EliminarTablaPersonalizado();
            gBaseDatos->conexion()->ejecutar(
                QStringLiteral("CREATE TABLE Personalizado AS SELECT CAST(IdHijo AS TEXT) AS Animal, NombreHijo AS Nombre,"
                               " Madre, Padre, Raza, CAST(EdadHijo AS TEXT) AS Edad, CAST(SexoHijo AS TEXT) AS Sexo, Color,"
                               " UltPesaje, Kg, 'Calculado' AS Categoria"
                               " FROM vw_ListHijosInventario WHERE IDAnimal = ? ORDER BY NombreHijo, IdHijo"),
                {idAnimal});
        }))
        return;
    if (!t.paso(2, [&] {
            // Text columns, then the calculated cells: the sex as H or M, the breed and category.
            motor.VolverCadenaCamposPersonalizado();
            motor.Calcular(QStringLiteral("Personalizado"));
        }))
        return;
    if (!t.paso(3, [&] {
            QString campos;
            motor.GeneraTablaTotales(QStringLiteral("Personalizado"), campos);
            motor.LlenarTotales(campos);
        }))
        return;
    t.paso(4, [] { basListados::MostrarListado(102); });
}

} // namespace historia
