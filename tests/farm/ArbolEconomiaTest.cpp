// The economy tree: its build from the four tables, the menu each node pops, and the items of
// those menus (new activity, new item, item deleted or refused, activity disabled and enabled).
#include "PruebaParametros.h"

#include "farm/ArbolEconomia.h"
#include "farm/ImagenesArbol.h"
#include "farm/frmPopup.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

class ArbolEconomiaTest : public PruebaParametros {
protected:
    void SetUp() override
    {
        PruebaParametros::SetUp();
        // Activity 2 disabled, activity 3 with Activo Null; an item of a gone activity and one
        // whose type is not its concept's.
        ejecutar("INSERT INTO ListaActividades (IDActividad, Descripcion, Activo) VALUES (2, 'Ganado', 0), (3, 'Cultivos', NULL)");
        ejecutar("INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (9, 1, 1, 'Huérfano'), "
                 "(1, 2, 1, 'Cruzado')");
        abrir();
        elegir("PUC");
    }
    controls::TreeView* t() { return arbol("tvwEconomia"); }
    // A right click on a node (empty: on empty space) as the window handles it.
    void clicDerecho(const QString& clave, const QString& item, const std::optional<QString>& respuesta = std::nullopt)
    {
        QPoint p(5, t()->viewport()->height() - 2);
        if (clave.isEmpty()) {
            // Empty space below the roots.
            t()->collapseAll();
        } else {
            t()->scrollToItem(t()->Nodo(clave));
            p = t()->visualItemRect(t()->Nodo(clave)).center();
        }
        Guion::encolar("Menu", item);
        if (respuesta)
            Guion::responderTexto(*respuesta);
        f->tvwEconomia_MouseDown(2, p);
    }
    QString menuPedido() { return Guion::preguntas().empty() ? QString() : Guion::preguntas().back().texto; }
};

TEST_F(ArbolEconomiaTest, CadaActividadConTodosLosTiposYConceptosYLosRubrosEnSuLugar)
{
    f->show();
    EXPECT_EQ(t()->topLevelItemCount(), 3);
    for (const char* a : {"A1", "A2", "A3"}) {
        ASSERT_NE(t()->Nodo(QString(a) + "T1D1"), nullptr) << a;
        ASSERT_NE(t()->Nodo(QString(a) + "T2D7"), nullptr) << a;
        EXPECT_EQ(t()->Nodo(QString(a) + "T1")->childCount(), 2) << a;
    }
    EXPECT_EQ(t()->Nodo("A1T1D1")->childCount(), 5);
    ASSERT_NE(t()->Nodo("A1T1D1ICerdas descarte"), nullptr);
    EXPECT_EQ(t()->Nodo("A1T2D3IConcentrado")->text(0), "Concentrado");
    EXPECT_EQ(t()->Nodo("A9T1D1IHuérfano"), nullptr);
    EXPECT_EQ(t()->Nodo("A1T2D1ICruzado"), nullptr);
    EXPECT_EQ(ImagenesArbol::imagen(t()->Nodo("A2")), "GrisCerrado");
    EXPECT_EQ(ImagenesArbol::imagen(t()->Nodo("A3")), "VerdeCerrado");

    // A disabled activity cannot be expanded.
    t()->Nodo("A2")->setExpanded(true);
    EXPECT_FALSE(t()->Nodo("A2")->isExpanded());
    EXPECT_EQ(preguntas(), QStringList{"La actividad esta desactivada. No se puede expandir"});
}

TEST_F(ArbolEconomiaTest, MenuSegunElNodo)
{
    f->show();
    t()->expandAll();
    clicDerecho("", "");
    EXPECT_EQ(menuPedido(), "mnuNuevActiv");
    t()->expandAll();
    clicDerecho("A1T1D1IVenta de lechones", "");
    EXPECT_EQ(menuPedido(), "mnuDelete");
    EXPECT_EQ(t()->SelectedItem(), "A1T1D1IVenta de lechones");
    clicDerecho("A1T1D2", "");
    EXPECT_EQ(menuPedido(), "mnuAdd");
    clicDerecho("A3", "");
    EXPECT_EQ(menuPedido(), "mnuEconDeactivate");
    // A type: no menu and the selection stays.
    const size_t antes = Guion::preguntas().size();
    f->tvwEconomia_MouseDown(2, t()->visualItemRect(t()->Nodo("A1T2")).center());
    EXPECT_EQ(Guion::preguntas().size(), antes);
    EXPECT_EQ(t()->SelectedItem(), "A3");
    // The left button opens nothing.
    f->tvwEconomia_MouseDown(1, t()->visualItemRect(t()->Nodo("A1")).center());
    EXPECT_EQ(Guion::preguntas().size(), antes);
    Guion::limpiar();
}

