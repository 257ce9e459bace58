// The thin control wrappers: item data of combo and list boxes, check marks of list views raised
// also when set in code, keyed tree nodes and status-bar panels, the tab strip's BeforeClick and
// Click, drag and drop from a list onto a tree, and context menus under the test script.
#include "platform/controls/Arrastre.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/MenuEmergente.h"
#include "platform/controls/Propiedades.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QAction>
#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace controls;

TEST(ComboBox, EntradasConItemDataSinSeleccionAlAgregar)
{
    ComboBox c;
    c.AddItem("Uno");
    c.setItemData(c.NewIndex(), 10);
    c.AddItem("Cero", 0);
    EXPECT_EQ(c.NewIndex(), 0);
    EXPECT_EQ(c.ListIndex(), -1) << "adding never selects";
    EXPECT_EQ(c.ItemData(1), 10);
    c.setListIndex(1);
    EXPECT_EQ(c.Text(), "Uno");
    EXPECT_THROW(c.ItemData(5), ErrorEjecucion);
    c.setEditable(true);
    c.setEditText("otra cosa");
    EXPECT_EQ(c.ListIndex(), -1) << "a typed text that is no entry selects none";
    c.setAnchoLista(500);
    EXPECT_EQ(c.anchoLista(), 500);
}

TEST(ListBox, CasillasSonLaSeleccionYAvisanCadaMarca)
{
    CheckListBox l;
    std::vector<int> marcas;
    QObject::connect(&l, &ListBox::ItemCheck, [&](int i) { marcas.push_back(i); });
    l.AddItem("b");
    l.AddItem("a");
    EXPECT_EQ(l.List(0), "a") << "sorted";
    l.setSelected(1, true);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_EQ(l.SelCount(), 1);
    EXPECT_EQ(marcas, std::vector<int>({1}));
}

TEST(ListView, ClavesYMarcasTambienDesdeElCodigo)
{
    ListView v;
    v.setCheckBoxes(true);
    std::vector<int> marcas;
    QObject::connect(&v, &ListView::ItemCheck, [&](int i) { marcas.push_back(i); });
    v.Add("7", "Siete");
    v.Add("9", "Nueve");
    EXPECT_TRUE(marcas.empty()) << "adding an item is no check";
    EXPECT_EQ(v.indiceDeClave("9"), 1);
    try {
        v.Add("7", "Otra");
        FAIL();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 35602);
    }
    v.setChecked(1, true);
    EXPECT_TRUE(v.Checked(1));
    EXPECT_EQ(marcas, std::vector<int>({1}));
    v.ColumnHeadersAdd("Nombre", 1500);
    v.ColumnHeadersAdd("Edad", 900);
    v.setSubItem(0, 1, "3");
    EXPECT_EQ(v.SubItem(0, 1), "3");
    EXPECT_EQ(v.columnCount(), 2);
}

TEST(TreeView, NodosConClaveHijosYEdicionDeEtiqueta)
{
    TreeView t;
    t.Add("", "R", "Raíz");
    t.Add("R", "H1", "Hijo");
    EXPECT_EQ(t.Count(), 2);
    EXPECT_EQ(t.Nodo("H1")->parent(), t.Nodo("R"));
    EXPECT_THROW(t.Add("X", "H2", "Sin padre"), ErrorEjecucion);
    t.setSelectedItem("H1");
    EXPECT_EQ(t.SelectedItem(), "H1");
    bool rechazar = true;
    QObject::connect(&t, &TreeView::AfterLabelEdit, [&](const QString&, const QString&, bool& c) { c = rechazar; });
    t.setLabelEdit(true);
    t.Nodo("H1")->setText(0, "Cambiado");
    EXPECT_EQ(t.Text("H1"), "Hijo");
    rechazar = false;
    t.Nodo("H1")->setText(0, "Cambiado");
    EXPECT_EQ(t.Text("H1"), "Cambiado");
}

TEST(StatusBar, PanelesPorClaveConMensajes)
{
    StatusBar b;
    EXPECT_EQ(b.PanelsCount(), 1);
    b.setPanelText("Mensajes", "Listo");
    EXPECT_EQ(b.PanelText("Mensajes"), "Listo");
    b.PanelsClear();
    b.PanelsAdd("Finca", "La Esperanza", 3000);
    EXPECT_EQ(b.PanelWidth("Finca"), 3000);
    EXPECT_THROW(b.PanelText("Mensajes"), ErrorEjecucion);
}

