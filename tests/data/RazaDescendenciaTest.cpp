// Breed composition of offspring from its sire and dam: the fractions stored (common
// denominator, no reduction, renormalised after a dropped breed), the description with its
// percentages, missing and all-zero parents, the litter table, the pending statement and the
// handler's answers.
#include "RazasPrueba.h"

#include "data/ControlErrores.h"
#include "data/basDatosRaza.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"


using dialogs::Guion;

namespace {

constexpr int Padre = 101;
constexpr int Madre = 102;
constexpr int Cria = 200;

class RazaDescendenciaTest : public RazasPrueba {
protected:
    std::vector<Parte> animal(int id) { return guardado("RazaAnimales", "IDAnimal", id); }
    int filas(const QString& tabla) { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM " + tabla).toLong()); }
};

struct Caso {
    const char* nombre;
    std::vector<Parte> padre;   // empty: no row
    std::vector<Parte> madre;
    std::vector<Parte> cria;
    const char* descripcion;
};

TEST_F(RazaDescendenciaTest, ComposicionDeLaCriaSegunPadreYMadre)
{
    const Caso casos[] = {
        {"mitad y cuartos, denominador comun 8, suma 16",
         {{'A', 1, 2}, {'B', 1, 2}}, {{'A', 1, 4}, {'C', 3, 4}},
         {{'A', 6, 16}, {'B', 4, 16}, {'C', 6, 16}}, "37.5% A 25% B 37.5% C "},
        {"sin padre: pasa la madre",
         {}, {{'A', 1, 2}, {'B', 1, 2}},
         {{'A', 1, 2}, {'B', 1, 2}}, "50% A 50% B "},
        {"sin madre: pasa el padre con la suma de numeradores",
         {{'A', 3, 4}, {'B', 1, 4}}, {},
         {{'A', 3, 4}, {'B', 1, 4}}, "75% A 25% B "},
        {"sin ninguno: doce ceros", {}, {}, {}, ""},
        {"misma raza pura: 2/2 sin reducir",
         {{'A', 1, 1}}, {{'A', 1, 1}},
         {{'A', 2, 2}}, "100% A "},
        {"cinco razas: la quinta se pierde y se reparte",
         {{'A', 1, 3}, {'B', 1, 3}, {'C', 1, 3}}, {{'D', 1, 2}, {'E', 1, 2}},
         {{'A', 2, 9}, {'B', 2, 9}, {'C', 2, 9}, {'D', 3, 9}},
         "22.2222222222222% A 22.2222222222222% B 22.2222222222222% C 33.3333333333333% D "},
        {"grupos del padre cortados en el primero vacio",
         {{'A', 1, 2}, {'0', 0, 0}, {'B', 1, 2}}, {},
         {{'A', 1, 1}}, "100% A "},
        {"denominadores distintos en un mismo animal: numerador con decimales",
         {{'A', 1, 2}, {'B', 1, 3}}, {{'A', 1, 1}},
         {{'A', 3, 3 + 2.0 / 3}, {'B', 2.0 / 3, 3 + 2.0 / 3}}, "81.8181818181818% A 18.1818181818182% B "},
        {"raza de la madre en otra casilla que el padre",
         {{'A', 1, 4}, {'B', 3, 4}}, {{'B', 1, 2}, {'A', 1, 2}},
         {{'A', 6, 16}, {'B', 10, 16}}, "37.5% A 62.5% B "},
    };
    int n = 0;
    for (const auto& c : casos) {
        const int padre = 1000 + 10 * n, madre = padre + 1, cria = padre + 2;
        ++n;
        if (!c.padre.empty())
            composicion(padre, c.padre);
        if (!c.madre.empty())
            composicion(madre, c.madre);
        const Variant d = basDatos::DefineRazaAnimal(cria, padre, madre);
        EXPECT_EQ(d.tipo(), Variant::Tipo::String) << c.nombre;
        EXPECT_EQ(d.toString().toStdString(), c.descripcion) << c.nombre;
        esperarPartes(animal(cria), c.cria, c.nombre);
    }
}

TEST_F(RazaDescendenciaTest, FilaDeCerosDeUnPadreCuentaComoSinFila)
{
    // The row stored for an animal of unknown parents, later a parent itself.
    EXPECT_EQ(basDatos::DefineRazaAnimal(Padre, 900, 901).toString(), "");
    esperarPartes(animal(Padre), {}, "padre desconocido");
    composicion(Madre, {{'A', 1, 2}, {'B', 1, 2}});
    EXPECT_EQ(basDatos::DefineRazaAnimal(Cria, Padre, Madre).toString(), "50% A 50% B ");
    esperarPartes(animal(Cria), {{'A', 1, 2}, {'B', 1, 2}}, "padre en ceros");

    // The same for a dam of zeros: the sire passes whole.
    composicion(301, {{'C', 3, 4}, {'D', 1, 4}});
    EXPECT_EQ(basDatos::DefineRazaAnimal(302, 301, Padre).toString(), "75% C 25% D ");
    esperarPartes(animal(302), {{'C', 3, 4}, {'D', 1, 4}}, "madre en ceros");
}

TEST_F(RazaDescendenciaTest, PadreOMadreMenosUnoNoHaceNada)
{
    composicion(Padre, {{'A', 1, 1}});
    composicion(Madre, {{'B', 1, 1}});
    gSQLRazaPendiente.sql = "anterior";
    for (auto [p, m] : {std::pair{-1, Madre}, std::pair{Padre, -1}}) {
        EXPECT_TRUE(basDatos::DefineRazaAnimal(Cria, p, m).esEmpty());
        EXPECT_TRUE(basDatos::DefineRazaCamada(Cria, p, m).esEmpty());
    }
    EXPECT_EQ(filas("RazaAnimales"), 2);
    EXPECT_EQ(filas("RazaCamada"), 0);
    EXPECT_EQ(gSQLRazaPendiente.sql, "anterior");
}

TEST_F(RazaDescendenciaTest, CamadaEnSuTablaYFilaExistenteSeActualiza)
{
    composicion(Padre, {{'A', 1, 1}});
    composicion(Madre, {{'B', 1, 1}});
    EXPECT_EQ(basDatos::DefineRazaCamada(7, Padre, Madre).toString(), "50% A 50% B ");
    esperarPartes(guardado("RazaCamada", "IDCamada", 7), {{'A', 1, 2}, {'B', 1, 2}}, "camada");
    EXPECT_EQ(filas("RazaAnimales"), 2);

    // A second call overwrites the same row, never adds one.
    conexion()->ejecutar("UPDATE RazaAnimales SET IDRaza1 = ? WHERE IDAnimal = ?", {m_id['C'], Madre});
    EXPECT_EQ(basDatos::DefineRazaCamada(7, Padre, Madre).toString(), "50% A 50% C ");
    EXPECT_EQ(filas("RazaCamada"), 1);
    esperarPartes(guardado("RazaCamada", "IDCamada", 7), {{'A', 1, 2}, {'C', 1, 2}}, "camada de nuevo");
}

TEST_F(RazaDescendenciaTest, LaSentenciaPendienteRepiteElGuardado)
{
    composicion(Padre, {{'A', 1, 2}, {'B', 1, 2}});
    composicion(Madre, {{'A', 1, 4}, {'C', 3, 4}});
    basDatos::DefineRazaAnimal(Cria, Padre, Madre);
    ASSERT_FALSE(gSQLRazaPendiente.vacia());
    conexion()->ejecutar("DELETE FROM RazaAnimales WHERE IDAnimal = ?", {Cria});
    conexion()->ejecutar(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
    esperarPartes(animal(Cria), {{'A', 6, 16}, {'B', 4, 16}, {'C', 6, 16}}, "repetido");

    // With a row in place the kept statement is the update of that row.
    basDatos::DefineRazaAnimal(Cria, Padre, Madre);
    EXPECT_TRUE(gSQLRazaPendiente.sql.startsWith("UPDATE"));
    EXPECT_EQ(gSQLRazaPendiente.valores.back().toLong(), Cria);
}

TEST_F(RazaDescendenciaTest, DivisionPorCeroVaAlManejadorYSalirNoGuarda)
{
    // The dam's breed matches a sire slot but its denominator is 0.
    composicion(Padre, {{'A', 1, 1}});
    composicion(Madre, {{'A', 1, 0}});
    conexion()->ejecutar("UPDATE RazaAnimales SET Den1 = 2 WHERE IDAnimal = ?", {Madre});  // Den1 is the row's F
    conexion()->ejecutar("UPDATE RazaAnimales SET IDRaza2 = ?, Num2 = 1, Den2 = 0 WHERE IDAnimal = ?", {m_id['A'], Madre});
    conexion()->ejecutar("UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = 1 WHERE IDAnimal = ?", {m_id['B'], Madre});
    Guion::responder(dialogs::vbAbort);
    EXPECT_TRUE(basDatos::DefineRazaAnimal(Cria, Padre, Madre).esEmpty());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_EQ(filas("RazaAnimales"), 2);
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    const auto log = conexion()->consultar("SELECT Numero, Procedimiento, Objeto, Paso, IDAnimal FROM RegistroErrores");
    ASSERT_EQ(log.filas.size(), 1u);
    EXPECT_EQ(log.filas[0][0].toLong(), 11);
    EXPECT_EQ(log.filas[0][1].toString(), "DefineRazaAnimal");
    EXPECT_EQ(log.filas[0][2].toString(), "basDatos");
    EXPECT_EQ(log.filas[0][3].toLong(), 0);
    EXPECT_EQ(log.filas[0][4].toLong(), 0);
}

TEST_F(RazaDescendenciaTest, DenominadorComunVacioVaAlManejador)
{
    // A parent with a breed but no common denominator: reported, never read as 0 (which would
    // wipe every share of the offspring).
    composicion(Padre, {{'A', 1, 1}});
    composicion(Madre, {{'B', 1, 2}, {'C', 1, 2}});
    for (int conDen1Vacio : {Padre, Madre}) {
        Guion::limpiar();
        conexion()->ejecutar("UPDATE RazaAnimales SET Den1 = 1 WHERE IDAnimal = ?", {Padre});
        conexion()->ejecutar("UPDATE RazaAnimales SET Den1 = 2 WHERE IDAnimal = ?", {Madre});
        conexion()->ejecutar("UPDATE RazaAnimales SET Den1 = NULL WHERE IDAnimal = ?", {conDen1Vacio});
        Guion::responder(dialogs::vbAbort);
        EXPECT_TRUE(basDatos::DefineRazaAnimal(Cria, Padre, Madre).esEmpty()) << conDen1Vacio;
        EXPECT_EQ(Guion::preguntas().size(), 1u) << conDen1Vacio;
        EXPECT_EQ(filas("RazaAnimales"), 2) << conDen1Vacio;
    }
    const auto log = conexion()->consultar("SELECT Numero, Procedimiento FROM RegistroErrores");
    ASSERT_EQ(log.filas.size(), 2u);
    for (const auto& f : log.filas) {
        EXPECT_EQ(f[0].toLong(), 94);
        EXPECT_EQ(f[1].toString(), "DefineRazaAnimal");
    }
}

TEST_F(RazaDescendenciaTest, FalloAlGuardarIgnoradoDejaLaSentenciaPendiente)
{
    composicion(Padre, {{'A', 1, 1}});
    composicion(Madre, {{'B', 1, 1}});
    conexion()->ejecutar("CREATE TRIGGER sinAltas BEFORE INSERT ON RazaCamada BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(basDatos::DefineRazaCamada(7, Padre, Madre).toString(), "50% A 50% B ");
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(filas("RazaCamada"), 0);
    EXPECT_TRUE(gSQLRazaPendiente.sql.startsWith("INSERT INTO"));
}

} // namespace
