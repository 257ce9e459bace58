// The history lookups and the arithmetic of the grid's checks, without a window: the category of
// an animal at a date, the expected farrowing, the milk records of a lactation, the open and the
// latest litter of a sow, the sows without a milk record, body condition in quarter points, the
// totals of a milk sale and the rejected animals of a visit.
#include "FincaGrilla.h"

#include "data/ModoIdentificacion.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/ReglasGrilla.h"
#include "platform/core/Fecha.h"

#include <array>
#include <cmath>

namespace {

using Historia = FincaGrilla;

TEST_F(Historia, CategoriaDeUnAnimal)
{
    const QDate hoy = QDate::currentDate();
    const int adulta = hembra("Adulta", hoy.addYears(-3));
    const int parida = hembra("Parida", hoy.addYears(-3));
    parto(parida, 1, hoy.addYears(-2));
    const int macho3 = macho("Macho", hoy.addYears(-3));
    const int lactante = hembra("Lactante", hoy.addDays(-10));
    const int destetada = hembra("Destetada", hoy.addDays(-10));
    ejecutar("UPDATE Animales SET FechaDestete = ? WHERE IDAnimal = ?", {Fecha::crear(hoy), destetada});
    // Aged at her exit date: three years old, gone when she was two months old.
    const int salida = hembra("Salida", hoy.addYears(-3));
    ejecutar("UPDATE Animales SET Fechadesalida = ? WHERE IDAnimal = ?", {Fecha::crear(hoy.addYears(-3).addDays(70)), salida});
    const struct {
        const char* caso;
        QDate nacimiento;
        int sexo;
        int id;
        int categoria;
    } casos[] = {
        {"hembra sin partos mayor que toda categoría", hoy.addYears(-3), -1, adulta, 7},
        {"hembra con un parto", hoy.addYears(-3), -1, parida, 9},
        {"macho adulto", hoy.addYears(-3), 0, macho3, 8},
        {"animal no guardado mayor que toda categoría", hoy.addYears(-3), -1, 0, 0},
        {"lactante", hoy.addDays(-10), -1, lactante, 1},
        {"lactante destetada", hoy.addDays(-10), -1, destetada, 3},
        {"a su fecha de salida", hoy.addYears(-3), -1, salida, 3},
        // Exactly a category's upper age in months: the next one.
        {"tres meses justos", hoy.addDays(-static_cast<int>(std::ceil(3 * 30.416))), -1, 0, 5},
        {"nacida después de hoy", hoy.addDays(30), -1, 0, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(HistoriaGrilla::CalculaCategoria(c.nacimiento, c.sexo, c.id), c.categoria) << c.caso;
}

TEST_F(Historia, FechaEsperadaDeParto)
{
    EXPECT_EQ(HistoriaGrilla::CalculaFechaParto(QDate(2025, 3, 1), 0), QDate(2025, 3, 1).addDays(114));
    EXPECT_EQ(HistoriaGrilla::CalculaFechaParto(QDate(2025, 3, 1), 30), QDate(2025, 3, 1).addDays(84));
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'");
    EXPECT_FALSE(HistoriaGrilla::CalculaFechaParto(QDate(2025, 3, 1), 0).isValid()) << "without the farm's gestation length";
}

TEST_F(Historia, ControlesLecherosDeUnaLactancia)
{
    const int luna = hembra("Luna");
    const QDate p1(2024, 1, 10), p2(2024, 6, 10), p3(2024, 11, 10);
    parto(luna, 1, p1);
    parto(luna, 2, p2);
    parto(luna, 3, p3);
    ordeno(luna, p1, 2);  // on the farrowing day itself
    ordeno(luna, QDate(2024, 8, 1), 3);  // a first milking of a later lactation
    ordeno(luna, QDate(2024, 2, 1), 8, false);
    ordeno(luna, QDate(2024, 3, 1), 9, false);
    using H = HistoriaGrilla::ControlHallado;
    // The first milking is searched up to the latest later farrowing, not the next one.
    const H primero = HistoriaGrilla::FechaControlLechero(luna, p1, 1);
    EXPECT_TRUE(primero.fecha == p1 || primero.fecha == QDate(2024, 8, 1));
    EXPECT_EQ(HistoriaGrilla::FechaControlLechero(luna, p1, 2).fecha, QDate(2024, 8, 1)) << "the latest record from the farrowing on";
    EXPECT_EQ(HistoriaGrilla::FechaControlLechero2(luna, p1, QDate(2024, 3, 1), 2).fecha, QDate(2024, 2, 1)) << "the limit day not";
    const H delDia = HistoriaGrilla::FechaControlLechero3(luna, p1, QDate(2024, 3, 1), 2);
    EXPECT_EQ(delDia.fecha, QDate(2024, 3, 1));
    EXPECT_EQ(delDia.litros, 9.0);
    const H nada = HistoriaGrilla::FechaControlLechero3(luna, p1, QDate(2024, 3, 2), 2);
    EXPECT_FALSE(nada.fecha.isValid());
    EXPECT_EQ(nada.litros, 0.0);
    EXPECT_EQ(HistoriaGrilla::FechaUltimoParto(luna, QDate(2024, 6, 9)), p1);
    int paridad = 0;
    EXPECT_EQ(HistoriaGrilla::FechaUltimoParto(luna, QDate(2024, 6, 10), &paridad), p2);
    EXPECT_EQ(paridad, 2);
}

TEST_F(Historia, CamadaAbiertaYCamadaMasReciente)
{
    const int luna = hembra("Luna");
    const int vieja = camada(luna, QDate(2024, 1, 1));
    const int nueva = camada(luna, QDate(2023, 6, 1));  // a higher id, an older date
    const int hoyMismo = camada(luna, QDate(2024, 5, 1));
    // Of two open litters the highest id counts, not the latest date; one born on the day does not.
    EXPECT_EQ(HistoriaGrilla::CamadaVigente(luna, QDate(2024, 5, 1)), nueva);
    EXPECT_EQ(HistoriaGrilla::CamadaMasReciente(luna, QDate(2024, 5, 1)), vieja);
    EXPECT_EQ(HistoriaGrilla::CamadaVigente(luna, QDate(2024, 5, 2)), hoyMismo);
    // A litter with any weaning row is no longer open.
    ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos) VALUES (?, ?, '2024-06-01', 0)",
             {luna, hoyMismo});
    EXPECT_EQ(HistoriaGrilla::CamadaVigente(luna, QDate(2024, 6, 2)), nueva);
    EXPECT_EQ(HistoriaGrilla::ValidarLechonesDestetos(luna, vieja), 10);
    EXPECT_EQ(HistoriaGrilla::ValidarLechonesDestetos(luna, 9999), 0);
}

TEST_F(Historia, CerdasSinControlLechero)
{
    const QDate dia(2025, 3, 1);
    const int luna = hembra("Luna", QDate(2021, 1, 1));
    parto(luna, 1, QDate(2022, 1, 1));
    const int mora = hembra("Mora", QDate(2021, 1, 1));
    parto(mora, 1, QDate(2022, 1, 1));
    ordeno(mora, dia, 5, false);
    hembra("Nulípara", QDate(2021, 1, 1));
    const int antes = gTipoIdentificacion;
    gTipoIdentificacion = 2;
    EXPECT_EQ(HistoriaGrilla::SinControlLechero(dia), "Luna, ") << "named as the workstation names animals";
    gTipoIdentificacion = 1;
    EXPECT_EQ(HistoriaGrilla::SinControlLechero(dia), QString::number(luna) + ", ");
    gTipoIdentificacion = antes;
}

// --- arithmetic -------------------------------------------------------------------------------

TEST(ReglasGrilla, CondicionEnCuartosDePunto)
{
    const std::pair<double, double> casos[] = {{2.3, 2.25}, {2.4, 2.5}, {2.9, 3.0}, {4.1, 4.0}, {3.125, 3.25}, {3.12, 3.0}, {0, 0}, {5, 5}};
    for (const auto& [x, esperado] : casos)
        EXPECT_DOUBLE_EQ(ReglasGrilla::redondearCuartos(x), esperado) << x;
    EXPECT_TRUE(ReglasGrilla::esCuarto(3.75));
    EXPECT_FALSE(ReglasGrilla::esCuarto(3.3));
}

TEST(ReglasGrilla, TotalesDeUnaVentaDeLeche)
{
    const struct {
        double litros, precio, cuota, precioCuota;
        std::array<double, 10> bonos;
        double total;
        std::optional<double> promedio;
    } casos[] = {
        {1000, 1.2, 0, 0, {0.05}, 1250, 1.25},
        // Over the quota: the base price and the bonuses on the quota litres, the quota price above.
        {1000, 1.2, 800, 0.9, {0, 0, 0.1}, 1220, 1.22},
        // Under the quota: everything on the litres sold.
        {500, 1.2, 800, 0.9, {0.1}, 650, 1.3},
        {0, 1.2, 0, 0, {}, 0, std::nullopt},
    };
    for (const auto& c : casos) {
        const auto venta = ReglasGrilla::totalVenta(c.litros, c.precio, c.cuota, c.precioCuota, c.bonos);
        EXPECT_DOUBLE_EQ(venta.total, c.total) << c.litros << " " << c.cuota;
        EXPECT_EQ(venta.promedio, c.promedio) << c.litros << " " << c.cuota;
    }
    EXPECT_DOUBLE_EQ(ReglasGrilla::validarSuma(1000, 0.1, 800), 80);
    EXPECT_DOUBLE_EQ(ReglasGrilla::validarSuma(500, 0.1, 800), 50);
}

TEST(ReglasGrilla, RechazadosDeUnaVisita)
{
    const auto r1 = ReglasGrilla::cuadrarRechazados(10, 7, std::nullopt);
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->rechazados, 3);
    EXPECT_FALSE(ReglasGrilla::cuadrarRechazados(10, 7, 3)) << "they add up already";
    const auto r2 = ReglasGrilla::cuadrarRechazados(10, 12, std::nullopt);
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->aprobados, 10);
    EXPECT_EQ(r2->rechazados, 0);
    EXPECT_EQ(ReglasGrilla::conteo(2.5), 2) << "halves to the even neighbour";
    EXPECT_EQ(ReglasGrilla::conteo(3.5), 4);
}

TEST(ReglasGrilla, NumerosComoSeTecleanEnLasCeldas)
{
    EXPECT_EQ(ReglasGrilla::numero(Variant("1.5")), 1.5);
    EXPECT_EQ(ReglasGrilla::numero(Variant(" 7 ")), 7.0);
    EXPECT_FALSE(ReglasGrilla::numero(Variant("1,5")));
    EXPECT_FALSE(ReglasGrilla::numero(Variant("")));
    EXPECT_FALSE(ReglasGrilla::numero(Variant::null()));
    EXPECT_EQ(ReglasGrilla::numero(Variant(3)), 3.0);
}

} // namespace
