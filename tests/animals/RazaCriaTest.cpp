// An animal's breed composition from its sire's and dam's, through the composition records:
// the table of cases (half from each parent, shared breeds added, sire first, at most four,
// never reduced), the stored row and its stamp, the text, the pending write emptied, the
// missing-parent rules of each record, and a division failure passed over.
#include "RazasPrueba.h"

#include "animals/CAnimalRaza.h"
#include "animals/CRazaAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"


using dialogs::Guion;

namespace {

class RazaCriaTest : public RazasPrueba {
protected:
    std::vector<Parte> guardado(int id) { return RazasPrueba::guardado("RazaAnimales", "IDAnimal", id); }
    void esperar(int id, const std::vector<Parte>& esperado, const std::string& caso)
    {
        esperarPartes(guardado(id), esperado, caso);
    }
    int filas() { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM RazaAnimales").toLong()); }
};

struct Caso {
    const char* nombre;
    std::vector<Parte> padre;  // empty: no row
    std::vector<Parte> madre;
    std::vector<Parte> cria;
    const char* texto;
};

const Caso Casos[] = {
    {"dos razas puras", {{'A', 1, 1}}, {{'B', 1, 1}}, {{'A', 1, 2}, {'B', 1, 2}}, "50% A 50% B "},
    {"la misma raza: 2/2 sin reducir", {{'A', 1, 1}}, {{'A', 1, 1}}, {{'A', 2, 2}}, "100% A "},
    {"padre cruzado, madre pura", {{'A', 1, 2}, {'B', 1, 2}}, {{'C', 1, 1}}, {{'A', 1, 4}, {'B', 1, 4}, {'C', 2, 4}},
     "25% A 25% B 50% C "},
    {"raza comun sumada en la casilla del padre", {{'A', 3, 4}, {'B', 1, 4}}, {{'A', 1, 2}, {'C', 1, 2}},
     {{'A', 10, 16}, {'B', 2, 16}, {'C', 4, 16}}, "62.5% A 12.5% B 25% C "},
    {"quinta raza fuera", {{'A', 1, 4}, {'B', 1, 4}, {'C', 1, 4}, {'D', 1, 4}}, {{'E', 1, 1}},
     {{'A', 1, 4}, {'B', 1, 4}, {'C', 1, 4}, {'D', 1, 4}}, "25% A 25% B 25% C 25% D "},
    {"tercios de la madre, el ultimo fuera", {{'A', 1, 2}, {'B', 1, 2}}, {{'C', 1, 3}, {'D', 1, 3}, {'E', 1, 3}},
     {{'A', 3, 10}, {'B', 3, 10}, {'C', 2, 10}, {'D', 2, 10}}, "30% A 30% B 20% C 20% D "},
    {"sin padre: la madre sobre la suma de sus numeradores", {}, {{'B', 1, 4}, {'A', 3, 4}}, {{'B', 1, 4}, {'A', 3, 4}},
     "25% B 75% A "},
    {"sin madre: el padre", {{'A', 1, 3}, {'C', 2, 3}}, {}, {{'A', 1, 3}, {'C', 2, 3}}, "33.3333333333333% A 66.6666666666667% C "},
    {"ninguno: doce ceros", {}, {}, {}, ""},
    {"padre con la segunda casilla vacia", {{'A', 1, 2}, {'0', 0, 0}, {'B', 1, 2}}, {{'C', 1, 1}},
     {{'A', 1, 3}, {'C', 2, 3}}, "33.3333333333333% A 66.6666666666667% C "},
};

TEST_F(RazaCriaTest, TablaDeCasosPorAmbosRegistros)
{
    int n = 0;
    for (const auto& c : Casos) {
        for (int via = 0; via < 2; ++via) {
            const int padre = 1000 + 10 * n, madre = padre + 1, cria = padre + 2;
            ++n;
            if (!c.padre.empty())
                composicion(padre, c.padre);
            if (!c.madre.empty())
                composicion(madre, c.madre);
            gSQLRazaPendiente.sql = "escrito antes";
            QString texto;
            if (via == 0) {
                CRazaAnimal r;
                texto = r.RegistraRaza(cria, padre, madre);
                EXPECT_FALSE(r.RegistroFallido()) << c.nombre;
            } else {
                texto = CAnimalRaza().DefineRaza(cria, padre, madre);
            }
            const std::string caso = std::string(c.nombre) + (via == 0 ? " (RegistraRaza)" : " (DefineRaza)");
            EXPECT_EQ(texto.toStdString(), c.texto) << caso;
            esperar(cria, c.cria, caso);
            EXPECT_TRUE(gSQLRazaPendiente.vacia()) << caso << ": the composition is already stored";
        }
    }
}

TEST_F(RazaCriaTest, FilaExistenteSeActualizaConSuSello)
{
    composicion(1, {{'A', 1, 1}});
    composicion(2, {{'B', 1, 1}});
    composicion(3, {{'C', 1, 1}});
    conexion()->ejecutar("UPDATE RazaAnimales SET Modificado = ? WHERE IDAnimal = 3", {Fecha::crear(2020, 1, 1)});
    CRazaAnimal r;
    EXPECT_EQ(r.RegistraRaza(3, 1, 2), "50% A 50% B ");
    esperar(3, {{'A', 1, 2}, {'B', 1, 2}}, "actualizada");
    EXPECT_EQ(filas(), 3);
    EXPECT_GT(conexion()->valorEscalar("SELECT Modificado FROM RazaAnimales WHERE IDAnimal = 3").toDate(), Fecha::crear(2020, 1, 1));
}

TEST_F(RazaCriaTest, PadreDesconocidoSegunCadaRegistro)
{
    composicion(1, {{'A', 1, 1}});
    composicion(2, {{'B', 1, 1}});
    gSQLRazaPendiente.sql = "anterior";
    // -1 stops the derivation; 0 is looked up and found without a row.
    CAnimalRaza a;
    EXPECT_EQ(a.DefineRaza(9, -1, 2), "");
    EXPECT_EQ(a.DefineRaza(9, 1, -1), "");
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(gSQLRazaPendiente.sql, "anterior");
    EXPECT_EQ(a.DefineRaza(9, 0, 2), "100% B ");
    esperar(9, {{'B', 1, 1}}, "padre 0");

    // The record of the saves derives nothing with a parent of 0 or -1: its own composition
    // becomes the pending write.
    for (int padre : {0, -1}) {
        CRazaAnimal r;
        r.Init(8);
        r.IDRaza[0] = m_id['C'];
        r.Num[0] = 1;
        r.Den[0] = 1;
        EXPECT_EQ(r.RegistraRaza(8, padre, 2), "");
        EXPECT_TRUE(gSQLRazaPendiente.sql.startsWith("INSERT INTO RazaAnimales"));
        EXPECT_EQ(gSQLRazaPendiente.valores[1].toLong(), m_id['C']);
    }
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 8").toLong(), 0);
}

TEST_F(RazaCriaTest, CriaDePadresDesconocidosLuegoPadreCuentaComoSinFila)
{
    CRazaAnimal r;
    EXPECT_EQ(r.RegistraRaza(5, 900, 901), "");
    esperar(5, {}, "doce ceros");
    composicion(6, {{'A', 1, 2}, {'B', 1, 2}});
    EXPECT_EQ(r.RegistraRaza(7, 5, 6), "50% A 50% B ");
    esperar(7, {{'A', 1, 2}, {'B', 1, 2}}, "padre en ceros");
}

TEST_F(RazaCriaTest, DivisionPorCeroSeSaltaEsaRaza)
{
    // The dam's breed A matches the sire's slot with a denominator of 0; with Ignore it is left
    // out and her next breed is still placed.
    composicion(1, {{'A', 1, 1}});
    composicion(2, {{'B', 1, 2}, {'A', 1, 0}, {'C', 1, 2}});
    Guion::responder(dialogs::vbIgnore);
    CRazaAnimal r;
    EXPECT_EQ(r.RegistraRaza(3, 1, 2), "50% A 25% B 25% C ");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    esperar(3, {{'A', 2, 4}, {'B', 1, 4}, {'C', 1, 4}}, "A de la madre fuera");
    const auto log = conexion()->consultar("SELECT Numero, Procedimiento, Objeto, Paso FROM RegistroErrores");
    ASSERT_EQ(log.filas.size(), 1u);
    EXPECT_EQ(log.filas[0][0].toLong(), 11);
    EXPECT_EQ(log.filas[0][1].toString(), "RegistraRaza");
    EXPECT_EQ(log.filas[0][2].toString(), "CRazaAnimal");
    EXPECT_EQ(log.filas[0][3].toLong(), 0);

    // Leave ends it at once: nothing stored, empty text.
    Guion::responder(dialogs::vbAbort);
    EXPECT_EQ(CAnimalRaza().DefineRaza(4, 1, 2), "");
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 4").toLong(), 0);
}

TEST_F(RazaCriaTest, EscrituraRechazadaEsUnRegistroFallido)
{
    composicion(1, {{'A', 1, 1}});
    composicion(2, {{'B', 1, 1}});
    conexion()->ejecutar("CREATE TRIGGER sinAltas BEFORE INSERT ON RazaAnimales BEGIN SELECT RAISE(ABORT, 'no'); END");
    CRazaAnimal r;
    EXPECT_EQ(r.RegistraRaza(3, 1, 2), "");
    EXPECT_TRUE(r.RegistroFallido());
    QString mensaje;
    EXPECT_FALSE(r.RegistraRaza(3, 1, 2, mensaje));
    EXPECT_EQ(mensaje, "Error guardando la raza del animal.");
}

} // namespace
