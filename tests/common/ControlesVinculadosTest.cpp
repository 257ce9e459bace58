// Selecting a tree node by the id in its key, and locking and clearing grid columns.
#include "FincaPrueba.h"

#include "common/ControlesVinculados.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using namespace basFunciones;

TEST(ArbolPorId, SeleccionaElPrimerNodoConEseId)
{
    controls::TreeView arbol;
    arbol.Add("", "k1", "Granja");
    arbol.Add("k1", "k12", "Galpón 12");
    arbol.Add("k1", "kk7", "Corral 7");
    arbol.Add("", "k7", "Otro 7");

    fncSetTreeViewSelectedNode(arbol, 12);
    EXPECT_EQ(arbol.SelectedItem(), "k12");
    fncSetTreeViewSelectedNode(arbol, 7);  // "kk7" comes first
    EXPECT_EQ(arbol.SelectedItem(), "kk7");
    fncSetTreeViewSelectedNode(arbol, 99);  // no key carries it: the selection stays
    EXPECT_EQ(arbol.SelectedItem(), "kk7");
}

class GrillaTest : public FincaPrueba {};

TEST_F(GrillaTest, BloquearYLimpiarColumna)
{
    abrirFincaNueva();
    conexion()->ejecutarScript("CREATE TABLE Mov (ID INTEGER PRIMARY KEY, Motivo VARCHAR(20), Peso REAL)");
    conexion()->ejecutar("INSERT INTO Mov (ID, Motivo, Peso) VALUES (1, 'Venta', 95.5)");
    auto rs = gConexionADO->abrirRecordset("SELECT ID, Motivo, Peso FROM Mov");
    grid::DataGrid grilla;
    grilla.setDataSource(rs);

    MarcarColumnaGrilla(grilla, 1);
    EXPECT_TRUE(grilla.Columns(1).Locked());
    EXPECT_EQ(grilla.Columns(1).Value().toString(), "Venta");

    LimpiarCeldaGrilla(grilla, 2);
    EXPECT_TRUE(grilla.Columns(2).Locked());
    EXPECT_TRUE(rs->Fields(2).Value().esNull());
    EXPECT_FALSE(grilla.Columns(0).Locked());
}
