// The installations window driven headless over a farm of stays that start, end and chain: the
// tree and its keys, the animals present at a date in an installation and below it, the count
// line and the work table, renaming, the tree's menu, moving animals by dragging them onto the
// tree with the three refusals, the lot mode, closing, and the window's layout.
#include "InstalacionesPrueba.h"
#include "RevisionDiseno.h"

#include "farm/EstadoVentanas.h"
#include "farm/MenusPotreros.h"
#include "farm/VentanasVecinas.h"
#include "farm/frmPopup.h"
#include "installations/CPotreroCebaBhvr.h"
#include "installations/CPotreroNormalBhvr.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/FichasInstalaciones.h"
#include "installations/frmDetallePotrero.h"
#include "installations/RegistroInstalaciones.h"
#include "installations/MenusInstalaciones.h"
#include "installations/frmPotreros.h"
#include "platform/controls/Arrastre.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TreeView.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

using dialogs::Guion;

namespace {

const QString MismoDia = "No se permite entrar y sacar un animal el mísmo día";
const QString Posterior = "No se permite trasladar un animal cuya ultima fecha \nde traslado es superior a la fecha de traslado actual";
const QString Misma = "La instalación origen y destino son la misma. Movimiento no permitido.";

class frmPotrerosTest : public InstalacionesPrueba {
protected:
    void SetUp() override
    {
        InstalacionesPrueba::SetUp();
        instalaciones::registrarFabricas();
        MenusPotreros::registrar();
        // Ana chains from the shed to its pen and on to the cage; Carla leaves the farm on the
        // 8th; Elena moves from the main farm to the other farm's pen; Fina arrives on the 20th.
        animal(101, "Ana");
        estancia(galponA, 101, marzo(1), marzo(5));
        estancia(corral1, 101, marzo(5), marzo(12));
        estancia(jaula3, 101, marzo(12));
        animal(102, "Berta");
        estancia(corral1, 102, marzo(3));
        animal(103, "Carla");
        estancia(jaula3, 103, marzo(1), marzo(8));
        animal(104, "Dora");
        estancia(galponB, 104, marzo(6));
        animal(105, "Elena");
        estancia(porvenir, 105, marzo(2), marzo(10));
        estancia(corral2, 105, marzo(10));
        animal(106, "Fina");
        estancia(galponA, 106, marzo(20));
    }
    void TearDown() override
    {
        controls::Arrastre::setEjecutor({});
        FichasInstalaciones::registrarAbrirAnimal({});
        FichasInstalaciones::registrarAbrirLote({});
        gPotreroBehaviour.reset();
        MenusInstalaciones::registrar(nullptr, {});
        VentanasVecinas::registrar("frmDetallePotrero", {});
        InstalacionesPrueba::TearDown();
    }

    void cargar(frmPotreros& v)
    {
        v.setAttribute(Qt::WA_DeleteOnClose, false);
        v.show();
        v.Form_Load();
        QApplication::processEvents();
        ASSERT_TRUE(gPotreroBehaviour);
    }
    // The window's list at a date for an installation, as a user gets it by clicking its node.
    QStringList lista(frmPotreros& v, int potrero, const QDate& dia)
    {
        v.dtFecha->setValue(Variant(Fecha::crear(dia)));
        v.tvwGalpones->setSelectedItem(ClavesPotrero(potrero));
        v.tvwGalpones_NodeClick(ClavesPotrero(potrero));
        return textos(v);
    }
    static QString ClavesPotrero(int id) { return QString("k%1").arg(id, 3, 10, QChar('0')); }
    static QStringList textos(frmPotreros& v)
    {
        QStringList r;
        for (int i = 0; i < v.lvwAnimales->Count(); ++i)
            r << v.lvwAnimales->Text(i);
        return r;
    }
    static QStringList claves(frmPotreros& v)
    {
        QStringList r;
        for (int i = 0; i < v.lvwAnimales->Count(); ++i)
            r << v.lvwAnimales->Key(i);
        return r;
    }
    QPoint centroNodo(frmPotreros& v, int potrero)
    {
        return v.tvwGalpones->visualItemRect(v.tvwGalpones->Nodo(ClavesPotrero(potrero))).center();
    }
    QPoint centroItem(frmPotreros& v, int i) { return v.lvwAnimales->visualItemRect(v.lvwAnimales->elemento(i)).center(); }
    void seleccionar(frmPotreros& v, const QStringList& nombres)
    {
        v.lvwAnimales->clearSelection();
        for (int i = 0; i < v.lvwAnimales->Count(); ++i)
            if (nombres.contains(v.lvwAnimales->Text(i)))
                v.lvwAnimales->elemento(i)->setSelected(true);
    }

