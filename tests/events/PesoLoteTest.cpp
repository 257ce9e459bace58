// The weight queries of a lot: the weight regression over its weighings and the daily gain curve
// read from it at 7-day steps, the gain at a date, the cumulative gain, the weight at a date and
// the weights of its entries and exits.
#include "FincaEventos.h"

#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"
#include "statistics/CRegresion.h"

namespace {

class PesoLoteTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio) VALUES (1, 'Ceba 1', '2025-01-01 00:00:00'), "
                 "(2, 'Ceba 2', '2025-01-01 00:00:00')");
    }
    // A lot weighing: the mean weight per head at an age, on the day the lot reached it from an
    // entry of 21 days on 1 January.
    void pesajeLote(int lote, int edad, double peso) { pesaje(lote, dia(2025, 1, 1).addDays(edad - 21), peso, edad); }
};

TEST_F(PesoLoteTest, RegresionYCurvaDeGanancia)
{
    auto& c = CPesaje::Predeterminado();
    auto vacia = c.ObtenerRegresionPesoLoteEnFecha(dia(2025, 6, 1), {1}, 1);
    ASSERT_TRUE(vacia);
    EXPECT_EQ(vacia->EvaluatedData(), 0);
    EXPECT_EQ(vacia->EvaluatePolynomial(30), 0);
    EXPECT_EQ(c.ObtenerRegresionGananciaPesoLoteEnFecha(dia(2025, 6, 1), {1}, 21, 42, 1)->EvaluatedData(), 0)
        << "no weighing: no gain curve";
    EXPECT_EQ(c.ObtenerGananciaPesoLoteEnFecha(1, dia(2025, 6, 1), 1), 0);
    EXPECT_EQ(c.ObtenerGananciaPesoAcumuladaLoteEnFecha(1, dia(2025, 6, 1)), "-");

    pesajeLote(1, 21, 6);
    pesajeLote(1, 28, 8);
    pesajeLote(1, 35, 10.5);
    pesajeLote(1, 42, 13);
    auto peso = c.ObtenerRegresionPesoLoteEnFecha(dia(2025, 6, 1), {1}, 1);
    EXPECT_EQ(peso->EvaluatedData(), 4);
    for (auto [edad, kilos] : {std::pair{21, 6.0}, {28, 8.0}, {35, 10.5}, {42, 13.0}})
        EXPECT_NEAR(peso->EvaluatePolynomial(edad), kilos, 1e-6) << "the cubic passes through the weighings";
    EXPECT_EQ(c.ObtenerRegresionPesoLoteEnFecha(dia(2025, 1, 8), {1}, 1)->EvaluatedData(), 2)
        << "only the weighings up to the date";
    // Gains over each week: (28, 2/7), (35, 2.5/7), (42, 2.5/7); three points fit exactly.
    auto ganancia = c.ObtenerRegresionGananciaPesoLoteEnFecha(dia(2025, 6, 1), {1}, 21, 42, 1);
    EXPECT_EQ(ganancia->EvaluatedData(), 3);
    EXPECT_NEAR(ganancia->EvaluatePolynomial(28), 2.0 / 7, 1e-6);
    EXPECT_NEAR(ganancia->EvaluatePolynomial(35), 2.5 / 7, 1e-6);
    EXPECT_NEAR(ganancia->EvaluatePolynomial(42), 2.5 / 7, 1e-6);
    // 21 to 60: the points at 28, 35, 42, 49 and 56; 63 is past the end.
    EXPECT_EQ(c.ObtenerRegresionGananciaPesoLoteEnFecha(dia(2025, 6, 1), {1}, 21, 60, 1)->EvaluatedData(), 5);
    // Two lots together.
    pesajeLote(2, 30, 9);
    EXPECT_EQ(c.ObtenerRegresionPesoLoteEnFecha(dia(2025, 6, 1), {1, 2}, 1)->EvaluatedData(), 5);
}

