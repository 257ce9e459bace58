// The figures of the animal window's charts, without a window: ages as text, the ceiling and
// remainder, the sampled weight and measure curves, body condition, a lactation's milk and its
// persistence and a reproductive cycle.
#include "FichaAnimalPrueba.h"
#include "NumeroError.h"

#include "animals/CalculosGrafica.h"
#include "animals/GraficasAnimal.h"
#include "animals/PanelParto.h"

namespace {

using GraficasAnimal::Punto;
using GraficasAnimal::Puntos;

class GraficasAnimalTest : public FichaAnimalPrueba {
protected:
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    // Luna was born on 2022-01-10.
    static QString edad(int dias) { return CalculosGrafica::ObtenerEdadTexto(dias); }
    static const QDate Nacimiento;
    void medida(const QString& tabla, const QString& columna, int dia, double valor)
    {
        ejecutar(QString("INSERT INTO %1 (IDAnimal, Fecha, %2) VALUES (10, ?, ?)").arg(tabla, columna), {Nacimiento.addDays(dia), valor});
    }
    static std::vector<double> valores(const Puntos& p)
    {
        std::vector<double> r;
        for (const auto& x : p)
            r.push_back(x.valor);
        return r;
    }
    static QStringList argumentos(const Puntos& p)
    {
        QStringList r;
        for (const auto& x : p)
            r << x.argumento;
        return r;
    }
};
const QDate GraficasAnimalTest::Nacimiento(2022, 1, 10);

TEST_F(GraficasAnimalTest, EdadTechoYResto)
{
    const std::pair<int, const char*> edades[] = {{0, "0a 0m 0d"},     {30, "0a 0m 30d"},   {31, "0a 1m 1d"},
                                                  {61, "0a 2m 0d"},    {364, "0a 11m 29d"}, {365, "1a 0m 0d"},
                                                  {400, "1a 1m 5d"},   {730, "2a 0m 0d"},   {-10, "-1a 11m 20d"}};
    for (const auto& [dias, texto] : edades)
        EXPECT_EQ(CalculosGrafica::ObtenerEdadTexto(dias), texto) << dias;
    EXPECT_EQ(numeroDe([] { CalculosGrafica::ObtenerEdadTexto(32850); }), 6) << "90 years";
    EXPECT_EQ(numeroDe([] { CalculosGrafica::ObtenerEdadTexto(32849); }), 0);

    const std::pair<double, int> techos[] = {{0, 0}, {2.5, 3}, {3, 3}, {-2.5, -2}, {19 * (21.0 / 19), 21}};
    for (const auto& [valor, techo] : techos)
        EXPECT_EQ(CalculosGrafica::Techo(valor), techo) << valor;
    EXPECT_DOUBLE_EQ(CalculosGrafica::ObtenerRestoDivision(-0.5, 12), 11.5);
    EXPECT_DOUBLE_EQ(CalculosGrafica::ObtenerRestoDivision(13, 12), 1);
}

TEST_F(GraficasAnimalTest, CurvaDePesoMuestreada)
{
    medida("Pesajes", "Peso", 100, 72.5);
    EXPECT_EQ(GraficasAnimal::Pesaje(10), (Puntos{{edad(100), 0, 72}})) << "one weighing, halves to even";
    ejecutar("UPDATE Pesajes SET Peso = 73.5");
    EXPECT_EQ(valores(GraficasAnimal::Pesaje(10)), std::vector<double>{74});

    // Six days apart: every day.
    medida("Pesajes", "Peso", 106, 16);
    ejecutar("UPDATE Pesajes SET Peso = 10 WHERE Peso = 73.5");
    EXPECT_EQ(valores(GraficasAnimal::Pesaje(10)), (std::vector<double>{10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(argumentos(GraficasAnimal::Pesaje(10)).first(), edad(100));

    // A hundred days: 20 samples at the ceiling of k * 100 / 19.
    ejecutar("DELETE FROM Pesajes");
    medida("Pesajes", "Peso", 0, 1);
    medida("Pesajes", "Peso", 50, 51);
    medida("Pesajes", "Peso", 100, 76);
    const Puntos p = GraficasAnimal::Pesaje(10);
    ASSERT_EQ(p.size(), 20u);
    const int desplazamientos[] = {0, 6, 11, 16, 22, 27, 32, 37, 43, 48, 53, 58, 64, 69, 74, 79, 85, 90, 95, 100};
    for (int k = 0; k < 20; ++k) {
        const int o = desplazamientos[k];
        EXPECT_EQ(p[k].argumento, edad(o)) << k;
        EXPECT_EQ(p[k].valor, std::nearbyint(o <= 50 ? 1 + o : 51 + (o - 50) * 0.5)) << k;
    }

    // Ten days: the 20 samples repeat days.
    ejecutar("DELETE FROM Pesajes");
    medida("Pesajes", "Peso", 0, 0);
    medida("Pesajes", "Peso", 10, 100);
    EXPECT_EQ(valores(GraficasAnimal::Pesaje(10)),
              (std::vector<double>{0, 10, 20, 20, 30, 30, 40, 40, 50, 50, 60, 60, 70, 70, 80, 80, 90, 90, 100, 100}));
}

TEST_F(GraficasAnimalTest, MedidasYCondicion)
{
    EXPECT_FALSE(GraficasAnimal::Medida(10, "ASacro", "Altura").has_value()) << "no row: no chart";
    medida("ASacro", "Altura", 0, 50);
    medida("ASacro", "Altura", 100, 150);
    const auto p = GraficasAnimal::Medida(10, "ASacro", "Altura");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(argumentos(*p), QStringList({edad(0), edad(12), edad(23), edad(34), edad(45), edad(56), edad(67), edad(78), edad(89),
                                           edad(100)}));
    EXPECT_DOUBLE_EQ(p->at(1).valor, 62) << "not rounded";
    // Nine days: every day, ten points.
    ejecutar("DELETE FROM ASacro");
    medida("ASacro", "Altura", 0, 50);
    medida("ASacro", "Altura", 9, 59);
    EXPECT_EQ(GraficasAnimal::Medida(10, "ASacro", "Altura")->size(), 10u);
    EXPECT_EQ(numeroDe([] { GraficasAnimal::Medida(10, "Animales", "Nombre"); }), 5) << "only the three measures";

    medida("CondicionCorporal", "Condicion", 400, 3);
    medida("CondicionCorporal", "Condicion", 400, 3.5);
    medida("CondicionCorporal", "Condicion", 31, 0);
    EXPECT_EQ(GraficasAnimal::Condicion(10), (Puntos{{edad(31), 0, 0}, {edad(400), 0, 3}, {edad(400), 0, 3.5}}))
        << "as stored, one per row";
}

TEST_F(GraficasAnimalTest, LecheDeUnaLactancia)
{
    // Parity 1 on 2023-02-01, parity 2 on 2024-01-15.
    for (const char* d : {"2023-01-31", "2023-02-01", "2023-03-03", "2024-01-15", "2024-02-14"})
        ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (10, ?, 10)", {QString(d) + " 00:00:00"});
    QStringList x;
    for (const auto& p : *GraficasAnimal::Leche(10, 1))
        x << QString::number(p.x);
    EXPECT_EQ(x, QStringList({"0", "30", "348"})) << "the next farrowing's day belongs to both";
    x.clear();
    for (const auto& p : *GraficasAnimal::Leche(10, 2))
        x << QString::number(p.x);
    EXPECT_EQ(x, QStringList({"0", "30"}));
    EXPECT_FALSE(GraficasAnimal::Leche(10, 0).has_value()) << "parity 0 has no date";
    EXPECT_FALSE(GraficasAnimal::Leche(10, 7).has_value());
}

TEST_F(GraficasAnimalTest, Persistencia)
{
    const QDate F(2024, 1, 15);
    auto control = [&](int dia, double litros, bool primero = false) {
        ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (10, ?, ?, ?)",
                 {F.addDays(dia), litros, primero ? -1 : 0});
    };
    EXPECT_EQ(GraficasAnimal::Persistencia(10, 2).mensaje, "No se encontraron datos para generar el gráfico");
    EXPECT_EQ(GraficasAnimal::Persistencia(10, 0).mensaje, "Imposible generar gráfico, el parto actual no tiene fecha asociada");
    control(5, 8);
    control(30, 10);
    EXPECT_EQ(GraficasAnimal::Persistencia(10, 2).mensaje,
              "El primer control lechero no está marcado como primer ordeño. Por favor verifique los datos.");
    ejecutar("UPDATE ControlLechero SET EsPrimero = -1 WHERE Litros = 8");
    control(40, 12);
    control(60, 11);
    control(288, 99);
    control(15, 99);
    ejecutar("UPDATE ControlLechero SET EsPrimero = 0 WHERE Litros = 99");
    auto r = GraficasAnimal::Persistencia(10, 2);
    EXPECT_EQ(r.mensaje, "");
    ASSERT_EQ(r.series.size(), 1u);
    EXPECT_EQ(r.series[0], (Puntos{{"30", 30, 37.5}, {"60", 60, 0}, {"90", 90, -100}})) << "day 288 counts in no window";

    // Scaled to 30 days between marks 270 and 305.
    ejecutar("DELETE FROM ControlLechero");
    control(5, 10, true);
    control(270, 10);
    control(305, 9);
    r = GraficasAnimal::Persistencia(10, 2);
    ASSERT_EQ(r.series[0].size(), 2u);
    EXPECT_EQ(r.series[0][0].x, 30);
    EXPECT_DOUBLE_EQ(r.series[0][0].valor, -100);
    EXPECT_EQ(r.series[0][1].x, 305);
    EXPECT_NEAR(r.series[0][1].valor, -8.5714285714, 1e-9);
}

TEST_F(GraficasAnimalTest, CicloReproductivo)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '114')");
    // Parity 1: from 2023-02-01 to the next farrowing, 2024-01-15.
    for (const auto& [fecha, servicio] : std::vector<std::pair<const char*, Variant>>{
             {"2023-02-01", 0}, {"2023-02-20", Variant::null()}, {"2023-02-21", -1}, {"2024-01-15", -1}, {"2024-01-16", -1}})
        ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (10, ?, ?)", {QString(fecha) + " 00:00:00", servicio});
    ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha) VALUES (10, '2023-03-20 00:00:00')");
    auto r = GraficasAnimal::Reproduccion(10, 1, Nacimiento, PanelParto::TextoFecha(QDate(2023, 6, 15)));
    ASSERT_EQ(r.series.size(), 4u);
    EXPECT_EQ(r.series[0], (Puntos{{"Calor", 0, 0}, {"Calor", 0, 19}})) << "a row without the flag is a heat; bounds included";
    EXPECT_EQ(r.series[1], (Puntos{{"Servicio", 0, 20}, {"Servicio", 0, 348}}));
    EXPECT_EQ(r.series[2], (Puntos{{"Concepción", 0, static_cast<double>(QDate(2023, 2, 1).daysTo(QDate(2023, 6, 15).addDays(-114)))}}));
    EXPECT_EQ(r.series[3], (Puntos{{"Control Reproductivo", 0, 47}}));

