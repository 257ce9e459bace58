// The lactation supplementation row: the post-partum, piglet and salt bands and a sow's daily
// feed as the work tables read them.
#include "PruebaFinca.h"

#include "farm/SuplementacionLactancia.h"

namespace {

class SuplementacionLactanciaTest : public PruebaFinca {
protected:
    SuplementacionLactancia fila(const QString& valores)
    {
        ejecutar("DELETE FROM ParamSup");
        ejecutar("INSERT INTO ParamSup DEFAULT VALUES");
        ejecutar("UPDATE ParamSup SET " + valores);
        const auto s = SuplementacionLactancia::leer();
        EXPECT_TRUE(s.has_value());
        return s.value_or(SuplementacionLactancia{});
    }
};

TEST_F(SuplementacionLactanciaTest, BandasPostParto)
{
    EXPECT_FALSE(SuplementacionLactancia::leer().has_value());
    struct Caso {
        const char* limites;
        double dias;
        int banda;
    };
    const Caso casos[] = {
        {"DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 21", 0, 1},
        {"DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 21", 7, 2},
        {"DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 21", 20.5, 3},
        {"DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 21", 21, 4},
        {"DiasPostParto1 = 21, DiasPostParto2 = 0, DiasPostParto3 = 30", 21, 2},
        {"DiasPostParto1 = 21, DiasPostParto2 = 0, DiasPostParto3 = 30", 60, 2},
        {"DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 0", 40, 3},
        {"DiasPostParto1 = 0, DiasPostParto2 = 14, DiasPostParto3 = 21", 10, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fila(c.limites).bandaPostParto(c.dias), c.banda) << c.limites << " " << c.dias;
}

TEST_F(SuplementacionLactanciaTest, AlimentoPorLechonesYSalPorLitros)
{
    SuplementacionLactancia s = fila("LtsAlim1 = 8, LtsAlim2 = 0, LtsAlim3 = 12, Alim1 = 'Lactancia A', Alim2 = 'B'");
    EXPECT_EQ(s.alimento(10).toString(), "Lactancia A");
    EXPECT_EQ(s.alimento(8).toString(), "Lactancia A");
    EXPECT_EQ(s.alimento(3).toString(), "Lactancia A");
    s = fila("LtsAlim1 = 6, LtsAlim2 = 9, LtsAlim3 = 11, LtsAlim4 = 13, LtsAlim5 = 15, Alim1 = 'A', Alim2 = 'B', Alim3 = 'C', "
             "Alim4 = 'D', Alim5 = 'E'");
    const std::pair<double, const char*> alimentos[] = {{5, "A"}, {6, "B"}, {10, "C"}, {14, "E"}, {15, "E"}, {30, "E"}};
    for (const auto& [n, a] : alimentos)
        EXPECT_EQ(s.alimento(n).toString(), a) << n;
    EXPECT_TRUE(fila("LtsAlim1 = 0, Alim1 = 'A'").alimento(4).sinValor());

    s = fila("LtsSal1 = 5, LtsSal2 = 10, LtsSal3 = 0, GramosSal1 = 20, GramosSal2 = 30, GramosSal3 = 40");
    const std::pair<double, double> sal[] = {{4.9, 20}, {5, 30}, {12, 30}};
    for (const auto& [litros, gramos] : sal)
        EXPECT_EQ(s.sal(litros), gramos) << litros;
    EXPECT_EQ(fila("LtsSal1 = 0, GramosSal1 = 20").sal(3), 0);
}

TEST_F(SuplementacionLactanciaTest, AlimentoDiarioDeLaCerda)
{
    const SuplementacionLactancia s =
        fila("LtsSal1 = 2, DiasPostParto1 = 21, DiasPostParto2 = 0, LtsXKg1 = 0.3, LtsXKg2 = 0, LtsXKg4 = 0");
    // Band 2 without its own value takes band 1's; a first farrowing adds a fifth to the base.
    EXPECT_DOUBLE_EQ(s.kgAlimento(21, 10, false), 2 + 10 * 0.3);
    EXPECT_DOUBLE_EQ(s.kgAlimento(5, 10, true), 2.4 + 10 * 0.3);
    const SuplementacionLactancia t =
        fila("LtsSal1 = 2, DiasPostParto1 = 7, DiasPostParto2 = 14, DiasPostParto3 = 21, LtsXKg1 = 0, LtsXKg2 = 0.4, "
             "LtsXKg3 = 0, LtsXKg4 = 0");
    EXPECT_DOUBLE_EQ(t.kgAlimento(3, 10, false), 2) << "band 1 at 0 counts as 0";
    EXPECT_DOUBLE_EQ(t.kgAlimento(15, 10, false), 2 + 4) << "band 3 takes band 2's";
    EXPECT_DOUBLE_EQ(t.kgAlimento(30, 10, false), 2) << "band 4 at 0 counts as 0";
    // Without post-partum bands only the base ration.
    EXPECT_DOUBLE_EQ(fila("LtsSal1 = 2.5, DiasPostParto1 = 0, LtsXKg1 = 1").kgAlimento(10, 8, false), 2.5);
}

} // namespace
