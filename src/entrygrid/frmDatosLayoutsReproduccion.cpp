// Layouts of the reproduction kinds: heats and services, castrations, embryo transfers,
// pregnancy checks and farrowings with their litters. Each grid opens empty and only adds rows,
// except the castrations, which list the males not castrated yet.
#include "entrygrid/frmDatos.h"

#include "common/basGrillas.h"
#include "data/ModoCliente.h"
#include "data/Trampa.h"
#include "entrygrid/ColumnasGrilla.h"
#include "platform/core/Fecha.h"
#include "platform/grid/DataGrid.h"

using namespace ColumnasGrilla;

namespace {
const QString Objeto = QStringLiteral("frmDatos");
} // namespace

void frmDatos::AlistarRejillaCalores()
{
    Trampa t(QStringLiteral("AlistarRejillaCalores"), Objeto);
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT Fecha, IDAnimal, IDToro, Observaciones, IDEmpleado, EsServicio "
                                          "FROM CaloresServicios WHERE IDAnimal IS NULL"), false))
        return;
    t.paso(3, [&] {
        grid::DataGrid& g = *grdDatos;
        ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
        ajustar(g, 1, 1500, QStringLiteral("ID Hembra"));
        ajustar(g, 2, 1500, QStringLiteral("ID Semental"), Centrado | Izquierda);
        ajustar(g, 3, 2000, QStringLiteral("Observaciones"));
        ajustar(g, 4, 1500, QStringLiteral("Encargado"));
        CargarComboGeneral(QStringLiteral("ListaEmpleados"), 4, 0, 1, QStringLiteral("Nombre"), Fecha::hoy().date());
        ajustar(g, 5, 0, QString(), Oculta);
    });
}

void frmDatos::AlistarRejillaCastraciones()
{
    Trampa t(QStringLiteral("AlistarRejillaCastraciones"), Objeto);
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT IDAnimal, Nombre, FechaCastracion FROM Animales WHERE Sexo = 0 "
                                          "AND FechaCastracion IS NULL AND EsPajilla = 0 ORDER BY Nombre"), false))
        return;
    t.paso(0, [&] {
        grid::DataGrid& g = *grdDatos;
        ajustar(g, 0, 0, QString(), Oculta);
        ajustar(g, 1, 1500, QStringLiteral("ID Semental"));
        ajustar(g, 2, 1500, QStringLiteral("Fecha Castración"), Centrado, FormatoFecha);
    });
}

void frmDatos::AlistarRejillaTransferencia()
{
    Trampa t(QStringLiteral("AlistarRejillaTransferencia"), Objeto);
    if (!abrirEnPaso(t, 0, QStringLiteral("SELECT Fecha, IDAnimal, IDPadre, IDMadreGenetica, IDCria, EdadEmbrion "
                                          "FROM TransferenciaEmbriones WHERE IDAnimal IS NULL"), false))
        return;
    t.paso(0, [&] {
        grid::DataGrid& g = *grdDatos;
        ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
        ajustar(g, 1, 1500, QStringLiteral("ID Hembra Receptora"), Centrado | Izquierda);
        ajustar(g, 2, 1500, QStringLiteral("ID Semental"), Centrado | Izquierda);
        ajustar(g, 3, 1500, QStringLiteral("ID Madre Genética"), Centrado | Izquierda);
        ajustar(g, 4, 1500, QStringLiteral("ID Cría"), Centrado | Izquierda);
        ajustar(g, 5, 1500, QStringLiteral("Edad Embrión (Días)"), Centrado | Izquierda);
    });
}

