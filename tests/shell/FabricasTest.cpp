// The factories: which class serves each role by connection type, code, kind and farm mode,
// and what they set on the object before handing it over.
#include "FincaPrueba.h"

#include "data/CDatabaseADODB.h"
#include "data/CDatabaseDAO.h"
#include "data/RegistroFabricas.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "installations/CPotreroCebaBhvr.h"
#include "installations/CPotreroNormalBhvr.h"
#include "lots/CGridAlimentacionNormal.h"
#include "lots/CGridAlimento.h"
#include "lots/CGridAlimentoCosto.h"
#include "lots/CGridCurativa.h"
#include "lots/CGridCurativaLote.h"
#include "lots/CGridDestinos.h"
#include "lots/CGridEntradaLote.h"
#include "lots/CGridLocalizacion.h"
#include "lots/CGridPesajesLote.h"
#include "lots/CGridPesoNormal.h"
#include "lots/CGridPrecioVentaLechon.h"
#include "lots/CGridPreventiva.h"
#include "lots/CGridPreventivaLote.h"
#include "lots/CGridSalidaLote.h"
#include "lots/CGrupoAnimal.h"
#include "lots/CGrupoLote.h"
#include "lots/ILote.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "shell/CMenuCeba.h"
#include "shell/CMenuNormal.h"
#include "shell/RegistroFabricasPrograma.h"
#include "web/CSeleccionGenIndicadores.h"
#include "web/CSeleccionGenericaDashBoard.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <typeinfo>

namespace {

// A window with a current lot, as the lot card is.
class VentanaLote : public QWidget, public ILote {
public:
    int IDLote() const override { return 42; }
};

class FabricasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        shell::registrarFabricas();
        m_modo = gModoFinca;
    }
    void TearDown() override
    {
        gModoFinca = m_modo;
        FincaPrueba::TearDown();
    }

private:
    int m_modo = 0;
};

template <typename T, typename P>
bool es(const std::shared_ptr<P>& p)
{
    return p && typeid(*p) == typeid(T);
}

TEST_F(FabricasTest, BaseDatosPorTipoDeConexion)
{
    abrirFincaNueva();
    // Any type other than 0 is the DAO side.
    for (int tipo : {1, 2, -1}) {
        auto bd = basFactories::ObtenerBaseDatos(tipo);
        EXPECT_NE(dynamic_cast<CDatabaseDAO*>(bd.get()), nullptr) << tipo;
        EXPECT_EQ(bd->ObtenerTipoConexion(), 1) << tipo;
        EXPECT_EQ(bd->Database(), gBaseDatos->conexion());
    }
    // Type 0 without a connection: the program-wide ADO one, handed back to the caller.
    std::shared_ptr<db::Conexion> c;
    auto ado = basFactories::ObtenerBaseDatos(0, &c);
    EXPECT_NE(dynamic_cast<CDatabaseADODB*>(ado.get()), nullptr);
    EXPECT_EQ(ado->ObtenerTipoConexion(), 0);
    EXPECT_EQ(c, gConexionADO->conexion());
    EXPECT_EQ(ado->Database(), c);
    // A connection of the caller's own is kept.
    auto otra = db::Conexion::abrir(crearFinca("Otra.fin"), QString());
    std::shared_ptr<db::Conexion> propia = otra;
    auto dao = basFactories::ObtenerBaseDatos(1, &propia);
    EXPECT_EQ(dao->Database(), otra);
    EXPECT_EQ(propia, otra);
}

TEST_F(FabricasTest, SeleccionGenericaPorClase)
{
    EXPECT_TRUE(es<CSeleccionGenIndicadores>(basFactories::ObtenerSeleccionGenerica(1)));
    for (int tipo : {0, 2, -1, 99})
        EXPECT_TRUE(es<CSeleccionGenericaDashBoard>(basFactories::ObtenerSeleccionGenerica(tipo))) << tipo;
}

struct CasoGrilla {
    int codigo;
    std::function<bool(const std::shared_ptr<IGrid>&)> lotes;
    std::function<bool(const std::shared_ptr<IGrid>&)> animales;
};

TEST_F(FabricasTest, GrillaPorCodigoYModoDeFinca)
{
    const std::vector<CasoGrilla> casos = {
        {6, es<CGridDestinos, IGrid>, es<CGridDestinos, IGrid>},
        {7, es<CGridLocalizacion, IGrid>, es<CGridLocalizacion, IGrid>},
        {8, es<CGridEntradaLote, IGrid>, es<CGridEntradaLote, IGrid>},
        {9, es<CGridSalidaLote, IGrid>, es<CGridSalidaLote, IGrid>},
        {10, es<CGridPreventivaLote, IGrid>, es<CGridPreventiva, IGrid>},
        {11, es<CGridCurativaLote, IGrid>, es<CGridCurativa, IGrid>},
        {12, es<CGridPesajesLote, IGrid>, es<CGridPesajesLote, IGrid>},
        {13, es<CGridAlimento, IGrid>, es<CGridAlimento, IGrid>},
        {14, es<CGridPesoNormal, IGrid>, es<CGridPesoNormal, IGrid>},
        {15, es<CGridAlimentacionNormal, IGrid>, es<CGridAlimentacionNormal, IGrid>},
        {16, es<CGridAlimentoCosto, IGrid>, es<CGridAlimentoCosto, IGrid>},
        {17, es<CGridPrecioVentaLechon, IGrid>, es<CGridPrecioVentaLechon, IGrid>},
    };
    QWidget ventana;
    auto* grilla = new QWidget(&ventana);
    for (const auto& c : casos) {
        gModoFinca = 1;
        EXPECT_TRUE(c.lotes(basFactories::ObtenerGrilla(c.codigo, grilla))) << c.codigo;
        for (int modo : {0, 2}) {
            gModoFinca = modo;
            EXPECT_TRUE(c.animales(basFactories::ObtenerGrilla(c.codigo, grilla))) << c.codigo << " modo " << modo;
        }
    }
}