TEST(TabStrip, BeforeClickPuedeNegarYClickLlegaTambienDesdeElCodigo)
{
    TabStrip t;
    int clics = 0;
    QObject::connect(&t, &TabStrip::Click, [&] { ++clics; });
    t.TabsAdd("A", "Primera");
    t.TabsAdd("B", "Segunda");
    EXPECT_EQ(clics, 0) << "no click while tabs are added";
    t.setSelectedKey("B");
    EXPECT_EQ(clics, 1);
    t.setSelectedKey("B");
    EXPECT_EQ(clics, 2) << "selecting the selected tab from code clicks again";

    bool negar = true;
    QObject::connect(&t, &TabStrip::BeforeClick, [&](bool& c) { c = negar; });
    t.resize(300, 30);
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(0).center());
    EXPECT_EQ(t.SelectedKey(), "B");
    negar = false;
    QTest::mouseClick(&t, Qt::LeftButton, {}, t.tabRect(0).center());
    EXPECT_EQ(t.SelectedKey(), "A");
    EXPECT_EQ(clics, 3);
}

TEST(DatePicker, ValorComoFecha)
{
    DatePicker d;
    int cambios = 0;
    QObject::connect(&d, &DatePicker::Change, [&] { ++cambios; });
    d.setValue(Variant(Fecha::crear(2024, 2, 29)));
    EXPECT_EQ(d.Value().toDate(), Fecha::crear(2024, 2, 29));
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(d.displayFormat(), "dd/MMM/yyyy");
    EXPECT_THROW(d.setValue(Variant("no es fecha")), ErrorEjecucion);
}

TEST(Propiedades, GeometriaEnTwipsSeLeeComoSePuso)
{
    QWidget padre;
    QWidget hijo(&padre);
    setTop(&hijo, 2500);
    setHeight(&hijo, 4000);
    EXPECT_EQ(Top(&hijo), 2500);
    EXPECT_EQ(Height(&hijo), 4000);
    hijo.move(10, 10);
    EXPECT_EQ(Top(&hijo), 150) << "a control moved in pixels reads its pixels";
    setTag(&hijo, "lblNombre");
    EXPECT_EQ(Tag(&hijo), "lblNombre");
    EXPECT_EQ(TabIndex(&hijo), -1);
}

