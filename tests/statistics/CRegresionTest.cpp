// Polynomial least squares: validation, exact polynomials, x far from zero, fewer distinct x
// than the degree asks for, the published NIST StRD data sets Norris (linear) and Pontius
// (quadratic) with their certified coefficients, and the failures.
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "statistics/CRegresion.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

void esperarCercano(const std::vector<double>& obtenido, const std::vector<double>& esperado, double relativo)
{
    ASSERT_EQ(obtenido.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(i);
        // A coefficient that should be 0 is held to the same figure as an absolute bound.
        EXPECT_NEAR(obtenido[i], esperado[i], esperado[i] == 0 ? relativo : std::abs(esperado[i]) * relativo);
    }
}

} // namespace

TEST(CRegresion, ValidaGradoYMatrices)
{
    CRegresion r;
    EXPECT_FALSE(r.Init(0, {}, {}));
    EXPECT_EQ(r.Error(),
              "Debe ingresar un grado mayor a cero\r\nDebe ingresar valores para la matriz X\r\n"
              "Debe ingresar valores para la matriz Y\r\n");
    EXPECT_EQ(r.EvaluatedData(), 0);
    EXPECT_TRUE(r.Coefficients().empty());
    EXPECT_EQ(r.EvaluatePolynomial(3), 0);
    EXPECT_EQ(r.Error(), "No se pudieron calcular los coeficientes.");

    CRegresion s;
    EXPECT_FALSE(s.Init(-2, {1, 2}, {}));
    EXPECT_EQ(s.Error(), "Debe ingresar un grado mayor a cero\r\nDebe ingresar valores para la matriz Y\r\n");
    EXPECT_EQ(s.EvaluatedData(), -2);
}