    // Drags the selected items as the user does: a move with the left button over an item
    // starts it; the pointer passes over the nodes `sobre` (their effects are kept) and the
    // drag ends on `destino`, or is cancelled when there is none.
    void arrastrar(frmPotreros& v, const std::vector<int>& sobre, int destino, const QMimeData* ajenos = nullptr)
    {
        efectos.clear();
        v.tvwGalpones->expandAll();
        QApplication::processEvents();
        controls::Arrastre::setEjecutor([&](QDrag& d, Qt::DropActions permitidas) {
            const QMimeData* datos = ajenos ? ajenos : d.mimeData();
            QWidget* blanco = v.tvwGalpones->viewport();
            // The pointer comes into the tree first.
            QDragEnterEvent entrar(QPoint(1, 1), permitidas, datos, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(blanco, &entrar);
            for (int id : sobre) {
                QDragMoveEvent e(centroNodo(v, id), permitidas, datos, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(blanco, &e);
                efectos.push_back(e.isAccepted() ? controls::Arrastre::efectoDe(e.dropAction()) : 0);
            }
            if (destino == 0)
                return Qt::IgnoreAction;
            QDragMoveEvent e(centroNodo(v, destino), permitidas, datos, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(blanco, &e);
            QDropEvent soltar(centroNodo(v, destino), permitidas, datos, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(blanco, &soltar);
            return soltar.isAccepted() ? soltar.dropAction() : Qt::IgnoreAction;
        });
        // The left button goes down on a selected item (the others stay selected) and the
        // pointer moves away with it held down.
        const QPoint p = centroItem(v, v.lvwAnimales->SelectedItem());
        QWidget* lista = v.lvwAnimales->viewport();
        QTest::mousePress(lista, Qt::LeftButton, Qt::NoModifier, p);
        const QPoint lejos = p + QPoint(QApplication::startDragDistance() + 5, 0);
        QMouseEvent mover(QEvent::MouseMove, lejos, lista->mapToGlobal(lejos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lista, &mover);
        QTest::mouseRelease(lista, Qt::LeftButton, Qt::NoModifier, lejos);
        controls::Arrastre::setEjecutor({});
    }

    std::vector<int> efectos;
};

} // namespace

TEST_F(frmPotrerosTest, AlCargarMuestraLasRaicesConSusHijosYLaPrimeraEsLaActual)
{
    conexion()->ejecutar("UPDATE Potreros SET Activo = 0 WHERE IDPotrero = ?", {corral1});
    const int retirada = potrero("Antigua", 1, 0, false);
    frmPotreros v;
    cargar(v);
    // Roots sorted by name, with their active children read and shown expanded.
    ASSERT_EQ(v.tvwGalpones->topLevelItemCount(), 2);
    EXPECT_EQ(controls::TreeView::Key(v.tvwGalpones->topLevelItem(0)), ClavesPotrero(porvenir));
    EXPECT_EQ(v.tvwGalpones->Text(ClavesPotrero(sanJose)), "San José");
    EXPECT_TRUE(v.tvwGalpones->Expanded(ClavesPotrero(porvenir)));
    EXPECT_TRUE(v.tvwGalpones->Nodo(ClavesPotrero(galponA)));
    EXPECT_FALSE(v.tvwGalpones->Nodo(ClavesPotrero(retirada)));
    EXPECT_EQ(v.lvwPotreros->Count(), 2);
    EXPECT_EQ(v.lvwPotreros->Key(1), ClavesPotrero(sanJose));
    EXPECT_EQ(v.tvwGalpones->IconoDe(ClavesPotrero(porvenir)), frmPotreros::IconoPotrero);
    // Deeper levels appear as their parents are clicked, once; inactive children never.
    EXPECT_FALSE(v.tvwGalpones->Children(ClavesPotrero(galponA)));
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    EXPECT_EQ(v.tvwGalpones->Nodo(ClavesPotrero(galponA))->childCount(), 0) << "its only pen is inactive";
    conexion()->ejecutar("UPDATE Potreros SET Activo = -1 WHERE IDPotrero = ?", {corral1});
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    EXPECT_EQ(v.tvwGalpones->Nodo(ClavesPotrero(galponA))->childCount(), 1);
    // The first root is the current installation, its animals listed for today.
    v.Form_Load();
    EXPECT_EQ(v.tvwGalpones->SelectedItem(), ClavesPotrero(porvenir));
    EXPECT_EQ(v.m_IDPotreroActual, porvenir);
    EXPECT_EQ(textos(v), (QStringList{"Ana", "Berta", "Fina"}));
    EXPECT_EQ(v.Label1->text(), "El Porvenir: 3");
    EXPECT_EQ(v.Label3->text(), "Total animales en ");
    EXPECT_EQ(v.lblTotalAnimales->text(), "");
}

TEST_F(frmPotrerosTest, LasClavesDeInstalacionTienenAlMenosTresCifras)
{
    conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion, IDPotreroPadre) VALUES (1234, 'Galpón Mil', 2, ?)",
                         {porvenir});
    estancia(1234, 102, marzo(4));
    frmPotreros v;
    cargar(v);
    ASSERT_TRUE(v.tvwGalpones->Nodo("k1234"));
    EXPECT_EQ(lista(v, 1234, marzo(4)), QStringList{"Berta"});
    EXPECT_EQ(v.m_IDPotreroActual, 1234);
}

TEST_F(frmPotrerosTest, ListaExactamenteLosPresentesEnLaInstalacionYDebajoEnCadaFecha)
{
    frmPotreros v;
    cargar(v);
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    v.tvwGalpones_NodeClick(ClavesPotrero(corral1));
    v.tvwGalpones_NodeClick(ClavesPotrero(galponB));
    const struct {
        int potrero;
        int dia;
        QStringList nombres;
    } casos[] = {
        {porvenir, 4, {"Ana", "Berta", "Carla", "Elena"}},
        // Ana leaves the shed and enters its pen on the 5th: listed once, by the pen's stay.
        {porvenir, 5, {"Ana", "Berta", "Carla", "Elena"}},
        {galponA, 5, {"Ana", "Berta", "Carla"}},
        {corral1, 7, {"Ana", "Berta", "Carla"}},
        // Carla's stay ended on the 8th: not listed on that day.
        {corral1, 8, {"Ana", "Berta"}},
        {jaula3, 11, {}},
        {jaula3, 12, {"Ana"}},
        {sanJose, 10, {"Dora", "Elena"}},
        {porvenir, 10, {"Ana", "Berta"}},
        {galponA, 20, {"Ana", "Berta", "Fina"}},
        {galponB, 9, {"Dora"}},
        {corral2, 9, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(lista(v, c.potrero, marzo(c.dia)), c.nombres) << v.tvwGalpones->Text(ClavesPotrero(c.potrero)).toStdString()
                                                                 << " el " << c.dia;
        EXPECT_EQ(filas("SELECT count(*) FROM PastoreoVisual"), c.nombres.size());
        EXPECT_EQ(v.Label1->text(), v.tvwGalpones->Text(ClavesPotrero(c.potrero)) + ": " + QString::number(c.nombres.size()));
    }
    // Keys carry the id in ten digits and the entry day of the stay shown.
    lista(v, porvenir, marzo(5));
    EXPECT_EQ(claves(v).first(), "k00000001012024-03-05");
    EXPECT_EQ(v.lvwAnimales->IconoDe(0), frmPotreros::IconoAnimal);
    // A later change of the date alone does not reload the list.
    v.dtFecha->setValue(Variant(Fecha::crear(marzo(20))));
    EXPECT_EQ(textos(v), (QStringList{"Ana", "Berta", "Carla", "Elena"}));
}

TEST_F(frmPotrerosTest, DosEstanciasQueCubrenLaFechaSeListanDosVecesYLaSeleccionRestringe)
{
    animal(107, "Gala");
    estancia(galponA, 107, marzo(1));
    estancia(corral1, 107, marzo(2));
    frmPotreros v;
    cargar(v);
    EXPECT_EQ(lista(v, porvenir, marzo(3)), (QStringList{"Ana", "Berta", "Carla", "Elena", "Gala", "Gala"}));
    EXPECT_EQ(filas("SELECT count(*) FROM PastoreoVisual WHERE IDAnimal = 107"), 2);
    EXPECT_EQ(v.Label1->text(), "El Porvenir: 6");

    // The selection table that the installation menu's filter fills.
    conexion()->ejecutar("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
    conexion()->ejecutar("INSERT INTO Incluidos (IDAnimal) VALUES (102), (107), (104)");
    v.CargarLvwAnimales(true, porvenir);
    EXPECT_EQ(textos(v), (QStringList{"Berta", "Gala", "Gala"}));
    EXPECT_EQ(filas("SELECT count(*) FROM PastoreoVisual"), 3);
}

TEST_F(frmPotrerosTest, SinNodoElegidoLaCuentaNoSeMuestra)
{
    frmPotreros v;
    cargar(v);
    v.tvwGalpones->setCurrentItem(nullptr);
    v.dtFecha->setValue(Variant(Fecha::crear(marzo(4))));
    v.CargarAnimales(galponA);
    EXPECT_EQ(textos(v), (QStringList{"Ana", "Berta", "Carla"}));
    EXPECT_EQ(v.Label1->text(), "");
    v.tvwGalpones_NodeClick(ClavesPotrero(corral2));
    EXPECT_TRUE(textos(v).isEmpty());
}

TEST_F(frmPotrerosTest, UnaFincaSinInstalacionesActivasDejaLaVentanaVacia)
{
    conexion()->ejecutar("UPDATE Potreros SET Activo = 0");
    frmPotreros v;
    cargar(v);
    EXPECT_EQ(v.tvwGalpones->Count(), 0);
    EXPECT_EQ(v.lvwPotreros->Count(), 0);
    EXPECT_EQ(v.m_IDPotreroActual, 0);
    EXPECT_EQ(v.Label3->text(), "Total animales en");
    EXPECT_EQ(v.lblTotalAnimales->text(), "0");
}

TEST_F(frmPotrerosTest, RenombrarUnNodoRenombraLaInstalacionYElSocioPeroNoLosCompuestos)
{
    // The members of the farm, when the template has no table of them yet.
    conexion()->ejecutar("CREATE TABLE IF NOT EXISTS Persona (IDPersona INTEGER PRIMARY KEY, Nombre VARCHAR(50), Modificado DATETIME)");
    const int rancho = potrero("Rancho Pérez", 0, 0);
    conexion()->ejecutar("INSERT INTO Persona (IDPersona, Nombre) VALUES (?, 'Rancho Pérez'), (?, 'Otro socio')", {rancho, galponA});
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'El Porvenir / Galpón A / Corral 1' WHERE IDPotrero = ?", {corral1});
    frmPotreros v;
    cargar(v);
    // The tree's label edit ends here.
    v.tvwGalpones->Nodo(ClavesPotrero(rancho))->setText(0, "Rancho Gómez");
    EXPECT_EQ(conexion()->valorEscalar("SELECT Nombre FROM Potreros WHERE IDPotrero = ?", {rancho}).toString(), "Rancho Gómez");
    EXPECT_EQ(conexion()->valorEscalar("SELECT Nombre FROM Persona WHERE IDPersona = ?", {rancho}).toString(), "Rancho Gómez");
    bool cancel = false;
    v.tvwGalpones_AfterLabelEdit(ClavesPotrero(galponA), "Galpón Norte", cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(conexion()->valorEscalar("SELECT Nombre FROM Potreros WHERE IDPotrero = ?", {galponA}).toString(), "Galpón Norte");
    EXPECT_EQ(conexion()->valorEscalar("SELECT IDNombreCompuesto FROM Potreros WHERE IDPotrero = ?", {corral1}).toString(),
              "El Porvenir / Galpón A / Corral 1");
}

TEST_F(frmPotrerosTest, ElClicDerechoSobreElArbolEligeElNodoYHabilitaPropiedades)
{
    frmPotreros v;
    cargar(v);
    gIDPotreroActual = 77;
    bool propiedades = true;
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo == "Menu")
            propiedades = frmPopup::compartido().item("mnuPoPropiedades")->isEnabled();
    });
    // Over empty space: the menu without "Propiedades"; selection and installation stay.
    Guion::encolar("Menu", "");
    v.tvwGalpones_MouseUp(2, 0, 5, v.tvwGalpones->viewport()->height() - 3);
    EXPECT_FALSE(propiedades);
    EXPECT_EQ(gIDPotreroActual, 77);
    EXPECT_EQ(v.tvwGalpones->SelectedItem(), ClavesPotrero(porvenir));
    // Over a node that is not selected: it becomes the selected one.
    Guion::encolar("Menu", "");
    const QPoint p = centroNodo(v, sanJose);
    v.tvwGalpones_MouseUp(2, 0, p.x(), p.y());
    EXPECT_TRUE(propiedades);
    EXPECT_EQ(gIDPotreroActual, sanJose);
    EXPECT_EQ(v.tvwGalpones->SelectedItem(), ClavesPotrero(sanJose));
    ASSERT_EQ(Guion::preguntas().back().texto, "mnuPotrero");
    Guion::alPreguntar({});
    // Another button: the node click of the selected node.
    v.tvwGalpones_MouseUp(1, 0, p.x(), p.y());
    EXPECT_EQ(v.m_IDPotreroActual, sanJose);
}

TEST_F(frmPotrerosTest, LosMenusOfrecenDeshabilitadoLoQueElProgramaNoTieneYOlvidanLaVentanaCerrada)
{
    frmPopup& host = frmPopup::compartido();
    QHash<QString, bool> habilitados;
    struct Ficha {
        int id = -1;
        QString texto;
        frmPotreros* ventana = nullptr;
    } ficha;
    Guion::alPreguntar([&](const dialogs::Pregunta& q) {
        if (q.tipo == "Menu")
            for (QAction* a : host.menu(q.texto)->actions())
                habilitados[a->objectName()] = a->isEnabled();
        if (q.tipo == "Ventana")
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<frmDetallePotrero*>(w); f && f->isVisible())
                    ficha = {f->IDPotreroActual, f->txtPotrero->text(), f->ventanaPotreros.data()};
    });
    {
        frmPotreros v;
        cargar(v);
        // The tree: the installation record is in the program, the criteria wizard is not.
        Guion::encolar("Menu", "mnuPoPropiedades");
        Guion::encolar("Ventana", "");
        const QPoint p = centroNodo(v, sanJose);
        v.tvwGalpones_MouseUp(2, 0, p.x(), p.y());
        EXPECT_TRUE(habilitados["mnuPoNuevo"]);
        EXPECT_TRUE(habilitados["mnuPoPropiedades"]);
        EXPECT_FALSE(habilitados["mnuFiltroPotrero"]);
        EXPECT_EQ(ficha.id, sanJose);
        EXPECT_EQ(ficha.texto, "San José");
        EXPECT_EQ(ficha.ventana, &v) << "a save reloads the window";
        EXPECT_EQ(host.ventanaPotreros, static_cast<IVentanaPotreros*>(&v));

        // The animal list with only the animal record window in the program; the transfer into
        // another farm file is never offered.
        VentanasVecinas::registrar("frmAnimal", [](const QVariantMap&) {});
        lista(v, porvenir, marzo(4));
        Guion::encolar("Menu", "");
        const QPoint q = centroItem(v, 0);
        gPotreroBehaviour->LvwAnimalesMouseUp(2, 0, q.x(), q.y());
        for (const char* item : {"mnuAnNuevo", "mnuAnPropiedades", "mnuAnEliminar"})
            EXPECT_TRUE(habilitados[item]) << item;
        for (const char* item : {"mnuTransferir", "mnuAnSalidas", "mnuAnSalud", "mnuAnServicios", "mnuAnListado"})
            EXPECT_FALSE(habilitados[item]) << item;
        VentanasVecinas::registrar("frmAnimal", {});
    }
    EXPECT_EQ(host.ventanaPotreros, nullptr) << "the closed window is forgotten";
    Guion::alPreguntar({});
}

TEST_F(frmPotrerosTest, BorrarRetiraLaInstalacionSoloSinAnimales)
{
    frmPotreros v;
    cargar(v);
    frmPopup& menu = frmPopup::compartido();
    menu.ventanaPotreros = &v;
    v.tvwGalpones->setSelectedItem(ClavesPotrero(galponB));
    Guion::responder(dialogs::vbYes);
    menu.mnuPoBorrar_Click();
    EXPECT_EQ(mensajes().back(), "El potrero no se puede borrar por que tiene animales.\nTraslade los animales antes de borrar el potrero");
    EXPECT_EQ(Guion::preguntas().back().titulo, "Aviso");
    EXPECT_EQ(Guion::preguntas().front().texto, "¿Esta seguro que desea eliminar el potrero Galpón B?");
    EXPECT_EQ(filas("SELECT Activo FROM Potreros WHERE IDPotrero = ?", {galponB}), -1);

    conexion()->ejecutar("UPDATE Pastoreo SET FechaSalida = '2024-03-09 00:00:00' WHERE IDPotrero = ?", {galponB});
    v.tvwGalpones->setSelectedItem(ClavesPotrero(galponB));
    Guion::responder(dialogs::vbYes);
    menu.mnuPoBorrar_Click();
    EXPECT_EQ(filas("SELECT Activo FROM Potreros WHERE IDPotrero = ?", {galponB}), 0);
    EXPECT_EQ(filas("SELECT count(*) FROM Potreros WHERE IDPotrero = ?", {galponB}), 1) << "retired, never deleted";
    EXPECT_FALSE(v.tvwGalpones->Nodo(ClavesPotrero(galponB))) << "the window was loaded again";
}

TEST_F(frmPotrerosTest, ArrastrarAnimalesAlArbolLosMueveConSusRechazos)
{
    frmPotreros v;
    cargar(v);
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    ASSERT_EQ(lista(v, galponA, marzo(20)), (QStringList{"Ana", "Berta", "Fina"}));
    seleccionar(v, {"Ana", "Berta", "Fina"});
    // The current installation shows no-drop; the others, its own pen included, move.
    arrastrar(v, {galponA, corral1, sanJose}, sanJose);
    EXPECT_EQ(efectos, (std::vector<int>{controls::vbDropEffectNone, controls::vbDropEffectMove, controls::vbDropEffectMove}));
    // Fina entered on the move day: refused; the other two close their stays that day and open
    // one in the other farm; the list was reloaded.
    EXPECT_EQ(mensajes(), QStringList{MismoDia});
    EXPECT_EQ(v.m_AnimalesArrastrados.size(), 3);
    EXPECT_EQ(estancias(101).mid(2), (QStringList{QString("%1:2024-03-12..2024-03-20").arg(jaula3),
                                                  QString("%1:2024-03-20..").arg(sanJose)}));
    EXPECT_EQ(estancias(102), (QStringList{QString("%1:2024-03-03..2024-03-20").arg(corral1),
                                           QString("%1:2024-03-20..").arg(sanJose)}));
    EXPECT_EQ(estancias(106), QStringList{QString("%1:2024-03-20..").arg(galponA)});
    EXPECT_EQ(textos(v), QStringList{"Fina"});
    EXPECT_EQ(filas("SELECT count(*) FROM Pastoreo WHERE GuidPastoreo IS NULL OR Creado IS NULL"), 0);
    EXPECT_TRUE(v.tvwGalpones->DropHighlight().isEmpty());
}

TEST_F(frmPotrerosTest, UnaMismaInstalacionUnDestinoBajoLaActualYFechasAnterioresSeRespetan)
{
    frmPotreros v;
    cargar(v);
    v.tvwGalpones_NodeClick(ClavesPotrero(galponA));
    // Fina already stays in the shed: the third message, nothing written.
    lista(v, porvenir, marzo(25));
    seleccionar(v, {"Fina"});
    arrastrar(v, {}, galponA);
    EXPECT_EQ(mensajes(), QStringList{Misma});
    EXPECT_EQ(estancias(106).size(), 1);

    // Onto a node below the current installation: moved, and still in the list.
    Guion::limpiar();
    seleccionar(v, {"Berta"});
    arrastrar(v, {}, corral1);
    EXPECT_EQ(estancias(102).size(), 1) << "Berta already stays in that pen";
    seleccionar(v, {"Fina"});
    arrastrar(v, {}, corral1);
    EXPECT_EQ(estancias(106), (QStringList{QString("%1:2024-03-20..2024-03-25").arg(galponA),
                                           QString("%1:2024-03-25..").arg(corral1)}));
    EXPECT_TRUE(textos(v).contains("Fina"));

    // A list drawn at an earlier day: Ana moved later, Carla left the farm; neither moves.
    Guion::limpiar();
    lista(v, porvenir, marzo(4));
    seleccionar(v, {"Ana", "Carla"});
    arrastrar(v, {}, galponB);
    EXPECT_EQ(mensajes(), (QStringList{Posterior, Posterior}));
    EXPECT_EQ(estancias(101).size(), 3);
    EXPECT_EQ(estancias(103).size(), 1);
}

TEST_F(frmPotrerosTest, UnArrastreQueNoSalioDeLaListaNoMueveNada)
{
    frmPotreros v;
    cargar(v);
    lista(v, porvenir, marzo(25));
    seleccionar(v, {"Berta"});
    QMimeData ajenos;
    ajenos.setText("1");
    arrastrar(v, {galponB}, galponB, &ajenos);
    EXPECT_EQ(efectos, std::vector<int>{controls::vbDropEffectNone});
    EXPECT_EQ(estancias(102).size(), 1);
    // Nor does a drag released over no node.
    arrastrar(v, {}, 0);
    EXPECT_EQ(estancias(102).size(), 1);
}

TEST_F(frmPotrerosTest, ModoAnimalAbreLaFichaDelAnimalPorDobleClicEnterYMenu)
{
    std::vector<int> abiertos;
    FichasInstalaciones::registrarAbrirAnimal([&](int32_t id) { abiertos.push_back(id); });
    frmPotreros v;
    cargar(v);
    lista(v, porvenir, marzo(4));
    auto& b = static_cast<CPotreroNormalBhvr&>(*gPotreroBehaviour);
    // A release of the left button over an item remembers it; a double click opens it.
    const QPoint p = centroItem(v, 1);
    b.LvwAnimalesMouseUp(1, 0, p.x(), p.y());
    b.AbrirFicha();
    EXPECT_EQ(abiertos, std::vector<int>{102});
    // Over empty space nothing is remembered and nothing opens.
    b.LvwAnimalesMouseUp(1, 0, 3, v.lvwAnimales->viewport()->height() - 2);
    b.AbrirFicha();
    EXPECT_EQ(abiertos.size(), 1u);
    EXPECT_NE(v.cursor().shape(), Qt::WaitCursor) << "the default pointer";
    // Enter opens the selected item; without one nothing.
    v.lvwAnimales->setSelected(2, true);
    b.AbrirFichaKeyPress(13);
    EXPECT_EQ(abiertos.back(), 103);
    v.lvwAnimales->clearSelection();
    b.AbrirFichaKeyPress(13);
    EXPECT_EQ(abiertos.size(), 2u);

    // The right button: on empty space the item entries are disabled, on an item "Ficha
    // animal" opens the animal record window on it.
    VentanasVecinas::registrar("frmAnimal", [&](const QVariantMap&) { abiertos.push_back(gIDAnimalActual); });
    bool eliminar = true, ficha = true;
    Guion::alPreguntar([&](const dialogs::Pregunta& q) {
        if (q.tipo == "Menu") {
            eliminar = frmPopup::compartido().item("mnuAnEliminar")->isEnabled();
            ficha = frmPopup::compartido().item("mnuAnPropiedades")->isEnabled();
        }
    });
    Guion::encolar("Menu", "mnuAnPropiedades");
    b.LvwAnimalesMouseUp(2, 0, 3, v.lvwAnimales->viewport()->height() - 2);
    EXPECT_FALSE(eliminar);
    EXPECT_FALSE(ficha);
    EXPECT_EQ(abiertos.size(), 2u);
    Guion::encolar("Menu", "mnuAnPropiedades");
    const QPoint q = centroItem(v, 0);
    b.LvwAnimalesMouseUp(2, 0, q.x(), q.y());
    EXPECT_TRUE(eliminar);
    EXPECT_TRUE(ficha);
    EXPECT_EQ(abiertos.back(), 101);
    EXPECT_EQ(frmPopup::compartido().itmX->Text, "Ana");
    Guion::alPreguntar({});
    VentanasVecinas::registrar("frmAnimal", {});
    gAbrirAnimalActual = false;
}

TEST_F(frmPotrerosTest, ModoLoteListaLotesYRecargaSoloTrasGrabarEnLaUltimaFicha)
{
    gModoFinca = 1;
    const int l17 = lote("Lote 17", QDate(2024, 1, 5));
    const int l18 = lote("Lote 18", QDate(2024, 1, 5));
    estancia(galponA, l17, QDate(2024, 1, 5));
    estancia(corral1, l18, QDate(2024, 1, 6));
    struct Apertura {
        int id;
        std::function<void(int)> alGrabar;
    };
    std::vector<Apertura> aperturas;
    FichasInstalaciones::registrarAbrirLote([&](int32_t id, std::function<void(int)> alGrabar) { aperturas.push_back({id, alGrabar}); });
    frmPotreros v;
    cargar(v);
    auto* b = dynamic_cast<CPotreroCebaBhvr*>(gPotreroBehaviour.get());
    ASSERT_TRUE(b);
    EXPECT_EQ(lista(v, galponA, QDate(2024, 1, 10)), (QStringList{"Lote 17", "Lote 18"}));
    EXPECT_EQ(claves(v).first(), QString("k%1").arg(l17, 10, 10, QChar('0')) + "2024-01-05");
    EXPECT_EQ(filas("SELECT count(*) FROM PastoreoVisual WHERE IDAnimal IN (?, ?)", {l17, l18}), 2);

    // A double click opens the lot under the pointer; "Ficha lote" opens a new lot.
    const QPoint p = centroItem(v, 0);
    b->LvwAnimalesMouseUp(1, 0, p.x(), p.y());
    EXPECT_EQ(v.itemFichaAnimal, claves(v).first());
    b->AbrirFicha();
    EXPECT_TRUE(v.itemFichaAnimal.isEmpty());
    Guion::encolar("Menu", "mnuFichaLote");
    b->LvwAnimalesMouseUp(2, 0, p.x(), p.y());
    ASSERT_EQ(aperturas.size(), 2u);
    EXPECT_EQ(aperturas[0].id, l17);
    EXPECT_EQ(aperturas[1].id, 0);

    // A save in the lot window opened first does not reload; one in the last window does, for
    // the same installation at the window's date.
    estancia(galponA, lote("Lote 19", QDate(2024, 1, 2)), QDate(2024, 1, 2));
    aperturas[0].alGrabar(1);
    EXPECT_EQ(textos(v).size(), 2);
    aperturas[1].alGrabar(0);
    EXPECT_EQ(textos(v), (QStringList{"Lote 17", "Lote 18", "Lote 19"}));
    EXPECT_EQ(b->potrero(), galponA);
}

TEST_F(frmPotrerosTest, CancelarElCierreDejaLaFincaAbierta)
{
    frmPotreros v;
    cargar(v);
    Guion::responder(dialogs::vbCancel);
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(Guion::preguntas().back().titulo, "Cerrar Finca Actual");
    EXPECT_EQ(filas("SELECT count(*) FROM Pastoreo"), 9);
}

TEST_F(frmPotrerosTest, EnUnaTabletaLasListasUsanDocePuntos)
{
    gTipoDispositivo = 2;
    frmPotreros v;
    cargar(v);
    gTipoDispositivo = 1;
    EXPECT_EQ(v.lvwAnimales->font().pointSize(), 12);
    EXPECT_EQ(v.lvwPotreros->font().pointSize(), 12);
}

TEST_F(frmPotrerosTest, LaVentanaCabeEnSuTamanoInicial)
{
    frmPotreros v;
    cargar(v);
    lista(v, porvenir, marzo(4));
    EXPECT_TRUE(disenoCorrecto(&v));
}