TEST_F(PesoLoteTest, GananciaEnUnaFechaYAcumulada)
{
    auto& c = CPesaje::Predeterminado();
    pesajeLote(1, 30, 9);
    pesajeLote(1, 100, 45);
    // (45 - 9) / (100 - 30) = 0.514...
    EXPECT_EQ(c.ObtenerGananciaPesoAcumuladaLoteEnFecha(1, dia(2025, 6, 1)), "0.51");
    EXPECT_EQ(c.ObtenerGananciaPesoAcumuladaLoteEnFecha(1, dia(2024, 12, 1)), "-") << "none up to the date";
    EXPECT_EQ(c.ObtenerGananciaPesoAcumuladaLoteEnFecha(1, dia(2025, 1, 15)), "-") << "the same weighing at both ends";
    // One weighing only: a weight, not a gain.
    pesajeLote(2, 30, 9);
    EXPECT_EQ(c.ObtenerGananciaPesoLoteEnFecha(2, dia(2025, 6, 1), 1), 0);

    // The gain read at the lot's mean age, at most at the end of its weight window. Weighed
    // weekly from 21 to 196 days along 6 + 0.5 (a - 21) + 0.002 (a - 21)^2 kg: the gain over
    // the week before age a is 0.5 + 0.002 (2a - 49).
    ejecutar("DELETE FROM Pesajes WHERE IDAnimal = 1");
    for (int a = 21; a <= 196; a += 7)
        pesajeLote(1, a, 6 + 0.5 * (a - 21) + 0.002 * (a - 21) * (a - 21));
    ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, CantidadAnimales) VALUES (1, '2025-01-01 00:00:00', "
             "21, 10)");
    // On 20 March the lot is 21 + 78 = 99 days old.
    EXPECT_NEAR(c.ObtenerGananciaPesoLoteEnFecha(1, dia(2025, 3, 20), 1), 0.5 + 0.002 * (2 * 99 - 49), 1e-6);
    // On 1 October it is 294 days old: read at 196.
    EXPECT_NEAR(c.ObtenerGananciaPesoLoteEnFecha(1, dia(2025, 10, 1), 1), 0.5 + 0.002 * (2 * 196 - 49), 1e-6);
}

TEST_F(PesoLoteTest, PesoEnFechaYMovimientos)
{
    auto& c = CPesaje::Predeterminado();
    EXPECT_EQ(c.ObtenerPesoLoteEnFecha(0, dia(2025, 6, 1), 1), 0);
    EXPECT_EQ(c.ObtenerPesoLoteEnFecha(99, dia(2025, 6, 1), 1), 0) << "no such lot";
    // Weighed along 2 kg a day from 21 days; entered at 21 days on 1 January.
    for (int a = 21; a <= 70; a += 7)
        pesajeLote(1, a, 6 + 2.0 * (a - 21));
    ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, PesoEntrada, CantidadAnimales) VALUES "
             "(1, '2025-01-01 00:00:00', 21, 60, 10), (1, '2025-01-11 00:00:00', 21, 70, 10)");
    // Mean age on 21 January: (21 + 20 + 21 + 10) / 2 = 36 days.
    EXPECT_NEAR(c.ObtenerPesoLoteEnFecha(1, dia(2025, 1, 21), 1), 6 + 2.0 * 15, 1e-6);
    // Mean age on 1 June far past the window's end (the latest weighing, 70 days): read at 70.
    EXPECT_NEAR(c.ObtenerPesoLoteEnFecha(1, dia(2025, 6, 1), 1), 6 + 2.0 * 49, 1e-6);

    ejecutar("INSERT INTO LoteSalida (IDLote, Fecha, PesoSalida) VALUES (1, '2025-02-01 00:00:00', 300), "
             "(1, '2025-03-01 00:00:00', 420), (1, '2025-05-01 00:00:00', 999)");
    EXPECT_EQ(c.ObtenerPesoSalidaLote(1, dia(2025, 4, 1), 1), 420) << "the later exit; one after the date ignored";
    EXPECT_EQ(c.ObtenerPesoEntradaLote(1, dia(2025, 4, 1), 1), 60) << "the first entry";
    ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, PesoEntrada) VALUES (2, '2025-05-01 00:00:00', 50)");
    EXPECT_EQ(c.ObtenerPesoEntradaLote(2, dia(2025, 4, 1), 1), 0) << "an entry after the date only";

    // The reference growth curve.
    ejecutar("INSERT INTO DatoNormalPeso (Edad, Peso) VALUES (0, 1), (50, 26), (100, 51), (150, 76)");
    EXPECT_NEAR(c.ObtenerPesoLotePorRegresionNormalEnFecha(70, 1), 36, 1e-6);
}

} // namespace