TEST(CRegresion, RectaExacta)
{
    CRegresion r;
    ASSERT_TRUE(r.Init(1, {1, 2, 3}, {2, 4, 6}));
    EXPECT_EQ(r.Error(), QString());
    EXPECT_EQ(r.EvaluatedData(), 1);
    esperarCercano(r.Coefficients(), {0, 2}, 1e-12);
    EXPECT_NEAR(r.Coefficients()[0], 0, 1e-12);
    EXPECT_NEAR(r.EvaluatePolynomial(10), 20, 1e-12);
    EXPECT_EQ(r.X_Values(), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(r.Y_Values(), std::vector<double>({2, 4, 6}));
}

TEST(CRegresion, GradoMayorQueTresAjustaUnaCubica)
{
    // Ten points of y = 1 - 2x + 0.5x^2 + 0.25x^3; callers pass the number of points as degree.
    std::vector<double> x, y;
    for (int i = 1; i <= 10; ++i) {
        x.push_back(i);
        y.push_back(1 - 2.0 * i + 0.5 * i * i + 0.25 * i * i * i);
    }
    CRegresion r;
    ASSERT_TRUE(r.Init(10, x, y));
    EXPECT_EQ(r.EvaluatedData(), 10);
    esperarCercano(r.Coefficients(), {1, -2, 0.5, 0.25}, 1e-9);

    CRegresion siete;
    ASSERT_TRUE(siete.Init(7, x, y));
    EXPECT_EQ(siete.EvaluatedData(), 7);
    EXPECT_EQ(siete.Coefficients().size(), 4u);
    EXPECT_NEAR(siete.EvaluatePolynomial(0), siete.Coefficients()[0], 0);
    EXPECT_NEAR(siete.EvaluatePolynomial(12), 1 - 24 + 72 + 432, 1e-8);
}

TEST(CRegresion, CurvaDeCrecimientoPorEdadEnDias)
{
    // A lot weighed weekly from day 0 to day 147: a cubic in the age, reproduced exactly.
    std::vector<double> x, y;
    auto peso = [](double d) { return 1.5 + 0.62 * d + 0.004 * d * d - 0.00001 * d * d * d; };
    for (int i = 0; i < 22; ++i) {
        x.push_back(7.0 * i);
        y.push_back(peso(7.0 * i));
    }
    CRegresion r;
    ASSERT_TRUE(r.Init(static_cast<int16_t>(x.size()), x, y));
    esperarCercano(r.Coefficients(), {1.5, 0.62, 0.004, -0.00001}, 1e-9);
    EXPECT_NEAR(r.EvaluatePolynomial(100), peso(100), 1e-9);

    CRegresion cuadratica;
    ASSERT_TRUE(cuadratica.Init(2, {0, 1, 2, 3, 4}, {3, 2, -3, -12, -25}));
    esperarCercano(cuadratica.Coefficients(), {3, 1, -2}, 1e-12);
}

// NIST StRD, Norris: 36 observations, certified y = b0 + b1 x.
TEST(CRegresion, NorrisDelNIST)
{
    const std::vector<double> x = {0.2,   337.4, 118.2, 884.6, 10.1,  226.5, 666.3, 996.3, 448.6, 777.0, 558.2, 0.4,
                                   0.6,   775.5, 666.9, 338.0, 447.5, 11.6,  556.0, 228.1, 995.8, 887.6, 120.2, 0.3,
                                   0.3,   556.8, 339.1, 887.2, 999.0, 779.0, 11.1,  118.3, 229.2, 669.1, 448.9, 0.5};
    const std::vector<double> y = {0.1,   338.8, 118.1, 888.0, 9.2,   228.1, 668.5, 998.5, 449.1, 778.9, 559.2, 0.3,
                                   0.1,   778.1, 668.8, 339.3, 448.9, 10.8,  557.7, 228.3, 998.0, 888.8, 119.6, 0.3,
                                   0.6,   557.6, 339.3, 888.0, 998.5, 778.9, 10.2,  117.6, 228.9, 668.4, 449.2, 0.2};
    CRegresion r;
    ASSERT_TRUE(r.Init(1, x, y));
    esperarCercano(r.Coefficients(), {-0.262323073774029, 1.00211681802045}, 1e-9);
}

// NIST StRD, Pontius: 40 observations, certified y = b0 + b1 x + b2 x^2.
TEST(CRegresion, PontiusDelNIST)
{
    const std::vector<double> y = {.11019,  .21956,  .32949,  .43899,  .54803,  .65694,  .76562,  .87487,
                                   .98292,  1.09146, 1.20001, 1.30822, 1.41599, 1.52399, 1.63194, 1.73947,
                                   1.84646, 1.95392, 2.06128, 2.16844, .11052,  .22018,  .32939,  .43886,
                                   .54798,  .65739,  .76596,  .87474,  .98300,  1.09150, 1.20004, 1.30818,
                                   1.41613, 1.52408, 1.63159, 1.73965, 1.84696, 1.95445, 2.06177, 2.16829};
    std::vector<double> x;
    for (int i = 0; i < 40; ++i)
        x.push_back(150000.0 * (i % 20 + 1));
    CRegresion r;
    ASSERT_TRUE(r.Init(2, x, y));
    esperarCercano(r.Coefficients(), {0.673565789473684E-03, 0.732059160401003E-06, -0.316081871345029E-14}, 1e-9);
}

// x far from zero shares most digits between its powers: the sums of the normal equations of x
// itself keep no digit of the answer. Exact polynomials give back their coefficients in powers
// of x (written out by hand from the shifted forms) and their values at the points.
TEST(CRegresion, XLejosDeCero)
{
    struct Caso {
        const char* nombre;
        std::vector<double> x, y;
        int16_t grado;
        std::vector<double> coeficientes;
    };
    std::vector<Caso> casos;
    {
        // y = 2 + 3 (x - 10^6) + 0.5 (x - 10^6)^2 at x = 10^6 + i.
        Caso c{"cuadratica en 10^6", {}, {}, 2, {499997000002.0, -999997.0, 0.5}};
        for (int i = 0; i < 10; ++i) {
            c.x.push_back(1e6 + i);
            c.y.push_back(2 + 3.0 * i + 0.5 * i * i);
        }
        casos.push_back(c);
    }
    {
        // A growth curve against dates as day serials (about 45000), weighed weekly.
        Caso c{"cubica en fechas", {}, {}, 22, {919322101.5, -61109.38, 1.354, -0.00001}};
        for (int i = 0; i < 22; ++i) {
            const double d = 7.0 * i;
            c.x.push_back(45000 + d);
            c.y.push_back(1.5 + 0.62 * d + 0.004 * d * d - 0.00001 * d * d * d);
        }
        casos.push_back(c);
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CRegresion r;
        ASSERT_TRUE(r.Init(c.grado, c.x, c.y));
        esperarCercano(r.Coefficients(), c.coeficientes, 1e-9);
        // Horner in powers of x itself loses what the largest term holds beyond 16 digits.
        for (size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(r.EvaluatePolynomial(c.x[i]), c.y[i], 1e-4) << c.x[i];
    }
}

// Callers pass the number of points as the degree, so two or three weighings ask for one
// coefficient more than the points determine: the top one is 0 and the rest pass through the
// points (the means of the y at a repeated x). Two coefficients short cannot be fitted.
TEST(CRegresion, MenosXDistintasQueCoeficientes)
{
    const struct {
        int16_t grado;
        std::vector<double> x, y;
        std::vector<double> coeficientes;
    } casos[] = {
        {2, {0, 7}, {1.5, 5.84}, {1.5, 0.62, 0}},
        {3, {0, 7, 14}, {1, 41.25, 155}, {1, 0.5, 0.75, 0}},
        {3, {0.1, 0.2, 0.3}, {0.22, 0.38, 0.58}, {0.1, 1, 2, 0}},
        {2, {3, 3, 5, 5}, {1, 3, 5, 7}, {-4, 2, 0}},
        {1, {4, 4, 4}, {1, 2, 6}, {3, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x.size());
        CRegresion r;
        ASSERT_TRUE(r.Init(c.grado, c.x, c.y));
        esperarCercano(r.Coefficients(), c.coeficientes, 1e-12);
    }

    CRegresion r;
    EXPECT_FALSE(r.Init(3, {0, 7}, {1, 2}));
    EXPECT_EQ(r.Error(), QString::fromUtf8("División por 0. Revise los valores enviados."));
    EXPECT_TRUE(r.Coefficients().empty());
}

TEST(CRegresion, UnSoloPuntoDaUnaConstante)
{
    CRegresion r;
    ASSERT_TRUE(r.Init(1, {5}, {7}));
    EXPECT_EQ(r.Coefficients(), std::vector<double>({7, 0}));
    for (double x : {-3.0, 0.0, 5.0, 1000.0})
        EXPECT_EQ(r.EvaluatePolynomial(x), 7);
}

TEST(CRegresion, PivoteCeroEsDivisionPorCero)
{
    CRegresion r;
    EXPECT_FALSE(r.Init(2, {1, 1, 1}, {1, 2, 3}));
    EXPECT_EQ(r.Error(), QString::fromUtf8("División por 0. Revise los valores enviados."));
    EXPECT_TRUE(r.Coefficients().empty());
    EXPECT_EQ(r.EvaluatePolynomial(2), 0);
    EXPECT_EQ(r.Error(), "No se pudieron calcular los coeficientes.");
}

TEST(CRegresion, UnInitFallidoConservaElAjusteAnterior)
{
    CRegresion r;
    ASSERT_TRUE(r.Init(1, {1, 2, 3}, {2, 4, 6}));
    EXPECT_FALSE(r.Init(0, {}, {}));
    EXPECT_EQ(r.X_Values(), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(r.Coefficients().size(), 2u);
    EXPECT_NEAR(r.EvaluatePolynomial(4), 8, 1e-12);
}

TEST(CRegresion, MenosYQueXSeRechaza)
{
    CRegresion r;
    EXPECT_FALSE(r.Init(1, {1, 2, 3}, {2, 4}));
    EXPECT_EQ(r.Error(), "La matriz Y debe tener tantos valores como la matriz X\r\n");
    EXPECT_TRUE(r.Coefficients().empty());
    // More Y than X: the extra ones are ignored.
    CRegresion s;
    ASSERT_TRUE(s.Init(1, {1, 2}, {2, 4, 100}));
    esperarCercano(s.Coefficients(), {0, 2}, 1e-12);
}

TEST(CRegresion, DesbordamientoVaAlManejadorYNoSeDaPorAjustado)
{
    dialogs::Guion::limpiar();
    // Without a farm file the handler asks; leave.
    dialogs::Guion::responder(dialogs::vbAbort);
    // The cubic through these points has a leading coefficient beyond the range of a double.
    CRegresion r;
    EXPECT_FALSE(r.Init(3, {0, 1, 2, 3}, {1.7e308, -1.7e308, 1.7e308, -1.7e308}));
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_FALSE(r.Error().isEmpty());
    EXPECT_TRUE(r.Coefficients().empty());
}

TEST(CRegresion, InstanciaCompartida)
{
    EXPECT_EQ(&CRegresion::predeterminada(), &CRegresion::predeterminada());
}
