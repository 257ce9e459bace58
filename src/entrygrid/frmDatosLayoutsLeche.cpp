// Layouts of the lactation kinds: milk records, first milkings, dry-offs and mastitis tests.
// Three of them show, beside the row being typed, figures of the animal's history in computed
// columns that the grid's fetch fills from the clone of the recordset.
#include "entrygrid/frmDatos.h"

#include "data/Trampa.h"
#include "entrygrid/ColumnasGrilla.h"
#include "platform/grid/DataGrid.h"

using namespace ColumnasGrilla;

namespace {
const QString Objeto = QStringLiteral("frmDatos");
} // namespace

void frmDatos::AlistarRejillaLeche()
{
    Trampa t(QStringLiteral("AlistarRejillaLeche"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal, Litros, DiasLactancia, Grasa, Proteina, Reductasa, CS, UFC "
                                          "FROM ControlLechero WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID cerda"), Centrado | Izquierda);
            ajustar(g, 2, 1000, QStringLiteral("Litros"), Centrado | Izquierda);
            ajustar(g, 3, 1000, QStringLiteral("Días Lactancia"), Centrado | Izquierda);
            // The previous record of the lactation, beside the row; one more column that stays
            // hidden keeps the quality fields at positions 8 to 12.
            agregar(g, 4, QStringLiteral("Días desde Ult. control"), 1800, Centrado);
            agregar(g, 5, QStringLiteral("Fecha Ult.Ordeño"), 1400, Centrado);
            agregar(g, 6, QStringLiteral("Litros Ult. Ordeño"), 1400, Centrado);
            agregar(g, 7, QString(), 0, Oculta);
            for (int col = 8; col <= 12; ++col)
                ajustar(g, col, 0, QString(), Centrado | CeldaCentrada | Oculta);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}

void frmDatos::AlistarRejillaOrdeno()
{
    Trampa t(QStringLiteral("AlistarRejillaOrdeño"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal, Litros, EsPrimero FROM ControlLechero WHERE IDAnimal IS NULL"), false))
        return;
    t.paso(0, [&] {
        ajustar(g, 0, 1500, QString(), Centrado | Izquierda, FormatoFecha);
        ajustar(g, 1, 1500, QStringLiteral("ID Hembra Receptora"), Centrado | Izquierda);
        ajustar(g, 2, 1500, QStringLiteral("Litros 1er Ordeño"), Centrado | Izquierda);
        ajustar(g, 3, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaSecado()
{
    Trampa t(QStringLiteral("AlistarRejillaSecado"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT Fecha, IDAnimal, DiasLactancia FROM Secado WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(2, [&] {
            ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID cerda"), Centrado | Izquierda);
            ajustar(g, 2, 1500, QStringLiteral("Días Lactancia"), Centrado | Izquierda);
        }))
        return;
    // The day's production and condition of the sow: shown, and typed in to be recorded.
    if (!t.paso(3, [&] { agregar(g, 3, QStringLiteral("Ultima Producción"), 0, 0); }))
        return;
    t.paso(4, [&] {
        agregar(g, 4, QStringLiteral("Condición Corporal"), 0, 0);
        cerrarDisposicion();
    });
}

void frmDatos::AlistarRejillaMastitis()
{
    Trampa t(QStringLiteral("AlistarRejillaMastitis"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal, Ade_Der, Det_Der, Det_Izq, Ade_Izq FROM ControlMastitis "
                                          "WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
            const char* const cuartos[] = {"Adelante Derecho", "Detrás Derecho", "Detrás Izquierdo", "Adelante Izquierdo"};
            for (int i = 0; i < 4; ++i)
                ajustar(g, 2 + i, 1500, QString::fromUtf8(cuartos[i]), Centrado | Izquierda | VaciaNula);
            agregar(g, 6, QStringLiteral("Total"), 1500, Centrado);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}
