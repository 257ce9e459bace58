// The weighing record and the weight queries of an animal: one row per id and day, the weighings
// found (last, first, nearest, birth, weaning), the kilos gained between them, offspring means,
// the weight adjusted to an age and the cumulative daily gain, all against figures worked out by
// hand; the checks that refuse impossible weighings.
#include "FincaEventos.h"

#include "data/IDataBase.h"
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"

namespace {

const QString Fin = "\r\n";

class PesajeTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        // Born 1 January 2025, weaned 29 January.
        m_cerdo = macho("Cerdito", dia(2025, 1, 1), false);
        ejecutar("UPDATE Animales SET FechaDestete = ? WHERE IDAnimal = ?", {Fecha::crear(2025, 1, 29), m_cerdo});
    }
    int m_cerdo = 0;
};

TEST_F(PesajeTest, UnaFilaPorAnimalYDia)
{
    CPesaje p;
    p.IDAnimal = m_cerdo;
    p.Fecha = "2025-02-01";
    p.Peso = 10;
    p.Condicion = 3;
    p.Edad = 31;
    ASSERT_TRUE(p.Guardar());
    ejecutar("UPDATE Pesajes SET Creado = '2025-02-01 08:00:00'");
    const QString guid = conexion()->valorEscalar("SELECT GuidPesaje FROM Pesajes").toString();

    // A second object that never set condition or age writes 0 into both.
    CPesaje otro;
    otro.IDAnimal = m_cerdo;
    otro.Fecha = "01/02/2025";
    otro.Peso = 11;
    ASSERT_TRUE(otro.Guardar());
    CPesaje leido;
    leido.Init(m_cerdo, "2025-02-01");
    EXPECT_EQ(leido.Peso, 11);
    EXPECT_EQ(leido.Condicion, 0);
    EXPECT_EQ(leido.Edad, 0);
    EXPECT_EQ(leido.Creado, "2025-02-01 08:00:00");
    EXPECT_EQ(leido.GuidPesaje, guid);

    // Two rows left on one day by another writer: both take the new values, both are deleted,
    // each after its deletion record.
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, '2025-02-01 00:00:00', 99)", {m_cerdo});
    otro.Peso = 12;
    ASSERT_TRUE(otro.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes WHERE Peso = 12"), 2);
    pesaje(m_cerdo, dia(2025, 2, 2), 13);
    ASSERT_TRUE(otro.Eliminar(m_cerdo, dia(2025, 2, 1), 0));
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes"), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE NombreTabla = 'Pesajes'"), 2);
    EXPECT_EQ(contar("SELECT count(*) FROM RegistroEliminado WHERE GuidRegistro = ?", {guid}), 1);
}

TEST_F(PesajeTest, ValidacionDeAnimalYDeLote)
{
    CPesaje mal;
    mal.Fecha = "no";
    mal.Peso = 0;
    mal.Condicion = -1;
    EXPECT_FALSE(mal.ValidarPesaje());
    EXPECT_EQ(mal.Error, QString::fromUtf8("La fecha del pesaje no es válida.") + Fin +
                             "Debe seleccionar un animal para el pesaje." + Fin +
                             QString::fromUtf8("El pesaje es inválido.") + Fin +
                             QString::fromUtf8("La condición corporal es inválida.") + Fin);
    EXPECT_FALSE(mal.GuardarValidando());
    EXPECT_EQ(contar("SELECT count(*) FROM Pesajes"), 0);

    ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin) VALUES (3, 'Ceba 3', ?, ?)",
             {Fecha::crear(2025, 1, 15), Fecha::crear(2025, 3, 10)});
    struct {
        QString fecha;
        double edad;
        QString esperado;
    } casos[] = {
        {"2025-03-09", 60, ""},
        {"2025-03-10", 60, QString::fromUtf8("El lote Ceba 3 está inactivo a la fecha 2025-03-10.") + Fin},
        {"2025-01-14", 60, QString::fromUtf8("El lote Ceba 3 está inactivo a la fecha 2025-01-14.") + Fin},
        {"no es fecha", 60, "El valor capturado no es una fecha." + Fin},
        {"2025-02-01", 0, "La edad es requerida." + Fin},
    };
    for (const auto& c : casos) {
        CPesaje lote;
        lote.IDLote() = 3;
        lote.Fecha = c.fecha;
        lote.Peso = 30;
        lote.Edad = c.edad;
        EXPECT_EQ(lote.ValidarPesajeLote(), c.esperado.isEmpty()) << c.fecha.toStdString();
        EXPECT_EQ(lote.Error, c.esperado);
    }
    CPesaje sinLote;
    sinLote.Fecha = "2025-02-01";
    sinLote.Peso = 30;
    sinLote.Edad = 40;
    sinLote.ValidarPesajeLote();
    EXPECT_EQ(sinLote.Error, "Debe seleccionar un lote para el pesaje." + Fin);
}

