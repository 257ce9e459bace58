// Categories by activity: the rows made for categories without one, the two trees, and the
// drops that give a category an activity, move it to another, or take it away.
#include "PruebaParametros.h"

#include "farm/CategoriasPorActividad.h"
#include "platform/controls/TreeView.h"

namespace {

class CategoriasActividadTest : public PruebaParametros {
protected:
    void SetUp() override
    {
        PruebaParametros::SetUp();
        ejecutar("INSERT INTO ListaActividades (IDActividad, Descripcion, Activo) VALUES (3, 'Cría', 0), (4, 'Ceba', -1)");
        abrir();
        f->show();
    }
    controls::TreeView* cat() { return arbol("tvwCategorias"); }
    controls::TreeView* act() { return arbol("tvwActividades"); }
    QStringList claves(QTreeWidgetItem* padre, controls::TreeView* t)
    {
        QStringList r;
        const int n = padre ? padre->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n; ++i)
            r << controls::TreeView::Key(padre ? padre->child(i) : t->topLevelItem(i));
        return r;
    }
    QPoint centro(controls::TreeView* t, const QString& clave)
    {
        t->scrollToItem(t->Nodo(clave));
        return t->visualItemRect(t->Nodo(clave)).center();
    }
    // Presses a node of a tree, starts the drag and drops it on an activity (or on the
    // categories tree when `destino` is empty).
    void arrastrar(controls::TreeView* origen, const QString& clave, const QString& destino)
    {
        const bool desdeCategorias = origen == cat();
        desdeCategorias ? f->tvwCategorias_MouseDown(centro(origen, clave)) : f->tvwActividades_MouseDown(centro(origen, clave));
        ASSERT_TRUE(f->iniciarArrastre(desdeCategorias));
        if (destino.isEmpty()) {
            f->tvwCategorias_DragDrop();
            return;
        }
        f->tvwActividades_DragOver(centro(act(), destino));
        f->tvwActividades_DragDrop();
    }
    int64_t actividad(int categoria)
    {
        return valor("SELECT IDActividad FROM CategoriasActividad WHERE IDCategoria = ?", {categoria}).toLong();
    }
};

TEST_F(CategoriasActividadTest, PrimeraVezCadaCategoriaSinActividadYLasActividadesSinHijos)
{
    elegir("Inventario");
    EXPECT_EQ(cuenta("SELECT count(*) FROM CategoriasActividad WHERE IDActividad = -1 AND Modificado IS NOT NULL"), 10);
    EXPECT_EQ(claves(nullptr, cat()), (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"}));
    EXPECT_EQ(cat()->topLevelItem(8)->text(0), "Cerda");
    EXPECT_EQ(claves(nullptr, act()), (QStringList{"A1", "A3", "A4"}));
    EXPECT_EQ(act()->Nodo("A3")->childCount(), 0);
    // A category added later gets its row at the next showing; the others stay.
    ejecutar("UPDATE CategoriasActividad SET IDActividad = 4 WHERE IDCategoria = 2");
    ejecutar("INSERT INTO Categorias (IDCategoria, Nombre, Etiqueta) VALUES (11, 'Otra', 'Otra')");
    elegir("PUC");
    elegir("Inventario");
    EXPECT_EQ(cuenta("SELECT count(*) FROM CategoriasActividad"), 11);
    EXPECT_EQ(claves(act()->Nodo("A4"), act()), QStringList{"A4C2"});
}

TEST_F(CategoriasActividadTest, ArrastresEntreLosArboles)
{
    elegir("Inventario");
    // Onto an activity: the category gets it (a disabled activity takes categories too).
    arrastrar(cat(), "C5", "A3");
    EXPECT_EQ(actividad(5), 3);
    EXPECT_EQ(claves(act()->Nodo("A3"), act()), QStringList{"C5"});
    EXPECT_EQ(cat()->Nodo("C5"), nullptr);
    arrastrar(cat(), "C7", "A3");
    // From one activity to another; the one left with none collapses.
    act()->Nodo("A3")->setExpanded(true);
    arrastrar(act(), "C5", "A4");
    EXPECT_EQ(actividad(5), 4);
    EXPECT_TRUE(act()->Nodo("A3")->isExpanded());
    act()->Nodo("A4")->setExpanded(true);
    arrastrar(act(), "C5", "A1");
    EXPECT_FALSE(act()->Nodo("A4")->isExpanded());
    // Onto the tree of categories: the activity is taken away, the node keeps its key.
    arrastrar(act(), "C5", "");
    EXPECT_EQ(actividad(5), -1);
    EXPECT_EQ(controls::TreeView::Key(cat()->topLevelItem(cat()->topLevelItemCount() - 1)), "C5");
    // Rebuilt in id order with the canonical keys.
    elegir("PUC");
    elegir("Inventario");
    EXPECT_EQ(claves(act()->Nodo("A3"), act()), QStringList{"A3C7"});
    arrastrar(act(), "A3C7", "");
    EXPECT_EQ(actividad(7), -1);
}

TEST_F(CategoriasActividadTest, ArrastresQueNoHacenNada)
{
    ejecutar("INSERT INTO ListaActividades (IDActividad, Descripcion) VALUES (5, 'Ceba')");
    elegir("Inventario");
    arrastrar(cat(), "C2", "A4");
    ejecutar("UPDATE CategoriasActividad SET Modificado = '2001-01-01 00:00:00'");
    // Onto its own activity, or onto another of the same name: nothing moves.
    arrastrar(act(), "C2", "A4");
    arrastrar(act(), "C2", "A5");
    EXPECT_EQ(actividad(2), 4);
    // Onto a category node: no target, nothing written.
    arrastrar(cat(), "C3", "");
    act()->Nodo("A4")->setExpanded(true);
    f->tvwCategorias_MouseDown(centro(cat(), "C4"));
    ASSERT_TRUE(f->iniciarArrastre(true));
    f->tvwActividades_DragOver(centro(act(), "C2"));
    f->tvwActividades_DragDrop();
    EXPECT_EQ(actividad(4), -1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CategoriasActividad WHERE Modificado <> '2001-01-01 00:00:00'"), 0);
    // An activity is never dragged.
    f->tvwActividades_MouseDown(centro(act(), "A1"));
    EXPECT_FALSE(f->iniciarArrastre(false));
}

TEST(ClaveCategoriaTest, IdsDeLasDosFormas)
{
    EXPECT_EQ(CategoriasPorActividad::categoriaDeClave("C5"), 5);
    EXPECT_EQ(CategoriasPorActividad::categoriaDeClave("A3C15"), 15);
    EXPECT_EQ(CategoriasPorActividad::actividadDeClave("A3"), 3);
    EXPECT_EQ(CategoriasPorActividad::actividadDeClave("A12C5"), 12);
}

} // namespace