    // Without the gestation length the conception is 280 days before; a blank box has none.
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    r = GraficasAnimal::Reproduccion(10, 1, Nacimiento, PanelParto::TextoFecha(QDate(2023, 11, 8)));
    EXPECT_EQ(r.series[2], (Puntos{{"Concepción", 0, 0}}));
    EXPECT_TRUE(GraficasAnimal::Reproduccion(10, 1, Nacimiento, "   ").series[2].empty());
    EXPECT_TRUE(GraficasAnimal::Reproduccion(10, 1, Nacimiento, "no es fecha").series[2].empty());

    // Parity 0 starts at breeding age (6 months) and ends at the first farrowing.
    ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (10, '2022-07-10 00:00:00', 0), "
             "(10, '2022-07-09 00:00:00', 0)");
    r = GraficasAnimal::Reproduccion(10, 0, Nacimiento, "");
    EXPECT_EQ(r.series[0], (Puntos{{"Calor", 0, 0}, {"Calor", 0, 206}}));
    // Parity 2 runs to today; a parity without a farrowing date refuses.
    EXPECT_EQ(GraficasAnimal::Reproduccion(10, 2, Nacimiento, "").series[1], (Puntos{{"Servicio", 0, 0}, {"Servicio", 0, 1}}));
    ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (10, 3)");
    EXPECT_EQ(GraficasAnimal::Reproduccion(10, 3, Nacimiento, "").mensaje,
              "Imposible generar gráfico, el parto actual no tiene fecha asociada");
}

} // namespace
