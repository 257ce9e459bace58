// The criteria table: created anew, rows added once and removed, comparisons written from their
// three boxes, texts kept as typed, and the copies between the table and a saved filter around
// the criteria wizard.
#include "CriteriosPrueba.h"
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/FiltrosGuardados.h"
#include "listings/TablaFiltro.h"
#include "listings/basReportes.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"

namespace {

class TablaFiltroTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    static QStringList filas() { return filasFiltro(); }
};

} // namespace

TEST_F(TablaFiltroTest, UnaFilaPorValorSinDuplicadosYConLosTextosComoSeEscribieron)
{
    TablaFiltro::Agregar("Poblacion", "Familia", "O'Brien \"el viejo\"", 1);
    TablaFiltro::Agregar("Poblacion", "Familia", "O'Brien \"el viejo\"", 1);
    TablaFiltro::Agregar("Poblacion", "Familia", "O'Brien \"el viejo\"", 2);
    TablaFiltro::Agregar("Alimento", "PlanAlimentacion", "Inicio", 1);
    EXPECT_EQ(filas(), (QStringList{"Poblacion|Familia|1|O'Brien \"el viejo\"", "Poblacion|Familia|2|O'Brien \"el viejo\"",
                                    "Alimento|PlanAlimentacion|1|Inicio"}));
    EXPECT_EQ(TablaFiltro::Valores("Poblacion", "PlanAlimentacion", 1), QStringList())
        << "the same item under another subsystem is another criterion";

    TablaFiltro::Quitar("Poblacion", "Familia", "O'Brien \"el viejo\"", 1);
    TablaFiltro::Quitar("Poblacion", "Familia", "nadie", 1);
    EXPECT_EQ(filas(), (QStringList{"Poblacion|Familia|2|O'Brien \"el viejo\"", "Alimento|PlanAlimentacion|1|Inicio"}));
    TablaFiltro::QuitarComparaciones();
    EXPECT_EQ(filas(), (QStringList{"Alimento|PlanAlimentacion|1|Inicio"}));
    TablaFiltro::Vaciar();
    EXPECT_TRUE(filas().isEmpty());

    // A value longer than the column is refused and nothing is stored.
    EXPECT_THROW(TablaFiltro::Agregar("Poblacion", "Familia", QString(256, 'x'), 1), ErrorEjecucion);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(TablaFiltroTest, CrearDeNuevoDejaLaTablaVaciaTambienDondeNoExistia)
{
    TablaFiltro::Agregar("Poblacion", "Sexo", "Hembras", 1);
    TablaFiltro::CrearNuevo();
    EXPECT_TRUE(filas().isEmpty());
    conexion()->ejecutar("DROP TABLE Filtro");
    TablaFiltro::CrearNuevo();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(dialogs::Guion::preguntas().empty()) << "no message";
    TablaFiltro::Agregar("Poblacion", "Sexo", "Hembras", 1);
    EXPECT_EQ(filas().size(), 1);
}

TEST_F(TablaFiltroTest, LasTresCajasDanUnaIgualdadOUnRango)
{
    struct Caso {
        QString mayor, menor, igual;
        QStringList filas;
    };
    const Caso casos[] = {
        {"1", "", "3", {"=3"}},
        {"1", "4", "", {">1", "<4"}},
        {"", "4", "", {"<4"}},
        {"  ", " ", "   ", {}},
        {"", "", " 5", {"= 5"}},
        {"100 ", "", "", {">100 "}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TablaFiltro::ValoresComparacion(c.mayor, c.menor, c.igual), c.filas) << c.mayor.toStdString();
    EXPECT_EQ(TablaFiltro::CajaDeValor(">1"), 0);
    EXPECT_EQ(TablaFiltro::CajaDeValor("<1"), 1);
    EXPECT_EQ(TablaFiltro::CajaDeValor("=1"), 2);
    EXPECT_EQ(TablaFiltro::CajaDeValor("Curativa"), -1);
}

TEST_F(TablaFiltroTest, UnFiltroGuardadoSeCargaYSeReemplazaConSusRegistrosDeBorrado)
{
    conexion()->ejecutar("INSERT INTO FiltroPersonalizado (IDFiltroPersonalizado, Nombre) VALUES (7, 'Cerdas viejas')");
    conexion()->ejecutar("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) "
                         "VALUES (7, 'Poblacion', 'EdadDias', 2, '>30'), (7, 'Poblacion', 'Raza', 1, 'Landrace'), "
                         "(8, 'Poblacion', 'Raza', 1, 'Duroc')");

    // Opening on the saved filter: the table holds exactly its rows.
    TablaFiltro::Agregar("Praderas", "Pradera", "Norte", 1);
    basReportes::ConfigurarFiltro(true, true, 7);
    EXPECT_EQ(filas(), (QStringList{"Poblacion|EdadDias|2|>30", "Poblacion|Raza|1|Landrace"}));

    // Finishing stores the current rows in its place; each old row leaves its deletion record.
    const int guidsViejos =
        conexion()->valorEscalar("SELECT count(*) FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 7").toLong();
    TablaFiltro::Quitar("Poblacion", "EdadDias", ">30", 2);
    TablaFiltro::Agregar("Poblacion", "Raza", "Pietrain", 1);
    basReportes::GuardarFiltro();
    const auto guardadas = conexion()->consultar(
        "SELECT Subsistema, Item, Tipo, Valor FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 7 "
        "ORDER BY IDFiltroPersonalizadoDetalle");
    ASSERT_EQ(guardadas.filas.size(), 2u);
    EXPECT_EQ(guardadas.filas[0][3].toString(), "Landrace");
    EXPECT_EQ(guardadas.filas[1][3].toString(), "Pietrain");
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = "
                                       "'FiltroPersonalizadoDetalle'").toLong(),
              guidsViejos);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 8").toLong(), 1);

    // The choice to store is forgotten after a finish; closing empties the table.
    TablaFiltro::Agregar("Poblacion", "Raza", "Duroc", 1);
    basReportes::GuardarFiltro();
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 7").toLong(), 2);
    basReportes::LimpiarFiltro();
    EXPECT_TRUE(filas().isEmpty());

    // Opening without a saved filter empties the table; loading appends to what is there.
    TablaFiltro::Agregar("Poblacion", "Raza", "Duroc", 1);
    basReportes::ConfigurarFiltro(false, false, -1);
    EXPECT_TRUE(filas().isEmpty());
    TablaFiltro::Agregar("Poblacion", "Raza", "Duroc", 1);
    FiltrosGuardados::InsertarFiltrosGuardados(8);
    EXPECT_EQ(filas(), (QStringList{"Poblacion|Raza|1|Duroc", "Poblacion|Raza|1|Duroc"}));
}
