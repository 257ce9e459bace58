// The farrowing record: the parity-0 row every female carries, a save addressed by the female and
// the day (a second save of the day keeps the parity number), the searches by date, the checks of
// a farrowing, and the questions about a female's farrowings (last and next farrowing, the figures
// of one farrowing, days to conception, abortions, expected farrowing).
#include "FincaEventos.h"
#include "FotoFinca.h"

#include "events/CDatoRepresentativoParto.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "platform/core/Fecha.h"

namespace {

class PartoTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        m_cerda = hembra("Lola");
        parto(m_cerda, 1, dia(2020, 1, 10));
        parto(m_cerda, 2, dia(2020, 7, 1));
    }
    int m_cerda = 0;
};

TEST_F(PartoTest, ElPartoCeroSeCreaUnaSolaVez)
{
    const int nueva = hembra("Nueva");
    ejecutar("DELETE FROM Partos WHERE IDAnimal = ?", {nueva});
    CParto p;
    p.IDAnimal = nueva;
    EXPECT_TRUE(p.CrearPartoCero());
    EXPECT_TRUE(p.CrearPartoCero());
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {nueva}), 1);
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ? AND IDParto = 0 AND Fecha IS NULL "
                     "AND IDCria IS NULL AND GuidParto LIKE '{%}'",
                     {nueva}),
              1);
}

TEST_F(PartoTest, GuardarElMismoDiaCambiaLaFilaYConservaSuParto)
{
    ejecutar(
        "UPDATE Partos SET IDObservacion = 2, Modificado = '2000-01-01 00:00:00' WHERE IDAnimal = ? AND IDParto = 2",
        {m_cerda});
    const QString guid = conexion()->valorEscalar("SELECT GuidParto FROM Partos WHERE IDParto = 2").toString();
    CParto p;
    p.IDAnimal = m_cerda;
    p.idParto = 4;
    p.Fecha = "2020-07-01";
    p.IDCria = 77;
    p.Sexo = true;
    p.Peso = 2;
    EXPECT_TRUE(p.Guardar());
    EXPECT_EQ(contar("SELECT count(*) FROM Partos WHERE IDAnimal = ?", {m_cerda}), 3);
    const auto fila = conexion()
                          ->consultar("SELECT IDParto, IDObservacion, IDCria, Sexo, Peso, Modificado, GuidParto "
                                      "FROM Partos WHERE IDAnimal = ? AND Fecha = '2020-07-01 00:00:00'",
                                      {m_cerda})
                          .filas;
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].toLong(), 2) << "the stored parity stays";
    EXPECT_EQ(fila[0][1].toLong(), 2) << "and so does the observation";
    EXPECT_EQ(fila[0][2].toLong(), 77);
    EXPECT_TRUE(fila[0][3].toBool());
    EXPECT_EQ(fila[0][4].toDouble(), 2);
    EXPECT_EQ(fila[0][5].toDate().date(), QDate::currentDate());
    EXPECT_EQ(fila[0][6].toString(), guid);
}

TEST_F(PartoTest, GuardarUnDiaNuevoInsertaConSuParto)
{
    CParto p;
    p.IDAnimal = m_cerda;
    p.idParto = 3;
    p.Fecha = "2021-01-15";
    p.FechaPrimerControl = "2021-01-25";
    EXPECT_TRUE(p.Guardar());
    const auto fila =
        conexion()
            ->consultar("SELECT IDParto, FechaPrimerControl, Modificado, Creado, GuidParto, IDObservacion "
                        "FROM Partos WHERE IDAnimal = ? AND Fecha = '2021-01-15 00:00:00'",
                        {m_cerda})
            .filas;
    ASSERT_EQ(fila.size(), 1u);
    EXPECT_EQ(fila[0][0].toLong(), 3);
    EXPECT_EQ(fila[0][1].toString(), "2021-01-25 00:00:00");
    EXPECT_EQ(fila[0][2].toDate().date(), QDate::currentDate());
    EXPECT_FALSE(fila[0][3].sinValor());
    EXPECT_TRUE(fila[0][4].toString().startsWith('{'));
    EXPECT_TRUE(fila[0][5].sinValor()) << "a save never writes the observation";

    // The loaded row reads back as it was stored.
    CParto leido;
    leido.BuscarUltimoParto(m_cerda, dia(2021, 1, 15));
    EXPECT_EQ(leido.idParto, 3);
    EXPECT_EQ(DiaEvento::dia(leido.FechaPrimerControl), dia(2021, 1, 25));
    EXPECT_EQ(leido.IDObservacion, -1) << "an empty number loads as -1";
}

