// The band records of the feeding tables: the sale price per kg at an age (its band, or the
// farm's single price), the feed-cost band of a plan at an age, their checks and their saves.
#include "FincaPrueba.h"

#include "data/CParametrosVarios.h"
#include "lots/CAlimentoCosto.h"
#include "lots/CPrecioVentaLechon.h"
#include "platform/dialogs/Guion.h"

namespace {

class BandasAlimentacionTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    void TearDown() override
    {
        CParametrosVarios::NullInstancia();
        dialogs::Guion::limpiar();
        FincaPrueba::TearDown();
    }
    void precio(int desde, int hasta, double valor)
    {
        conexion()->ejecutar("INSERT INTO PrecioVentaLechon (EdadInicial, EdadFinal, Precio) VALUES (?, ?, ?)",
                             {desde, hasta, valor});
    }
    void precioGeneral(const QString& valor)
    {
        CParametrosVarios::NullInstancia();
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'PrecioVentaKgCerdo'");
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PrecioVentaKgCerdo', ?)", {valor});
    }
    QStringList mensajes(const QString& error) { return error.split("\r\n", Qt::SkipEmptyParts); }
};

TEST_F(BandasAlimentacionTest, PrecioPorEdadDeSuBandaOElPrecioDeLaFinca)
{
    CPrecioVentaLechon p;
    // An empty table and no farm price: 0.
    EXPECT_EQ(p.ObtenerPrecioVentaPorEdad(10), 0);
    precioGeneral("1.80");
    EXPECT_DOUBLE_EQ(p.ObtenerPrecioVentaPorEdad(10), 1.80);
    precio(1, 30, 2.50);
    precio(30, 60, 2.10);
    const std::pair<double, double> casos[] = {{10, 2.50}, {29.5, 2.50}, {30, 2.10}, {59.9, 2.10}, {60, 1.80}, {0.5, 1.80}};
    for (const auto& [edad, esperado] : casos)
        EXPECT_DOUBLE_EQ(p.ObtenerPrecioVentaPorEdad(edad), esperado) << edad;
    // A farm price that is no number counts as none.
    precioGeneral("uno");
    EXPECT_EQ(p.ObtenerPrecioVentaPorEdad(60), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(BandasAlimentacionTest, BandaDePrecioQueSeCruzaConOtraSeRehusa)
{
    precio(30, 60, 2.10);
    struct Caso {
        int desde, hasta;
        double precio;
        QStringList mensajes;
    };
    const QString cruce = "El rango de edad ingresado se cruza con el rango de edad existente (Edad inicial: 30, Edad final: 60)";
    const Caso casos[] = {
        {60, 90, 2.0, {}},
        {1, 30, 2.0, {}},
        {50, 90, 2.0, {cruce}},
        {40, 50, 2.0, {cruce}},
        {20, 70, 2.0, {cruce}},
        {30, 60, 2.0, {cruce}},
        {0, 0, 0, {"La edad inicial debe ser mayor a 0", "La edad final debe ser mayor a 0",
                   "La edad final debe ser mayor a la edad inicial", "El precio debe ser mayor a 0"}},
        {10, 20, 0.01, {}},
    };
    for (const Caso& c : casos) {
        CPrecioVentaLechon p;
        p.EdadInicial = c.desde;
        p.EdadFinal = c.hasta;
        p.Precio = c.precio;
        EXPECT_EQ(p.Validar(), c.mensajes.isEmpty()) << c.desde << "-" << c.hasta;
        EXPECT_EQ(mensajes(p.Error()), c.mensajes) << c.desde << "-" << c.hasta;
    }
    // The band being edited does not meet itself; one crossing two bands is named twice, in
    // the order of their ages.
    const int id = static_cast<int>(conexion()->valorEscalar("SELECT IDPrecioVentaLechon FROM PrecioVentaLechon").toLong());
    CPrecioVentaLechon propia;
    propia.IDPrecioVentaLechon = id;
    propia.EdadInicial = 30;
    propia.EdadFinal = 55;
    propia.Precio = 2;
    EXPECT_TRUE(propia.Validar()) << propia.Error().toStdString();
    precio(10, 30, 2.4);
    CPrecioVentaLechon ancha;
    ancha.EdadInicial = 5;
    ancha.EdadFinal = 80;
    ancha.Precio = 1;
    EXPECT_FALSE(ancha.Validar());
    ASSERT_EQ(mensajes(ancha.Error()).size(), 2);
    EXPECT_TRUE(mensajes(ancha.Error())[0].contains("Edad inicial: 10, Edad final: 30"));
    // On an empty table a band 10 to 10 gets the order message alone.
    conexion()->ejecutar("DELETE FROM PrecioVentaLechon");
    CPrecioVentaLechon vacia;
    vacia.EdadInicial = vacia.EdadFinal = 10;
    vacia.Precio = 1;
    EXPECT_FALSE(vacia.Validar());
    EXPECT_EQ(mensajes(vacia.Error()), QStringList{"La edad final debe ser mayor a la edad inicial"});
}

TEST_F(BandasAlimentacionTest, GuardarInsertaConSuClaveYLuegoActualiza)
{
    CPrecioVentaLechon p;
    p.EdadInicial = 1;
    p.EdadFinal = 42;
    p.Precio = 3.5;
    ASSERT_TRUE(p.Guardar());
    EXPECT_GT(p.IDPrecioVentaLechon, 0);
    p.Precio = 3.25;
    ASSERT_TRUE(p.Guardar());
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM PrecioVentaLechon").toLong(), 1);
    CPrecioVentaLechon leida;
    leida.Init(p.IDPrecioVentaLechon);
    EXPECT_DOUBLE_EQ(leida.Precio, 3.25);
    EXPECT_EQ(leida.EdadFinal, 42);
    EXPECT_FALSE(leida.Creado.isEmpty());
    EXPECT_TRUE(leida.GuidPrecioVentaLechon.startsWith("{"));

    CAlimentoCosto b;
    b.IDPlanAlimentacion = 2;
    b.IDReferencia = 5;
    b.Costo = 1.1;
    b.EdadInicial = 1;
    b.EdadFinal = 42;
    ASSERT_TRUE(b.Guardar());
    EXPECT_GT(b.IDAlimentoCosto, 0);
    CAlimentoCosto c;
    c.Init(b.IDAlimentoCosto);
    EXPECT_EQ(c.IDReferencia, 5);
    EXPECT_DOUBLE_EQ(c.Costo, 1.1);
}

TEST_F(BandasAlimentacionTest, BandaDeCostoQueTieneLaEdadEnSuPlan)
{
    const auto banda = [&](int plan, int desde, int hasta, double costo) {
        conexion()->ejecutar("INSERT INTO AlimentoCosto (IDPlanAlimentacion, IDReferencia, Costo, EdadInicial, EdadFinal) "
                             "VALUES (?, 1, ?, ?, ?)",
                             {plan, costo, desde, hasta});
    };
    banda(1, 1, 42, 1.10);
    banda(1, 42, 70, 0.95);
    banda(2, 1, 100, 9.99);
    const std::pair<int, double> casos[] = {{41, 1.10}, {42, 0.95}, {70, 0}, {0, 0}};
    for (const auto& [edad, costo] : casos) {
        CAlimentoCosto b;
        b.ObtenerPorEdadYPlanAlimentacion(edad, 1);
        EXPECT_DOUBLE_EQ(b.Costo, costo) << edad;
        EXPECT_EQ(b.IDAlimentoCosto > 0, costo > 0) << edad;
    }
}

TEST_F(BandasAlimentacionTest, ComprobacionDeLaBandaDeCosto)
{
    CAlimentoCosto vacia;
    EXPECT_FALSE(vacia.Validar());
    EXPECT_EQ(mensajes(vacia.Error()),
              (QStringList{"Debe seleccionar el plan de alimentación.", "Debe seleccionar la referencia del plan de alimentación.",
                           "Debe ingresar el costo del plan de alimentación.", "Debe ingresar la edad inicial.",
                           "Debe ingresar la edad final."}));
    CAlimentoCosto b;
    b.IDPlanAlimentacion = 1;
    b.IDReferencia = 1;
    b.Costo = 0.01;
    // The order of the ages is not looked at.
    b.EdadInicial = 50;
    b.EdadFinal = 10;
    EXPECT_TRUE(b.Validar());
    b.Costo = -1;
    EXPECT_FALSE(b.Validar());
    EXPECT_EQ(mensajes(b.Error()), QStringList{"Debe ingresar el costo del plan de alimentación."});
}

} // namespace