TEST_F(ArbolEconomiaTest, NuevaActividadYNuevoRubro)
{
    f->show();
    clicDerecho("", "mnuNewActiv", QString("ganado"));
    EXPECT_EQ(preguntas(), QStringList{"Esa actividad ya está registrada"});
    Guion::limpiar();
    clicDerecho("", "mnuNewActiv", QString("Avícola"));
    const int64_t id = valor("SELECT IDActividad FROM ListaActividades WHERE Descripcion = 'Avícola'").toLong();
    QTreeWidgetItem* nodo = t()->Nodo(QString("A%1").arg(id));
    ASSERT_NE(nodo, nullptr);
    EXPECT_EQ(nodo->childCount(), 0);
    EXPECT_EQ(t()->indexOfTopLevelItem(nodo), t()->topLevelItemCount() - 1);

    t()->expandAll();
    Guion::limpiar();
    clicDerecho("A1T1D1", "mnuEconoAdd", QString("Venta de lechones"));
    EXPECT_EQ(preguntas(), QStringList{"Nombre duplicado"});
    // Another letter case, or another activity, is another item.
    Guion::limpiar();
    clicDerecho("A1T1D1", "mnuEconoAdd", QString("venta de lechones"));
    clicDerecho("A3T1D1", "mnuEconoAdd", QString("Venta de lechones"));
    EXPECT_TRUE(preguntas().isEmpty());
    ASSERT_NE(t()->Nodo("A1T1D1Iventa de lechones"), nullptr);
    ASSERT_NE(t()->Nodo("A3T1D1IVenta de lechones"), nullptr);
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE IDActividad = 3 AND IDTipo = 1 AND IDConcepto = 1"), 1);
    // The new activity gets its types at the next build.
    elegir("Indice");
    elegir("PUC");
    EXPECT_EQ(t()->Nodo(QString("A%1").arg(id))->childCount(), 2);
}

TEST_F(ArbolEconomiaTest, EliminarRubro)
{
    f->show();
    t()->expandAll();
    // The mandatory items are never deleted; both names give the same message.
    for (const char* obligatorio : {"A1T1D1ICerdas descarte", "A1T1D1IVacas descarte"}) {
        Guion::limpiar();
        clicDerecho(obligatorio, "mnuEconoDelete");
        EXPECT_EQ(preguntas(), QStringList{"No se puede eliminar. Cerdas descarte es un rubro obligatorio."});
    }
    // An item with entries is refused.
    const int64_t rubro = valor("SELECT IDRubro FROM ListaRubros WHERE Descripcion = 'Concentrado'").toLong();
    ejecutar("INSERT INTO Economia (IDRubro, Valor) VALUES (?, 10)", {rubro});
    Guion::limpiar();
    clicDerecho("A1T2D3IConcentrado", "mnuEconoDelete");
    EXPECT_EQ(preguntas(),
              QStringList{"No se puede eliminar el rubro ya que existen registros de transacciones asociados a este."});
    // An item without entries goes with its deletion record; its concept collapses when it
    // was the only item.
    const QString guid = valor("SELECT GuidListaRubroEconomia FROM ListaRubros WHERE Descripcion = 'Energía'").toString();
    Guion::limpiar();
    clicDerecho("A1T2D7IEnergía", "mnuEconoDelete");
    EXPECT_TRUE(preguntas().isEmpty());
    EXPECT_EQ(t()->Nodo("A1T2D7IEnergía"), nullptr);
    EXPECT_FALSE(t()->Nodo("A1T2D7")->isExpanded());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaRubros WHERE Descripcion = 'Energía'"), 0);
    EXPECT_EQ(eliminados("ListaRubros"), QStringList{guid});
    Guion::limpiar();
}

TEST_F(ArbolEconomiaTest, DeshabilitarYHabilitarActividad)
{
    f->show();
    t()->Nodo("A3")->setExpanded(true);
    ejecutar("UPDATE ListaActividades SET Modificado = '2001-01-01 00:00:00' WHERE IDActividad = 3");
    clicDerecho("A3", "mnuDisableActivity");
    EXPECT_EQ(valor("SELECT Activo FROM ListaActividades WHERE IDActividad = 3").toLong(), 0);
    EXPECT_EQ(valor("SELECT Modificado FROM ListaActividades WHERE IDActividad = 3").toString(), "2001-01-01 00:00:00");
    EXPECT_FALSE(t()->Nodo("A3")->isExpanded());
    EXPECT_EQ(ImagenesArbol::imagen(t()->Nodo("A3")), "GrisCerrado");
    clicDerecho("A3", "mnuEnableActivity");
    EXPECT_EQ(valor("SELECT Activo * 1 FROM ListaActividades WHERE IDActividad = 3").toLong(), 1);
    t()->Nodo("A3")->setExpanded(true);
    EXPECT_TRUE(t()->Nodo("A3")->isExpanded());
    EXPECT_EQ(preguntas(), QStringList());
    Guion::limpiar();
}

TEST(ClaveEconomiaTest, IdsYNombreDeLaClave)
{
    const auto k = ArbolEconomia::leerClave("A3T1D12IVenta de lechones");
    EXPECT_EQ(k.actividad, 3);
    EXPECT_EQ(k.tipo, 1);
    EXPECT_EQ(k.concepto, 12);
    EXPECT_EQ(k.rubro, "Venta de lechones");
    EXPECT_EQ(ArbolEconomia::leerClave("A3T1D12").concepto, 12);
    EXPECT_EQ(ArbolEconomia::leerClave("A45").actividad, 45);
    EXPECT_EQ(ArbolEconomia::tipoDeClave("A3T1D12IX"), ArbolEconomia::Tipo::Rubro);
    EXPECT_EQ(ArbolEconomia::tipoDeClave("A3T1"), ArbolEconomia::Tipo::TipoCuenta);
    EXPECT_EQ(ArbolEconomia::claveConcepto(3, 1, 12), "A3T1D12");
}

} // namespace
