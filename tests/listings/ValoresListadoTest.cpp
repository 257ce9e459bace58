// The per-animal values of listings and calculated columns: the median of a text column, the
// breed composition text, the category at the projection date and the daily weight gain, each
// on a small fixture whose answers are worked out by hand.
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/CFechasListados.h"
#include "listings/ValoresListado.h"
#include "platform/core/Fecha.h"

namespace {

class ValoresListadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    void animal(int id, const Variant& sexo, const char* nacimiento, const Variant& salida = Variant::null(),
                const Variant& rep = Variant::null())
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Fechadesalida, Rep) "
                             "VALUES (?, ?, ?, ?, ?, ?)",
                             {id, QString::number(id), sexo, nacimiento ? Variant(QString::fromLatin1(nacimiento)) : Variant::null(),
                              salida, rep});
    }
};

} // namespace

TEST_F(ValoresListadoTest, LaMedianaCuentaSoloLosTextosConValor)
{
    auto c = conexion();
    c->ejecutar("CREATE TABLE tm (v TEXT, w TEXT, x TEXT)");
    c->ejecutar("INSERT INTO tm (v) VALUES ('12'), ('-'), (NULL), (''), ('7.5kg'), ('3')");
    EXPECT_EQ(basListados::CalculoMediana("tm", "v"), 7.5);
    c->ejecutar("DELETE FROM tm");
    c->ejecutar("INSERT INTO tm (v, w, x) VALUES ('1', '1', 'a'), ('2', '2', 'b'), ('3', '3', 'c'), ('4', '10', NULL), "
                "('5', NULL, NULL)");
    EXPECT_EQ(basListados::CalculoMediana("tm", "v"), 3.0);
    EXPECT_EQ(basListados::CalculoMediana("tm", "w"), 2.5);
    EXPECT_EQ(basListados::CalculoMediana("tm", "x"), 0.0) << "texts that are no number count as 0";
    c->ejecutar("DELETE FROM tm");
    EXPECT_FALSE(basListados::CalculoMediana("tm", "v").has_value());
}

TEST_F(ValoresListadoTest, LaRazaEsElPorcentajeYElNombreCortoDeCadaCasillaUsada)
{
    auto c = conexion();
    c->ejecutar("DELETE FROM Razas");
    c->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Large White', 'LW'), (2, 'Landrace', 'LD'), "
                "(3, 'A', 'A'), (4, 'B', 'B'), (5, 'C', 'C'), (6, 'D', 'D')");
    struct Caso {
        int animal;
        std::vector<std::array<int, 3>> casillas;  // breed, numerator, denominator
        QString texto;
    };
    const Caso casos[] = {
        {1, {{1, 1, 1}}, "100LW"},
        {2, {{1, 1, 2}, {2, 1, 2}}, "50LW_50LD"},
        {3, {{3, 1, 4}, {4, 1, 4}, {5, 1, 4}, {6, 1, 4}}, "25A_25B_25C_25D"},
        {4, {{1, 0, 1}, {2, 1, 1}}, "100LD"},                     // a slot of numerator 0 adds nothing
        {5, {{3, 1, 8}, {4, 3, 8}, {5, 4, 8}}, "12A_38B_50C"},    // halves to even
        {6, {{3, 5, 8}, {4, 1, 3}}, "62A_33B"},
        {7, {{1, 1, 2}, {9, 1, 2}}, "50LW_"},                     // a breed missing from the catalogue ends the text
    };
    for (const Caso& k : casos) {
        std::array<int, 12> v{};
        for (size_t i = 0; i < k.casillas.size(); ++i)
            for (size_t j = 0; j < 3; ++j)
                v[3 * i + j] = k.casillas[i][j];
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                    "IDRaza4, Num4, Den4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {k.animal, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]});
        EXPECT_EQ(basListados::RazaAnimal(k.animal), k.texto) << k.animal;
    }
    EXPECT_EQ(basListados::RazaAnimal(99), "-") << "no composition";
}