TEST(Arrastre, LaListaArrastraDatosQueProduceAlPedirlosYElArbolDecideDondeSoltar)
{
    ListView lista;
    lista.Add("a", "Ana");
    lista.Add("b", "Berta");
    TreeView arbol;
    arbol.setOLEDropMode(true);
    arbol.Add("", "k001", "Granja", 1);
    arbol.Add("k001", "k002", "Galpón", 1);
    arbol.expandAll();
    arbol.resize(300, 200);
    arbol.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbol));

    int pedidos = 0;
    QObject::connect(&lista, &ListView::OLEStartDrag, [](QMimeData*, int& efectos) { efectos = vbDropEffectMove; });
    QObject::connect(&lista, &ListView::OLESetData, [&](QMimeData*, QString& texto) {
        ++pedidos;
        texto = QString::number(lista.selectedItems().size());
    });
    // Only the shed takes a drop; the drop carries what the list gives when it is read.
    QObject::connect(&arbol, &TreeView::OLEDragOver, [&](const QMimeData* d, int& efecto, int, int, int x, int y, int) {
        const QString clave = arbol.HitTest(QPoint(x, y));
        efecto = clave == "k002" && DatosArrastre::origenDe(d) == &lista ? vbDropEffectMove : vbDropEffectNone;
        arbol.setDropHighlight(clave);
    });
    QString soltado;
    QObject::connect(&arbol, &TreeView::OLEDragDrop,
                     [&](const QMimeData* d, int, int, int, int x, int y) { soltado = arbol.HitTest(QPoint(x, y)) + ":" + d->text(); });
    std::vector<int> efectos;
    Arrastre::setEjecutor([&](QDrag& drag, Qt::DropActions permitidas) {
        EXPECT_EQ(pedidos, 0) << "nothing is produced before the target asks";
        QDragEnterEvent entrar(QPoint(1, 1), permitidas, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(arbol.viewport(), &entrar);
        for (const char* clave : {"k001", "k002"}) {
            const QPoint p = arbol.visualItemRect(arbol.Nodo(clave)).center();
            QDragMoveEvent mover(p, permitidas, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(arbol.viewport(), &mover);
            efectos.push_back(mover.isAccepted() ? Arrastre::efectoDe(mover.dropAction()) : vbDropEffectNone);
        }
        EXPECT_EQ(arbol.DropHighlight(), "k002");
        QDropEvent soltar(arbol.visualItemRect(arbol.Nodo("k002")).center(), permitidas, drag.mimeData(), Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(arbol.viewport(), &soltar);
        return soltar.dropAction();
    });
    lista.setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista.setSelected(0, true);
    lista.setSelected(1, true);
    EXPECT_EQ(lista.OLEDrag(), vbDropEffectMove);
    Arrastre::setEjecutor({});
    EXPECT_EQ(efectos, (std::vector<int>{vbDropEffectNone, vbDropEffectMove}));
    EXPECT_EQ(soltado, "k002:2");
    EXPECT_EQ(pedidos, 1);
    // Nodes in the order they were added, their icons and children.
    EXPECT_EQ(arbol.KeyPorIndice(2), "k002");
    EXPECT_THROW(arbol.KeyPorIndice(3), ErrorEjecucion);
    EXPECT_EQ(arbol.IconoDe("k002"), 1);
    EXPECT_TRUE(arbol.Children("k001"));
    EXPECT_FALSE(arbol.Children("k002"));
}

TEST(ListView, TeclasYBotonesConLosCodigosDeLasVentanas)
{
    ListView v;
    v.Add("a", "Ana", -1, 2);
    v.setIcono(2, QIcon());
    EXPECT_EQ(v.IconoDe(0), 2);
    EXPECT_THROW(v.Add("a", "Otra"), ErrorEjecucion);
    v.Clear();
    EXPECT_NO_THROW(v.Add("a", "Ana")) << "the keys go with the items";
    std::vector<int> teclas, soltados;
    QObject::connect(&v, &ListView::KeyPress, [&](int t) { teclas.push_back(t); });
    QObject::connect(&v, &ListView::MouseUp, [&](int b, int s, int, int) { soltados.push_back(b * 10 + s); });
    v.resize(200, 100);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTest::keyClick(&v, Qt::Key_Return);
    QTest::keyClick(&v, Qt::Key_A);
    const QPoint p = v.visualItemRect(v.elemento(0)).center();
    QTest::mouseClick(v.viewport(), Qt::RightButton, Qt::ShiftModifier, p);
    EXPECT_EQ(teclas, (std::vector<int>{13, 'a'}));
    EXPECT_EQ(soltados, std::vector<int>{21});
}

TEST(MenuEmergente, ElGuionEligeUnaEntradaHabilitada)
{
    dialogs::Guion::activar(true);
    QMenu menu("Potrero");
    menu.setObjectName("mnuPotrero");
    QAction* nuevo = menu.addAction("Nuevo");
    nuevo->setObjectName("mnuNuevo");
    QAction* borrar = menu.addAction("Borrar");
    borrar->setObjectName("mnuBorrar");
    borrar->setEnabled(false);
    int disparos = 0;
    QObject::connect(nuevo, &QAction::triggered, [&] { ++disparos; });
    QObject::connect(borrar, &QAction::triggered, [&] { ++disparos; });
    dialogs::Guion::encolar("Menu", "mnuNuevo");
    EXPECT_EQ(MenuEmergente::mostrar(menu, QPoint()), nuevo);
    dialogs::Guion::encolar("Menu", "mnuBorrar");
    EXPECT_EQ(MenuEmergente::mostrar(menu, QPoint()), nullptr) << "a disabled entry is not picked";
    dialogs::Guion::encolar("Menu", "");
    EXPECT_EQ(MenuEmergente::mostrar(menu, QPoint()), nullptr);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(dialogs::Guion::preguntas().back().texto, "mnuPotrero");
    dialogs::Guion::limpiar();
}
