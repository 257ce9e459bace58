// Composition texts: whole percentages with halves to even, breeds 2 to 4 after a blank, a
// missing short name, "-" where the work tables want a sign, the animal entity's own text, and
// a denominator of 0 passed over.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/CAnimalRaza.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <array>

using dialogs::Guion;

namespace {

class TextoRazaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        for (auto [n, c] : {std::pair{"Large White", "LW"}, {"Landrace", "LD"}, {"Duroc", "DU"}, {"Sin corto", ""}})
            conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {n, c});
    }
    // An animal with its composition: (breed id, num, den) for ranuras 1 to 4.
    void animal(int id, const std::vector<std::array<double, 3>>& ranuras, int padre = -1, int madre = -1)
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDPadre, IDMadre) VALUES (?, ?, ?, ?)",
                             {id, QString("A%1").arg(id), padre, madre});
        composicion(id, ranuras);
    }
    void composicion(int id, const std::vector<std::array<double, 3>>& ranuras)
    {
        db::Parametros v{id};
        for (size_t k = 0; k < 4; ++k) {
            const auto s = k < ranuras.size() ? ranuras[k] : std::array<double, 3>{0, 0, 0};
            v.insert(v.end(), {s[0], s[1], s[2]});
        }
        conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, "
                             "Den3, IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             v);
    }
};

TEST_F(TextoRazaTest, ReglaDelTexto)
{
    struct Caso {
        const char* nombre;
        std::vector<std::array<double, 3>> ranuras;
        const char* texto;
    };
    const Caso casos[] = {
        {"mitades", {{1, 1, 2}, {2, 1, 2}}, "50% LW 50% LD"},
        {"octavos 1 y 7", {{1, 1, 8}, {2, 7, 8}}, "12% LW 88% LD"},
        {"octavos 3 y 5", {{1, 3, 8}, {2, 5, 8}}, "38% LW 62% LD"},
        {"tercios", {{1, 1, 3}, {2, 1, 3}, {3, 1, 3}}, "33% LW 33% LD 33% DU"},
        {"57/200 no llega a la mitad", {{1, 57, 200}, {2, 143, 200}}, "28% LW 72% LD"},
        {"sin la primera raza empieza con un blanco", {{1, 0, 2}, {2, 1, 1}}, " 100% LD"},
        {"sin nombre corto", {{4, 1, 2}, {2, 1, 2}}, "50%  50% LD"},
        {"numerador negativo fuera", {{1, 1, 1}, {2, -1, 2}}, "100% LW"},
        {"nada que mostrar", {{1, 0, 2}}, ""},
    };
    int id = 100;
    for (const auto& c : casos) {
        animal(++id, c.ranuras);
        CAnimal a;
        a.IDAnimal = id;
        EXPECT_EQ(a.BuscarRazaCorta().toStdString(), c.texto) << c.nombre;
        CAnimalRaza r;
        EXPECT_EQ(r.BuscarRazaCortaId(id).toStdString(), c.texto) << c.nombre;
        EXPECT_EQ(r.RazaAnimal(id).toStdString(), *c.texto ? c.texto : "-") << c.nombre;
        r.Init(id);
        EXPECT_EQ(r.ObtenerRazaCorta().toStdString(), c.texto) << c.nombre;
        EXPECT_EQ(CAnimalRaza().BuscarRazaCortaObjeto(r).toStdString(), c.texto) << c.nombre;
    }
}

TEST_F(TextoRazaTest, SinFilaONumeroQueNoEsAnimal)
{
    // A lot's composition on a fattening farm: a row in RazaAnimales, none in Animales.
    composicion(500, {{1, 1, 1}});
    CAnimalRaza r;
    EXPECT_EQ(r.BuscarRazaCortaId(500), "");
    EXPECT_EQ(r.RazaAnimal(500), "-");
    CAnimal lote;
    lote.IDAnimal = 500;
    EXPECT_EQ(lote.BuscarRazaCorta(), "100% LW") << "the animal entity does not join Animales";
    CAnimal sinFila;
    sinFila.IDAnimal = 501;
    EXPECT_EQ(sinFila.BuscarRazaCorta(), "");
    EXPECT_EQ(r.RazaAnimal(501), "-");
}

TEST_F(TextoRazaTest, RazaDelPadreYDeLaMadre)
{
    animal(1, {{1, 1, 1}});
    animal(2, {{2, 1, 1}});
    animal(3, {{1, 1, 2}, {2, 1, 2}}, 1, 2);
    animal(4, {{3, 1, 1}}, -1, 0);
    CAnimalRaza r;
    EXPECT_EQ(r.RazaPadre(3), "100% LW");
    EXPECT_EQ(r.RazaMadre(3), "100% LD");
    EXPECT_EQ(r.RazaAnimal(3), "50% LW 50% LD");
    EXPECT_EQ(r.RazaPadre(4), "-") << "no sire (-1)";
    EXPECT_EQ(r.RazaMadre(4), "-") << "no dam (0)";
    EXPECT_EQ(r.RazaPadre(77), "-") << "not an animal";
}

TEST_F(TextoRazaTest, DenominadorCeroSeSaltaConIgnorar)
{
    animal(1, {{1, 1, 0}, {2, 1, 2}});
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(CAnimalRaza().BuscarRazaCortaId(1), " 50% LD");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    const auto log = conexion()->consultar("SELECT Numero, Procedimiento, Objeto FROM RegistroErrores");
    ASSERT_EQ(log.filas.size(), 1u);
    EXPECT_EQ(log.filas[0][0].toLong(), 11);
    EXPECT_EQ(log.filas[0][1].toString(), "BuscarRazaCortaId");
    EXPECT_EQ(log.filas[0][2].toString(), "CAnimalRaza");

    // The object's own fractions, loaded from Null columns as -1, leave that breed out.
    CAnimalRaza propio;
    propio.IDRaza[0] = 1;
    propio.Num[0] = 1;
    propio.Den[0] = 4;
    propio.IDRaza[1] = 2;
    propio.Num[1] = -1;
    propio.Den[1] = -1;
    EXPECT_EQ(propio.ObtenerRazaCorta(), "25% LW");
}

} // namespace