// A save that cannot be written leaves the farm file as it was and says so.
TEST_F(PartoTest, GuardarRechazadoNoEscribeNada)
{
    const auto antes = fotoFinca(*conexion());
    CParto sinFecha;
    sinFecha.IDAnimal = m_cerda;
    sinFecha.idParto = 3;
    sinFecha.Fecha = "no es fecha";
    EXPECT_FALSE(sinFecha.Guardar());

    // The stamp of the update is refused after the insert was done.
    ejecutar("CREATE TRIGGER sin_sello BEFORE UPDATE ON Partos BEGIN SELECT RAISE(ABORT, 'no'); END");
    const auto conTrigger = fotoFinca(*conexion());
    CParto p;
    p.IDAnimal = m_cerda;
    p.idParto = 3;
    p.Fecha = "2021-01-15";
    EXPECT_FALSE(p.Guardar());
    EXPECT_EQ(diferencias(conTrigger, fotoFinca(*conexion())), "");
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
    ejecutar("DROP TRIGGER sin_sello");
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
}

TEST_F(PartoTest, BusquedasPorFecha)
{
    struct Caso {
        QDate fecha;
        int parto;  // BuscarIdPartoPorFecha: strictly before the day
        int ultimo; // BuscarUltimoParto: on or before the day (0: nothing loaded)
    };
    const Caso casos[] = {
        {dia(2020, 7, 1), 1, 2},   {dia(2020, 7, 2), 2, 2},    {dia(2020, 6, 30), 1, 1},
        {dia(2020, 1, 10), -1, 1}, {dia(2019, 12, 31), -1, 0},
    };
    for (const Caso& c : casos) {
        CParto p;
        EXPECT_EQ(p.BuscarIdPartoPorFecha(m_cerda, texto(c.fecha)), c.parto) << texto(c.fecha).toStdString();
        p.BuscarUltimoParto(m_cerda, c.fecha);
        EXPECT_EQ(p.idParto, c.ultimo) << texto(c.fecha).toStdString();
        EXPECT_EQ(p.IDAnimal, c.ultimo ? m_cerda : 0);
    }
    CParto p;
    EXPECT_EQ(p.BuscarIdPartoPorFecha(m_cerda, ""), -1) << "no date, no parity";
    // A search that finds nothing keeps what the object held.
    p.BuscarUltimoParto(m_cerda, dia(2020, 8, 1));
    p.BuscarUltimoParto(m_cerda, dia(2019, 1, 1));
    EXPECT_EQ(p.idParto, 2);
}

TEST_F(PartoTest, ValidarDatos)
{
    const QString hoy = QDate::currentDate().toString("yyyy-MM-dd");
    const QString manana = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
    struct Caso {
        int animal;
        int parto;
        QString fecha;
        QString mensajes;
    };
    const Caso casos[] = {
        {0, 0, "",
         "No se ha ingresado a la madre.\r\nEl valor  no es una fecha.\r\nSe debe ingresar el número del parto.\r\n"},
        {1, 1, manana, "La fecha no puede ser mayor a hoy.\r\n"},
        {1, 1, hoy, ""},
        {1, 1, hoy + " 08:30:00", "La fecha no puede ser mayor a hoy.\r\n"},
        {1, 1, "1899-12-30", "La fecha no puede ser cero.\r\n"},
        {1, 1, "31 de nada", "El valor 31 de nada no es una fecha.\r\n"},
    };
    for (const Caso& c : casos) {
        CParto p;
        p.IDAnimal = c.animal;
        p.idParto = c.parto;
        p.Fecha = c.fecha;
        EXPECT_EQ(p.ValidarDatos(), c.mensajes) << c.fecha.toStdString();
    }
}

TEST_F(PartoTest, InitCargaUnaFilaDeLaHembra)
{
    CParto p;
    p.Init(m_cerda);
    EXPECT_EQ(p.IDAnimal, m_cerda);
    EXPECT_EQ(p.idParto, 0) << "her lowest parity: the placeholder";
    EXPECT_TRUE(p.Fecha.isEmpty());
    CParto nadie;
    nadie.Init(424242);
    EXPECT_EQ(nadie.IDAnimal, 424242);
    EXPECT_EQ(nadie.idParto, 0);
}

// ---- Questions about a female's farrowings.

TEST_F(PartoTest, UltimoYSiguienteParto)
{
    const int cerda = hembra("Rosa");
    parto(cerda, 1, dia(2020, 3, 4));
    parto(cerda, 2, dia(2020, 9, 15));
    struct Caso {
        QDate fecha, ultimo, siguiente;
    };
    const Caso casos[] = {
        {dia(2020, 9, 14), dia(2020, 3, 4), dia(2020, 9, 15)}, {dia(2020, 9, 15), dia(2020, 9, 15), dia(2020, 9, 15)},
        {dia(2020, 3, 5), dia(2020, 3, 4), dia(2020, 9, 15)},  {dia(2020, 9, 16), dia(2020, 9, 15), QDate()},
        {dia(2019, 3, 4), QDate(), dia(2020, 3, 4)},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CParto::ObtenerFechaUltimoParto(cerda, c.fecha), c.ultimo) << texto(c.fecha).toStdString();
        EXPECT_EQ(CParto::ObtenerFechaPartoPosteriorA(cerda, c.fecha), c.siguiente) << texto(c.fecha).toStdString();
    }
    const int nulipara = hembra("Nulípara");
    EXPECT_FALSE(CParto::ObtenerFechaUltimoParto(nulipara, dia(2030, 1, 1)).isValid());
    EXPECT_FALSE(CParto::ObtenerFechaPartoPosteriorA(nulipara, dia(2000, 1, 1)).isValid());
}