TEST_F(FabricasTest, GrillaRecibeLaGrillaYLaVentanaQueLaContiene)
{
    // The grid lies inside a frame of the host window, which is an MDI child of the main window.
    QMdiArea area;
    auto* host = new VentanaLote;
    auto* marco = new QWidget(host);
    auto* grilla = new QWidget(marco);
    area.addSubWindow(host);
    gModoFinca = 1;
    auto g = std::dynamic_pointer_cast<CGridBase>(basFactories::ObtenerGrilla(8, grilla));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->grilla(), grilla);
    EXPECT_EQ(g->contexto(), host);
    ASSERT_NE(g->lote(), nullptr);
    EXPECT_EQ(g->lote()->IDLote(), 42);
    EXPECT_EQ(g->modo(), 1);

    // A host of its own window (a dialog): the window itself.
    QWidget dialogo;
    auto* otra = new QWidget(&dialogo);
    auto d = std::dynamic_pointer_cast<CGridBase>(basFactories::ObtenerGrilla(14, otra));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->contexto(), &dialogo);
    EXPECT_EQ(d->lote(), nullptr);
}

// Records the order in which a controller receives its grid and its context.
class GrillaQueAnota : public CGridBase {
public:
    void setGrid(QWidget* g) override { orden += "Grid "; CGridBase::setGrid(g); }
    void setContext(QWidget* v) override { orden += grilla() ? "Context(con grilla) " : "Context(sin grilla) "; CGridBase::setContext(v); }
    static inline QString orden;
};

TEST_F(FabricasTest, LaGrillaSeAsignaAntesQueElContexto)
{
    basFactories::registrarGrilla("CGridDestinos", [](QWidget* g, QWidget* v) {
        auto c = std::make_shared<GrillaQueAnota>();
        c->setGrid(g);
        c->setContext(v);
        return std::shared_ptr<IGrid>(c);
    });
    QWidget ventana;
    basFactories::ObtenerGrilla(6, new QWidget(&ventana));
    shell::registrarFabricas();
    EXPECT_EQ(GrillaQueAnota::orden, "Grid Context(con grilla) ");
    // The real controllers are back.
    QWidget w2;
    EXPECT_TRUE((es<CGridDestinos, IGrid>(basFactories::ObtenerGrilla(6, new QWidget(&w2)))));
}

TEST_F(FabricasTest, CodigoDeGrillaDesconocidoDaError91AlLlamador)
{
    QWidget ventana;
    auto* grilla = new QWidget(&ventana);
    for (int codigo : {5, 18, 0, -1}) {
        try {
            basFactories::ObtenerGrilla(codigo, grilla);
            ADD_FAILURE() << "sin error para " << codigo;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), NumError::ObjetoNoEstablecido) << codigo;
        }
    }
    // With a farm file open the caller's trap passes it over in silence.
    abrirFincaNueva();
    Trampa t("CargarGrilla", "frmLote");
    EXPECT_TRUE(t.paso(1, [&] { basFactories::ObtenerGrilla(18, grilla); }));
    EXPECT_EQ(t.ultimoError(), 91);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(FabricasTest, ComportamientoDePotrerosPorModoConSuVentana)
{
    QWidget ventana;
    gModoFinca = 1;
    auto ceba = basFactories::ObtenerPotreroBehaviour(&ventana);
    ASSERT_TRUE(es<CPotreroCebaBhvr>(ceba));
    EXPECT_EQ(static_cast<CPotreroCebaBhvr&>(*ceba).contexto(), &ventana);
    for (int modo : {0, 2}) {
        gModoFinca = modo;
        auto normal = basFactories::ObtenerPotreroBehaviour(&ventana);
        ASSERT_TRUE(es<CPotreroNormalBhvr>(normal)) << modo;
        EXPECT_EQ(static_cast<CPotreroNormalBhvr&>(*normal).contexto(), &ventana);
    }
}

TEST_F(FabricasTest, MenuYGrupoPorModoLeidoEnCadaLlamada)
{
    gModoFinca = 1;
    auto menuCeba = basFactories::ObtenerMenu();
    auto grupoLote = basFactories::ObtenerGrupo();
    EXPECT_TRUE(es<CMenuCeba>(menuCeba));
    EXPECT_TRUE(es<CGrupoLote>(grupoLote));
    gModoFinca = 0;
    EXPECT_TRUE(es<CMenuNormal>(basFactories::ObtenerMenu()));
    EXPECT_TRUE(es<CGrupoAnimal>(basFactories::ObtenerGrupo()));
    // Objects made before the change keep their variant; each call makes a new object.
    EXPECT_TRUE(es<CMenuCeba>(menuCeba));
    EXPECT_NE(basFactories::ObtenerGrupo(), basFactories::ObtenerGrupo());
}

} // namespace
