// The relative value of a sow against the mean margin of her age class, and the age class of an
// `Edad` cell.
#include "listings/personalizado/MargenPorEdad.h"
#include "listings/personalizado/ValorRelativo.h"

#include <gtest/gtest.h>
#include <tuple>

TEST(ValorRelativo, ClaseDeEdadYValorDeCadaCerda)
{
    const std::vector<std::pair<const char*, int>> clases = {
        {"3", 3}, {"0.7", 0}, {"-", 0}, {"12.9", 12}, {"3.04", 3}, {"26.5", 26}, {"-2.3", 0}, {"", 0}};
    for (const auto& [edad, clase] : clases)
        EXPECT_EQ(MargenPorEdad::claseEdad(edad), clase) << edad;

    // Class 2: three sows of 1,000, 2,000 and 3,000 (mean 2,000); class 5: a mean of 0.5.
    MargenPorEdad::reiniciar();
    for (double m : {1000.0, 2000.0, 3000.0})
        MargenPorEdad::sumar(2, m);
    MargenPorEdad::sumar(5, 0.5);
    const std::vector<std::tuple<const char*, const char*, const char*>> casos = {
        {"2.05", "1,000", "50.0"}, {"2.11", "3,000", "150.0"}, {"2", "0", "0.0"},
        {"2.01", "-500", "-25.0"}, {"2.01", "-", "-"},          {"3.01", "1,000", "-"},
        {"5.00", "1,000", "-"},   {"0.7", "1,000", "-"},
    };
    for (const auto& [edad, margen, esperado] : casos)
        EXPECT_EQ(ValorRelativo::valor(edad, margen).value_or("sin clase"), QString(esperado)) << edad << " " << margen;
    EXPECT_FALSE(ValorRelativo::valor("26.5", "1,000").has_value());
    EXPECT_THROW(MargenPorEdad::sumar(26, 1), std::exception);
    MargenPorEdad::reiniciar();
    EXPECT_EQ(gNumDatosPorEdad[2], 0);
}