TEST_F(PesajeTest, PesajesEncontradosYGanancias)
{
    // Birth 1.4 kg, weaning 7.4 kg, then 20 kg on 1 March and 31 kg on 1 April.
    pesaje(m_cerdo, dia(2025, 1, 1), 1.4);
    pesaje(m_cerdo, dia(2025, 1, 29), 7.4);
    pesaje(m_cerdo, dia(2025, 3, 1), 20);
    pesaje(m_cerdo, dia(2025, 4, 1), 31);
    auto& c = CPesaje::Predeterminado();
    EXPECT_DOUBLE_EQ(c.ObtenerGananciaPesoNacDestete(m_cerdo, dia(2025, 3, 15)), 6.0);
    EXPECT_DOUBLE_EQ(c.ObtenerGananciaPesoNacUltimo(m_cerdo, dia(2025, 3, 15)), 18.6);
    EXPECT_DOUBLE_EQ(c.ObtenerGananciaPesoDesteteUltimo(m_cerdo, dia(2025, 3, 15)), 12.6);
    EXPECT_DOUBLE_EQ(c.ObtenerGananciaPesoDesteteUltimo(m_cerdo, dia(2025, 1, 28)), 0) << "weaned after the date";
    EXPECT_DOUBLE_EQ(c.ObtenerGananciaPesoNacUltimo(m_cerdo, dia(2025, 1, 1)), 0) << "the same weighing twice";

    CPesaje ultimo;
    ultimo.ObtenerUltimoPesaje(m_cerdo, QDate());
    EXPECT_EQ(ultimo.Peso, 31) << "no date: up to today";
    pesaje(m_cerdo, DiaEvento::hoy().addDays(1), 50);
    CPesaje hoy;
    hoy.ObtenerUltimoPesaje(m_cerdo, QDate());
    EXPECT_EQ(hoy.Peso, 31) << "a weighing dated tomorrow is not found";
    CPesaje primero;
    primero.ObtenerPrimerPesaje(m_cerdo);
    EXPECT_EQ(primero.Peso, 1.4);

    // The nearest weighing within the margin, on either side.
    CPesaje cercano;
    cercano.PesoMasCercano(m_cerdo, dia(2025, 3, 20));
    EXPECT_EQ(cercano.IDAnimal, 0) << "no margin parameter: no weighing qualifies";
    parametro("MargenPesoAjustado", "15");
    EXPECT_EQ(c.ObtenerPesajeMasCercano(m_cerdo, dia(2025, 3, 20))->Peso, 31);
    EXPECT_EQ(c.ObtenerPesajeMasCercano(m_cerdo, dia(2025, 3, 12))->Peso, 20);
    EXPECT_EQ(c.ObtenerPesajeMasCercano(m_cerdo, dia(2025, 5, 1))->IDAnimal, 0);

    // The latest weighings, oldest first.
    auto ultimos = c.ObtenerUltimosPesajes(m_cerdo, dia(2025, 4, 1), 2, 1);
    ASSERT_TRUE(ultimos);
    EXPECT_EQ(ultimos->valor("Peso").toDouble(), 20);
    ultimos->MoveNext();
    EXPECT_EQ(ultimos->valor("Peso").toDouble(), 31);
    ultimos->MoveNext();
    EXPECT_TRUE(ultimos->Eof());

    // No weighing on the birth date: no gain from birth, though there is a weaning weight.
    const int otro = macho("Otro", dia(2025, 1, 1), false);
    ejecutar("UPDATE Animales SET FechaDestete = '2025-01-29 00:00:00' WHERE IDAnimal = ?", {otro});
    pesaje(otro, dia(2025, 1, 29), 8);
    EXPECT_EQ(c.ObtenerGananciaPesoNacDestete(otro, dia(2025, 3, 1)), 0);
}