TEST_F(ValoresListadoTest, LaCategoriaSeTomaEnLaFechaDeProyeccion)
{
    auto c = conexion();
    CFechasListados::Instancia().Init(Fecha::crear(1900, 1, 1), Fecha::crear(2024, 6, 30), Fecha::crear(2024, 6, 30));
    // Limits in months: suckling 1, growing I 3, growing II 6, adults 240.
    animal(1, -1, "2024-06-10 00:00:00");
    animal(2, -1, "2024-06-10 00:00:00");
    c->ejecutar("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (2, '2024-07-05 00:00:00')");   // weaned after the end
    animal(3, -1, "2024-06-01 00:00:00");
    c->ejecutar("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (3, '2024-06-20 00:00:00')");
    animal(4, -1, "2024-05-01 00:00:00");                                       // 60 days: 1 month
    animal(5, -1, "2024-01-01 00:00:00");                                       // 181 days: 5 months
    animal(6, -1, "2023-12-30 00:00:00");                                       // 183 days: exactly 6 months
    c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (6, 0, NULL), (6, 1, '2024-07-10 00:00:00')");
    animal(7, -1, "2022-01-01 00:00:00");
    c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (7, 0, NULL), (7, 1, '2024-05-01 00:00:00')");
    animal(8, -1, "2024-01-01 00:00:00", "2024-02-15 00:00:00");              // left at 1 month
    animal(9, 0, "2020-01-01 00:00:00");                                        // Rep Null
    animal(10, 0, "2020-01-01 00:00:00", Variant::null(), -1);
    animal(11, 0, "2024-06-29 00:00:00");
    animal(12, Variant::null(), "2024-06-29 00:00:00");
    animal(13, -1, nullptr);
    const std::pair<int, QString> casos[] = {
        {1, "Hembra Lactante"},      {2, "Hembra Lactante"},       {3, "Hembra Crecimiento I"},
        {4, "Hembra Crecimiento I"}, {5, "Hembra Crecimiento II"}, {6, "Nulípara"},
        {7, "Cerda"},                {8, "Hembra Crecimiento I"},  {9, "Macho Ceba"},
        {10, "Reproductor"},         {11, "Macho Lactante"},       {12, "  -"},
        {13, "  -"},                 {99, "  -"},
    };
    for (const auto& [id, categoria] : casos)
        EXPECT_EQ(basListados::Categoria(id), categoria) << id;
}

TEST_F(ValoresListadoTest, LaGananciaDiariaEsEntreLasDosUltimasPesadas)
{
    auto c = conexion();
    // A farm with a single weighing: "0" for everybody.
    c->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-01-01 00:00:00', 20.0)");
    EXPECT_EQ(basListados::GananciaDiariaPeso(1), "0");
    EXPECT_EQ(basListados::GananciaDiariaPeso(2), "0");
    c->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-01-11 00:00:00', 26.3), "
                "(1, '2023-12-01 00:00:00', 5.0), (2, '2024-01-01 00:00:00', 30), (3, '2024-01-01 00:00:00', 10), "
                "(3, '2024-01-11 00:00:00', 10.003), (4, '2024-01-01 00:00:00', 40), (4, '2024-01-02 00:00:00', 38.7656)");
    EXPECT_EQ(basListados::GananciaDiariaPeso(1), "630");
    EXPECT_EQ(basListados::GananciaDiariaPeso(2), "-") << "one weighing of the animal";
    EXPECT_EQ(basListados::GananciaDiariaPeso(3), "") << "0.3 g a day rounds to nothing";
    EXPECT_EQ(basListados::GananciaDiariaPeso(4), "-1,234");

    const std::pair<double, QString> formatos[] = {{853.6, "854"}, {1234, "1,234"}, {0.5, "1"}, {-0.5, "-1"},
                                                   {0.49, ""},    {1234567.4, "1,234,567"}};
    for (const auto& [valor, texto] : formatos)
        EXPECT_EQ(basListados::FormatoMiles(valor), texto) << valor;
}
