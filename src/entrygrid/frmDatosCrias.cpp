// The piglet windows of the client mode: a count of piglets typed for a litter event (dead,
// weaned, fostered) opens the litter's piglets to tick that many; the piglets born alive of a
// farrowing open a window to name, sex and weigh each, and their weights make the litter's
// birth weight. What is chosen waits in the window until the row is written.
#include "entrygrid/frmDatos.h"

#include "data/ModoCliente.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "data/basDatosListas.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "events/basCamada.h"
#include "events/frmDetalleCamada.h"
#include "events/frmDetalleParto.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/XArrayDB.h"

namespace {

const QString Objeto = QStringLiteral("frmDatos");

bool ligadaA(grid::DataGrid& g, int col, const QString& campo)
{
    return g.Columns(col).DataField().compare(campo, Qt::CaseInsensitive) == 0;
}

} // namespace

void frmDatos::ValidarCriasMuertas(int col)
{
    elegirCrias(col, QStringLiteral("NumeroLechonesMuertos"), 1, QStringLiteral("IDCamada"));
}

void frmDatos::ValidarCriasADestetar(int col)
{
    elegirCrias(col, QStringLiteral("NumeroLechonesDestetos"), 2, QStringLiteral("IDCamada"));
}

void frmDatos::ValidarCriasAAtetar(int col)
{
    elegirCrias(col, QStringLiteral("NumeroLechones"), 0, QStringLiteral("IDCamadaEntrega"));
}

void frmDatos::elegirCrias(int col, const QString& campo, int tipo, const QString& columnaCamada)
{
    if (!gModoNubrecia || !ligadaA(*grdDatos, col, campo))
        return;
    static const char* const procedimientos[] = {"ValidarCriasAAtetar", "ValidarCriasMuertas", "ValidarCriasADestetar"};
    Trampa t(QString::fromLatin1(procedimientos[tipo]), Objeto);
    m_estado.bDialogoAbierto = true;
    t.paso(1, [&] {
        frmDetalleCamada ventana(this);
        ventana.TipoGridCria = tipo;
        ventana.CantidadChequeable = entero(col);
        ventana.IDCamada = grdDatos->Columns(columnaCamada).Value().sinValor() ? 0 : grdDatos->Columns(columnaCamada).Value().toInt32();
        VentanaModal::mostrar(ventana);
        if (ventana.DialogResult != 1) {
            gFilaInvalida = true;
            return;
        }
        m_estado.oArrayCrias = ventana.ArrayResultado;
    });
}

void frmDatos::ValidaCrearCrias(int col)
{
    if (!gModoNubrecia || !ligadaA(*grdDatos, col, QStringLiteral("NacidosVivos")))
        return;
    Trampa t(QStringLiteral("ValidaCrearCrias"), Objeto);
    m_estado.bDialogoAbierto = true;
    t.paso(1, [&] {
        frmDetalleParto ventana(this);
        // The dam's name as her list shows it.
        const grid::ValueItems& madres = grdDatos->Columns(1).ValueItems();
        const int indice = madres.indiceDeValor(valor(1));
        if (indice >= 0)
            ventana.NombreMadre = madres.Item(indice).DisplayValue;
        ventana.NumeroParto = gNumeroPartoNuevo;
        ventana.setNumeroHijos(entero(col));
        VentanaModal::mostrar(ventana);
        // Closed without accepting: the count stands and the earlier piglets stay chosen.
        if (ventana.DialogResult != 1)
            return;
        m_estado.oArrayCrias = ventana.MyArray;
        AsignarPesoCrias();
    });
}

void frmDatos::AsignarPesoCrias()
{
    // The litter's birth weight in the client mode is the total of the piglets weighed.
    double total = 0;
    if (const auto& crias = m_estado.oArrayCrias)
        for (int fila = crias->LowerBound(1); fila <= crias->UpperBound(1); ++fila)
            total += ReglasGrilla::numero(crias->Value(fila, basCamada::DetalleParto::Peso)).value_or(0.0);
    poner(QStringLiteral("PesoAlNacer"), Variant(total));
}
