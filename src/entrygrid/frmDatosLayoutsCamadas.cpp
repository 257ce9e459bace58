// Layouts of the sow and litter cycle: weanings with the dam's data, cross-fostering, litter
// deaths, individual and litter weanings, and body condition. All of them only add rows; the
// litter of a row is looked up from its sow when she is picked.
#include "entrygrid/frmDatos.h"

#include "common/basCombos.h"
#include "common/basGrillas.h"
#include "data/Trampa.h"
#include "entrygrid/ColumnasGrilla.h"
#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using namespace ColumnasGrilla;

namespace {
const QString Objeto = QStringLiteral("frmDatos");
} // namespace

void frmDatos::AlistarRejillaDestetes()
{
    Trampa t(QStringLiteral("AlistarRejillaDestetes"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal FROM Destetes WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QStringLiteral("Fecha Destete"), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
            agregar(g, 2, QStringLiteral("Peso cria"), 1000, 0);
        }))
        return;
    if (!t.paso(14, [&] {
            grid::ValueItems& secar = agregar(g, 3, QStringLiteral("Secar Madre"), 1200, 0).ValueItems();
            secar.setTranslate(true);
            secar.setPresentation(grid::dbgComboBox);
            secar.Add(Variant(0), QStringLiteral("No"));
            secar.Add(Variant(1), QStringLiteral("Sí"));
            agregar(g, 4, QStringLiteral("Cond. Corporal Madre"), 1800, SoloLectura);
            agregar(g, 5, QStringLiteral("Ultima producción Madre"), 2000, SoloLectura);
            agregar(g, 6, QStringLiteral("Cria/Madre"), 0, Oculta);
            agregar(g, 7, QStringLiteral("IDMadre"), 0, Oculta);
        }))
        return;
    t.paso(14, [&] { cerrarDisposicion(); });
}

void frmDatos::AlistarRejillaAtetes()
{
    Trampa t(QStringLiteral("AlistarRejillaAtetes"), Objeto);
    grid::DataGrid& g = *grdDatos;
    const QDate hoy = Fecha::hoy().date();
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, "
                                          "NumeroLechones, NuevaCamada, IDAtete FROM Atetes WHERE IDAtete IS NULL"), true))
        return;
    t.paso(0, [&] {
        ajustar(g, 0, 1500, QStringLiteral("Fecha Atete"), Centrado, FormatoFecha);
        CargarComboGeneral(QStringLiteral("Animales"), 1, 0, 1, QStringLiteral("Nombre"), hoy);
        ajustar(g, 1, 1500, QStringLiteral("ID Animal Entrega"));
        ajustar(g, 2, 1500, QStringLiteral("ID Camada Entrega"), Centrado | SoloLectura);
        CargarComboGeneral(QStringLiteral("Animales"), 3, 0, 1, QStringLiteral("Nombre"), hoy);
        ajustar(g, 3, 1500, QStringLiteral("ID Animal Recibe"));
        ajustar(g, 4, 1500, QStringLiteral("ID Camada Recibe"), Centrado | SoloLectura);
        ajustar(g, 5, 1500, QStringLiteral("N° Lechones"));
        basFunciones::CargarComboSiNo(6, QStringLiteral("Si"), QStringLiteral("No"), g);
        ajustar(g, 6, 1500, QStringLiteral("Nueva Camada"));
        ajustar(g, 7, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaMuerteCamada()
{
    Trampa t(QStringLiteral("AlistarRejillaMuerteCamada"), Objeto);
    grid::DataGrid& g = *grdDatos;
    const QDate hoy = Fecha::hoy().date();
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT FechaMuerte, IDAnimal, IDCamada, IDDiagnostico, NumeroLechonesMuertos "
                                          "FROM MuerteCamada WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QStringLiteral("Fecha Muerte"), Centrado, FormatoFecha);
            CargarComboGeneral(QStringLiteral("MuerteCamada"), 1, 0, 1, QStringLiteral("Nombre"), hoy);
            ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
            ajustar(g, 2, 1500, QStringLiteral("ID Camada"), Centrado | Izquierda);
            CargarComboGeneral(QStringLiteral("ListaDiagnosticos"), 3, 0, 1, QStringLiteral("Descripcion"), hoy);
            ajustar(g, 3, 1500, QStringLiteral("Motivo Muerte"), Centrado | Izquierda).setDataWidth(100);
            ajustar(g, 4, 1800, QStringLiteral("N° Lechones Muertos"), Centrado | Izquierda);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}

void frmDatos::AlistarRejillaDesteteIndividual()
{
    Trampa t(QStringLiteral("AlistarRejillaDesteteIndividual"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal FROM Destetes WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QStringLiteral("Fecha Destete"), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
            basFunciones::CargarComboGrilla(g, 1, QStringLiteral("Animales"), QStringLiteral("IDAnimal"), QStringLiteral("Nombre"),
                                            1500, QStringLiteral("Presente = -1 and FechaDestete is null"), QStringLiteral("Nombre"),
                                            QString(), 0, grid::dbgSortedComboBox);
            // The weaning weight is typed beside the row; the weaning's records take it by name.
            agregar(g, 2, QStringLiteral("Peso"), 1000, 0);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}

void frmDatos::AlistarRejillaDesteteCamada()
{
    Trampa t(QStringLiteral("AlistarRejillaDesteteCamada"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT FechaDestete, IDAnimal, IDCamada, NumeroLechonesDestetos, PesoDestete "
                                          "FROM DesteteCamada WHERE IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QStringLiteral("Fecha Destete"), Centrado, FormatoFecha);
            CargarComboGeneral(QStringLiteral("MuerteCamada"), 1, 0, 1, QStringLiteral("Nombre"), Fecha::hoy().date());
            ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
            ajustar(g, 2, 1500, QStringLiteral("ID Camada"), Centrado | Izquierda);
            ajustar(g, 3, 1800, QStringLiteral("N° Lechones Destetos"), Centrado | Izquierda);
            ajustar(g, 4, 1500, QStringLiteral("Peso Destete"), Centrado | Izquierda);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}

void frmDatos::AlistarRejillaCondicionCorporal()
{
    Trampa t(QStringLiteral("AlistarRejillaCondicionCorporal"), Objeto);
    grid::DataGrid& g = *grdDatos;
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal, Condicion FROM CondicionCorporal WHERE IDAnimal IS NULL"), true))
        return;
    t.paso(0, [&] {
        ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
        ajustar(g, 1, 1500, QStringLiteral("ID Animal"), Centrado | Izquierda);
        ajustar(g, 2, 1500, QStringLiteral("Cond. Corporal"), Centrado | Izquierda);
    });
}
