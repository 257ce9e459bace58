// The milk figures of a female's latest lactation before a day, on recordings whose litres are
// worked out by hand with the trapezoid rule.
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/ProduccionLechera.h"
#include "platform/core/Fecha.h"

namespace {

class ProduccionLecheraTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (1, 'Cerda', -1), (2, 'Verraco', 0), "
                             "(3, 'Nula', -1), (4, 'Otra', -1)");
    }
    void parto(int id, int numero, const QDate& fecha, bool conPrimerOrdeno = true)
    {
        conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha, FechaPrimerControl) VALUES (?, ?, ?, ?)",
                             {id, numero, Fecha::crear(fecha), conPrimerOrdeno ? Variant(Fecha::crear(fecha)) : Variant::null()});
    }
    void control(int id, const QDate& fecha, double litros)
    {
        conexion()->ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (?, ?, ?)",
                             {id, Fecha::crear(fecha), litros});
    }
    static QStringList figuras(int id, const QDate& dia)
    {
        const auto f = basListados::ProduccionLechera(id, Fecha::crear(dia));
        return {f.litros, f.litrosDia, f.litros305, f.dias};
    }
};

const QStringList kSinDatos{"-", "-", "-", "-"};

} // namespace

TEST_F(ProduccionLecheraTest, SinLactanciaConPrimerOrdenoNoHayCifras)
{
    parto(4, 1, QDate(2023, 1, 1));
    parto(4, 2, QDate(2024, 1, 1), false);
    EXPECT_EQ(figuras(2, QDate(2024, 3, 1)), kSinDatos) << "a male";
    EXPECT_EQ(figuras(99, QDate(2024, 3, 1)), kSinDatos) << "unknown";
    EXPECT_EQ(figuras(3, QDate(2024, 3, 1)), kSinDatos) << "no lactation";
    EXPECT_EQ(figuras(4, QDate(2024, 3, 1)), kSinDatos) << "the latest lactation has no first milking";
    EXPECT_EQ(figuras(4, QDate(2024, 1, 1)), (QStringList{"0", "0.00", "0", "366"}))
        << "a lactation starting on the day itself is not chosen";
}

TEST_F(ProduccionLecheraTest, LosLitrosSonLosDiasEntreControlesALaMediaDeLosDos)
{
    const QDate p(2024, 3, 1);
    parto(1, 1, p);
    EXPECT_EQ(figuras(1, QDate(2024, 3, 10)), (QStringList{"0", "0.00", "0", "10"})) << "1 to 10 March, no recording";
    control(1, p.addDays(10), 20);
    EXPECT_EQ(figuras(1, QDate(2024, 3, 20)), (QStringList{"20", "1.00", "20", "20"}));
    control(1, p.addDays(20), 30);
    // (10 + 1) days at 25 litres.
    EXPECT_EQ(figuras(1, p.addDays(25)), (QStringList{"275", "10.58", "275", "26"}));
    control(1, p.addDays(30), 10);
    // Plus 10 days at 20 litres.
    EXPECT_EQ(figuras(1, p.addDays(39)), (QStringList{"475", "11.88", "475", "40"}));
}

TEST_F(ProduccionLecheraTest, LosLitrosDe305DiasSeCortanEnElDia305)
{
    const QDate p(2023, 1, 1);
    parto(1, 1, p);
    control(1, p, 10);
    control(1, p.addDays(300), 10);
    control(1, p.addDays(310), 14);
    // 301 days at 10 litres up to day 300, then 10 days at 12; the cut adds 305 - 300 - 1 = 4 days at 12.
    EXPECT_EQ(figuras(1, p.addDays(320)), (QStringList{"3130", "9.75", "3058", "321"}));
}

TEST_F(ProduccionLecheraTest, LaLactanciaTerminaEnSuSecadoOEnElDiaYLeeHastaElDiaSiguiente)
{
    const QDate p(2024, 1, 1);
    parto(1, 1, p);
    conexion()->ejecutar("INSERT INTO Secado (IDAnimal, Fecha) VALUES (1, ?)", {Fecha::crear(p.addDays(9))});
    control(1, p, 10);
    control(1, p.addDays(10), 10);   // the day after the end is read
    control(1, p.addDays(11), 50);   // two days after is not
    EXPECT_EQ(figuras(1, QDate(2024, 6, 1)), (QStringList{"110", "11.00", "110", "10"}));

    // A running lactation reads the recordings of the day and of the day after.
    parto(4, 1, p);
    control(4, p, 10);
    control(4, p.addDays(4), 10);
    control(4, p.addDays(5), 10);
    control(4, p.addDays(6), 99);
    EXPECT_EQ(figuras(4, p.addDays(4)), (QStringList{"60", "12.00", "60", "5"}));
}