TEST_F(PesajeTest, PromediosDeLasCrias)
{
    const int madre = hembra("Madre");
    auto cria = [&](const char* nombre, double alNacer, const QDate& destete, double alDestete) {
        const int id = macho(nombre, dia(2025, 1, 1), false);
        ejecutar("UPDATE Animales SET IDMadre = ?, FechaDestete = ? WHERE IDAnimal = ?",
                 {madre, Fecha::crear(destete), id});
        pesaje(id, dia(2025, 1, 1), alNacer);
        pesaje(id, destete, alDestete);
        pesaje(id, destete.addDays(1), 99);  // not on the weaning day
    };
    cria("A", 1.4, dia(2025, 1, 28), 7.0);
    cria("B", 1.6, dia(2025, 1, 28), 8.1);
    cria("C", 1.3, dia(2025, 2, 10), 9.0);
    auto& c = CPesaje::Predeterminado();
    EXPECT_DOUBLE_EQ(c.ObtenerPesoPromedioCriasNacimiento(madre, dia(2025, 3, 1)), 1.43);  // 4.3 / 3
    EXPECT_DOUBLE_EQ(c.ObtenerPesoPromedioCriasNacimiento(madre, dia(2025, 1, 1)), 0) << "weighed on the date itself";
    EXPECT_DOUBLE_EQ(c.ObtenerPesoPromedioCriasDestete(madre, dia(2025, 2, 10)), 7.55) << "C is weaned on the date";
    EXPECT_DOUBLE_EQ(c.ObtenerPesoPromedioCriasDestete(madre, dia(2025, 2, 11)), 8.03);  // 24.1 / 3
}

TEST_F(PesajeTest, PesoAjustadoAUnaEdad)
{
    parametro("MargenPesoAjustado", "90");
    auto& c = CPesaje::Predeterminado();
    const QDate nacimiento = dia(2025, 1, 1);
    // 240 days with a margin of 90: candidates from day 150 to day 330.
    pesaje(m_cerdo, nacimiento, 1.3);
    pesaje(m_cerdo, nacimiento.addDays(331), 200);
    EXPECT_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, dia(2026, 6, 1), 240), 0) << "day 331 is past the margin";
    pesaje(m_cerdo, nacimiento.addDays(330), 151.3);
    // (151.3 - 1.3) / 330 x 240 + 1.3 = 110.39
    EXPECT_DOUBLE_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, dia(2026, 6, 1), 240), 110.39);
    pesaje(m_cerdo, nacimiento.addDays(250), 101.3);
    // The nearest to day 240: (101.3 - 1.3) / 250 x 240 + 1.3 = 97.3
    EXPECT_DOUBLE_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, dia(2026, 6, 1), 240), 97.3);
    EXPECT_DOUBLE_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, nacimiento.addDays(300), 240), 97.3);
    EXPECT_DOUBLE_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, nacimiento.addDays(249), 240), 0)
        << "a weighing after the date never counts";

    // Without a birth weighing the farm's birth weight of the sex, as a whole number.
    ejecutar("DELETE FROM Pesajes WHERE Fecha = '2025-01-01 00:00:00'");
    for (auto [parametroPeso, inicial] : {std::pair{"1.5", 2.0}, std::pair{"2.5", 2.0}, std::pair{"3.4", 3.0}}) {
        parametro("PesoNacimientoMachos", parametroPeso);
        EXPECT_DOUBLE_EQ(c.ObtenerPesoAjustadoADias(m_cerdo, dia(2026, 6, 1), 240),
                         std::round(((101.3 - inicial) / 250 * 240 + inicial) * 100) / 100)
            << parametroPeso;
    }
}

TEST_F(PesajeTest, GananciaAcumulada)
{
    parametro("DiasPrimerPeso", "15");
    parametro("PDefectoMachos", "2");
    auto& c = CPesaje::Predeterminado();
    EXPECT_EQ(c.GananciaPesoAcumulada(m_cerdo), "-") << "no weighing";
    pesaje(m_cerdo, dia(2025, 1, 1), 1.5);
    EXPECT_EQ(c.GananciaPesoAcumulada(m_cerdo), "-") << "its only weighing is on the birth date";
    // First weighing 10 days after birth (under 15): from it. 3 kg on 11 January, 33 kg on 2
    // March: 30 kg in 50 days.
    ejecutar("DELETE FROM Pesajes");
    pesaje(m_cerdo, dia(2025, 1, 11), 3);
    pesaje(m_cerdo, dia(2025, 3, 2), 33);
    EXPECT_EQ(c.GananciaPesoAcumulada(m_cerdo), "0.600");
    // First weighing 20 days after birth: from the default weight at birth, (33 - 2) / 60 days.
    ejecutar("UPDATE Pesajes SET Fecha = '2025-01-21 00:00:00' WHERE Peso = 3");
    EXPECT_EQ(c.GananciaPesoAcumulada(m_cerdo), "0.517");
}

} // namespace