void frmDatos::AlistarRejillaPalpaciones()
{
    Trampa t(QStringLiteral("AlistarRejillaPalpaciones"), Objeto);
    grid::DataGrid& g = *grdDatos;
    const QDate hoy = Fecha::hoy().date();
    if (!abrirEnPaso(t, 1, QStringLiteral("SELECT Fecha, IDAnimal, EstimarPorPalpacion, DiasGestacion, IDHallazgoOvarico, "
                                          "IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, Tratamiento, FechaPartoEsperado "
                                          "FROM Palpaciones WHERE IDAnimal IS NULL"), false))
        return;
    if (!t.paso(3, [&] {
            ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID Hembra"));
            ajustar(g, 2, 1500, QStringLiteral("Estimar por"));
            basFunciones::CargarComboFijoGrilla(g, QStringLiteral("EstimarPor"), 2);
        }))
        return;
    if (!t.paso(4, [&] { ajustar(g, 3, 2000, QStringLiteral("Días Gestación")); }))
        return;
    if (!t.paso(5, [&] {
            ajustar(g, 4, 1500, QStringLiteral("Hallazgos"));
            CargarComboGeneral(QStringLiteral("ListaHallazgos"), 4, 0, 4, QStringLiteral("Descripcion"), hoy);
        }))
        return;
    // The three finer findings stay hidden, each with the list of its part.
    const char* const ocultas[] = {"Ov. Izquierdo", "Utero", "Secreción"};
    for (int col = 5; col <= 7; ++col) {
        if (!t.paso(col + 1, [&] {
                ajustar(g, col, 1500, QString::fromUtf8(ocultas[col - 5]), Centrado | Oculta);
                CargarComboGeneral(QStringLiteral("ListaHallazgos"), col, 0, 4, QStringLiteral("Descripcion"), hoy);
            }))
            return;
    }
    t.paso(7, [&] {
        ajustar(g, 8, 2000, QStringLiteral("Tratamiento"));
        ajustar(g, 9, 1500, QStringLiteral("Fecha esperada parto"), Centrado, FormatoFecha);
    });
}

void frmDatos::AlistarRejillaPartos()
{
    Trampa t(QStringLiteral("AlistarRejillaPartos"), Objeto);
    grid::DataGrid& g = *grdDatos;
    // One row is a farrowing and the litter born at it; the fields that both tables have are
    // named after their table, as the checks read them.
    if (!abrirEnPaso(t, 0, QStringLiteral(
                               "SELECT p.Fecha AS Fecha, p.IDAnimal AS \"p.IDAnimal\", p.IDObservacion AS IDObservacion, "
                               "c.Nacidos AS Nacidos, c.Momias AS Momias, c.Mortinatos AS Mortinatos, "
                               "c.NacidosVivos AS NacidosVivos, c.PesoAlNacer AS PesoAlNacer, p.IDParto AS \"p.IDParto\", "
                               "c.IDAnimal AS \"c.IDAnimal\", c.IDParto AS \"c.IDParto\", c.FechaCamada AS FechaCamada, "
                               "c.IDCamada AS IDCamada, c.IDPadre AS IDPadre "
                               "FROM Partos p INNER JOIN Camada c ON p.IDParto = c.IDParto AND p.Fecha = c.FechaCamada "
                               "WHERE p.IDAnimal IS NULL"), true))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 1500, QString(), Centrado, FormatoFecha);
            ajustar(g, 1, 1500, QStringLiteral("ID Madre"), Centrado | Izquierda);
            CargarComboIDhembra(1, 0, 1, QStringLiteral("Nombre"), Fecha::hoy().date());
            CargarComboGeneral(QStringLiteral("ListaObsParto"), 2, 0, 1, QStringLiteral("Descripcion"), Fecha::hoy().date());
            ajustar(g, 2, 1500, QStringLiteral("Tipo Parto"), Centrado | Izquierda);
            const struct {
                int ancho;
                const char* caption;
            } conteos[] = {{1100, "Nacidos"}, {1100, "Momias"}, {1100, "Mortinatos"}, {1500, "Nacidos Vivos"}};
            for (int i = 0; i < 4; ++i)
                ajustar(g, 3 + i, conteos[i].ancho, QString::fromLatin1(conteos[i].caption), Centrado | Izquierda);
            // The client mode weighs each piglet instead: the litter's weight is their sum.
            if (gModoNubrecia)
                ajustar(g, 7, 0, QString(), Oculta);
            else
                ajustar(g, 7, 1100, QStringLiteral("Peso al Nacer"), Centrado | Izquierda);
            for (int col = 8; col <= 13; ++col)
                ajustar(g, col, 0, QString(), Oculta);
        }))
        return;
    t.paso(0, [&] { cerrarDisposicion(); });
}