TEST_F(PartoTest, DatosRepresentativosDeUnParto)
{
    secado(m_cerda, dia(2020, 10, 10));
    ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, '2020-12-01 00:00:00', 1)",
             {m_cerda});

    // On the day of a farrowing: that farrowing both as its own and as the next one.
    auto d = CParto::ObtenerDatosRepresentativosParto(m_cerda, dia(2020, 7, 1), dia(2021, 1, 1));
    EXPECT_EQ(d.idParto, 2);
    EXPECT_EQ(d.Fecha, dia(2020, 7, 1));
    EXPECT_EQ(d.FechaProximoParto, dia(2020, 7, 1));
    EXPECT_EQ(d.FechaSalida, dia(2020, 12, 1));

    d = CParto::ObtenerDatosRepresentativosParto(m_cerda, dia(2020, 3, 1), dia(2020, 11, 1));
    EXPECT_EQ(d.idParto, 1);
    EXPECT_EQ(d.FechaProximoParto, dia(2020, 7, 1));
    EXPECT_FALSE(d.FechaSalida.isValid()) << "an exit on or after the projection date is not taken";

    // With no farrowing after the day, the dry-off of her lactation up to the projection date.
    d = CParto::ObtenerDatosRepresentativosParto(m_cerda, dia(2020, 8, 1), dia(2020, 11, 1));
    EXPECT_EQ(d.idParto, 2);
    EXPECT_FALSE(d.FechaProximoParto.isValid());
    EXPECT_EQ(d.Secado, dia(2020, 10, 10));

    d = CParto::ObtenerDatosRepresentativosParto(m_cerda, dia(2019, 1, 1), dia(2019, 6, 1));
    EXPECT_EQ(d.idParto, 0);
    EXPECT_FALSE(d.Fecha.isValid());
}

TEST_F(PartoTest, DiasALaConcepcion)
{
    // A gilt fit from 1 July 2023 (born 1 January, fit at six months), conceived 20 July.
    parametro("EdadAptaNovillas", "6");
    const int nulipara = hembra("Primeriza");
    palpacion(nulipara, dia(2023, 8, 19), 30);
    // A gilt conceived before she was fit: never a negative count.
    const int precoz = hembra("Precoz");
    palpacion(precoz, dia(2023, 7, 1), 30);
    // A sow: from her last farrowing (1 July 2020) to a conception on 20 July 2020.
    palpacion(m_cerda, dia(2020, 8, 19), 30);
    const int verraco = macho("Verraco");
    const QDate proyeccion = dia(2023, 12, 31);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(nulipara, proyeccion), 19);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(precoz, proyeccion), 0);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(m_cerda, proyeccion), 19);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(verraco, proyeccion), 0);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(987654, proyeccion), 0);
    EXPECT_EQ(CParto::ObtenerDiasALaConcepcion(hembra("Vacía"), proyeccion), 0) << "no conception";
}

TEST_F(PartoTest, AbortosHastaUnDia)
{
    ejecutar("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (?, 1, '2021-03-01 00:00:00'), "
             "(?, 2, '2021-09-01 00:00:00')",
             {m_cerda, m_cerda});
    EXPECT_EQ(CParto::ObtenerCantidadAbortosVida(m_cerda, dia(2021, 2, 28)), 0);
    EXPECT_EQ(CParto::ObtenerCantidadAbortosVida(m_cerda, dia(2021, 3, 1)), 1) << "the day itself counts";
    EXPECT_EQ(CParto::ObtenerCantidadAbortosVida(m_cerda, dia(2021, 8, 31)), 1);
    EXPECT_EQ(CParto::ObtenerCantidadAbortosVida(m_cerda, dia(2022, 1, 1)), 2);
}

TEST_F(PartoTest, PartoEsperadoPorLaDuracionDeLaGestacion)
{
    EXPECT_EQ(CParto::CalculaFechaParto(dia(2021, 5, 10), 30), dia(2021, 8, 2));
    EXPECT_EQ(CParto::CalculaFechaParto(dia(2021, 5, 10), 0), dia(2021, 9, 1));
    parametro("DiasGestacion", "");
    EXPECT_FALSE(CParto::CalculaFechaParto(dia(2021, 5, 10), 30).isValid());
    parametro("DiasGestacion", "ciento catorce");
    EXPECT_FALSE(CParto::CalculaFechaParto(dia(2021, 5, 10), 30).isValid());
}

} // namespace
