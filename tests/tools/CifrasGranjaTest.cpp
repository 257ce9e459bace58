// The reference farm is a farm file the program opens, and its own figures, worked out by SQL
// written here over its rows, are those of published data on breeding herds.
#include "GranjaPequena.h"

#include "animals/CAnimal.h"
#include "data/ConexionFinca.h"
#include "data/basDatosFinca.h"
#include "platform/db/Conexion.h"

namespace {

class CifrasGranjaTest : public GranjaPequena {
protected:
    void SetUp() override
    {
        GranjaPequena::SetUp();
        abrirGranja();
    }
    double cifra(const QString& sql) { return conexion()->valorEscalar(sql, {inicio(), fin()}).toDouble(); }
};

// Days each breeding female (sows and gilts, from their entry) spent on the farm within the
// period; their sum over the period's days is the mean herd.
const QString DiasHembras =
    "WITH periodo(desde, hasta) AS (SELECT julianday(?1), julianday(?2)), "
    "hembras(dias) AS (SELECT max(0, min(coalesce(julianday(a.Fechadesalida), p.hasta), p.hasta) "
    "                          - max(julianday(a.FechaIngresoGranja), p.desde)) "
    "                  FROM Animales a, periodo p WHERE a.Sexo <> 0 AND a.Rep <> 0 AND a.EsPajilla = 0) ";

TEST_F(CifrasGranjaTest, AbreComoFincaYPasaLaRevisionDeIntegridad)
{
    EXPECT_EQ(conexion()->valorEscalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_NO_THROW(conexion()->comprobarIntegridad());
    const qint64 presentes =
        conexion()->valorEscalar("SELECT count(*) FROM Animales WHERE Presente <> 0 AND EsPajilla = 0").toLong();
    EXPECT_GT(presentes, 200);
    EXPECT_EQ(basDatos::TotalAnimales().toLongLong(), presentes) << "the count the status bar shows, from entries and exits";

    // A present sow's latest events, as the animal window reads them.
    const int cerda = conexion()
                          ->valorEscalar("SELECT a.IDAnimal FROM Animales a WHERE a.Presente <> 0 AND a.Sexo <> 0 AND a.Rep <> 0 "
                                         "AND EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND p.IDParto > 1) "
                                         "ORDER BY a.IDAnimal LIMIT 1")
                          .toInt32();
    CAnimal a;
    a.Init(cerda);
    EXPECT_FALSE(a.BuscarUltimoParto().value(1).isEmpty());
    EXPECT_FALSE(a.BuscarUltimoCalorServicio().value(0).isEmpty());
    EXPECT_FALSE(a.BuscarLocalizacionActual().value(0).isEmpty()) << "a present sow has her open stay";
}

TEST_F(CifrasGranjaTest, CifrasDelHatoDentroDeLosRangosPublicados)
{
    // Farrowings of the period per mean female herd and year.
    const double camadas = cifra(DiasHembras +
                                 "SELECT (SELECT count(*) FROM Partos, periodo p WHERE IDParto > 0 "
                                 "        AND julianday(Fecha) BETWEEN p.desde AND p.hasta) / (sum(dias) / 365.0) FROM hembras");
    EXPECT_GE(camadas, 2.2);
    EXPECT_LE(camadas, 2.4);

    const double vivos = cifra("SELECT avg(NacidosVivos) FROM Camada WHERE FechaCamada BETWEEN ?1 AND ?2");
    EXPECT_GE(vivos, 13.0);
    EXPECT_LE(vivos, 14.0);

    // Piglets lost before weaning, of those born alive, over the litters weaned in the period
    // (fostering moves piglets between those litters and cancels out).
    const double mortalidad = cifra("SELECT 100.0 * (1 - sum(d.NumeroLechonesDestetos) * 1.0 / sum(c.NacidosVivos)) "
                                    "FROM DesteteCamada d JOIN Camada c ON c.IDCamada = d.IDCamada "
                                    "WHERE d.FechaDestete BETWEEN ?1 AND ?2");
    EXPECT_GE(mortalidad, 12.0);
    EXPECT_LE(mortalidad, 15.0);

    // First services of a heat (none in the three days before) that led to a farrowing.
    const double tasaParto = cifra(
        "WITH primeros(hembra, dia) AS ("
        "  SELECT s.IDAnimal, julianday(s.Fecha) FROM CaloresServicios s WHERE s.EsServicio <> 0 "
        "  AND s.Fecha BETWEEN ?1 AND date(?2, '-120 days') AND NOT EXISTS (SELECT 1 FROM CaloresServicios t "
        "    WHERE t.IDAnimal = s.IDAnimal AND t.EsServicio <> 0 AND julianday(t.Fecha) BETWEEN julianday(s.Fecha) - 3 "
        "    AND julianday(s.Fecha) - 1)) "
        "SELECT 100.0 * sum(EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = hembra AND p.IDParto > 0 "
        "  AND julianday(p.Fecha) - dia BETWEEN 110 AND 120)) / count(*) FROM primeros");
    EXPECT_GE(tasaParto, 82.0);
    EXPECT_LE(tasaParto, 88.0);

    // Days from each weaning to the sow's next service.
    const double destServicio = cifra(
        "SELECT avg((SELECT min(julianday(s.Fecha)) FROM CaloresServicios s WHERE s.IDAnimal = d.IDAnimal "
        "  AND s.EsServicio <> 0 AND s.Fecha > d.FechaDestete) - julianday(d.FechaDestete)) "
        "FROM DesteteCamada d WHERE d.FechaDestete BETWEEN ?1 AND ?2 AND EXISTS (SELECT 1 FROM CaloresServicios s "
        "  WHERE s.IDAnimal = d.IDAnimal AND s.EsServicio <> 0 AND s.Fecha > d.FechaDestete)");
    EXPECT_GE(destServicio, 5.0);
    EXPECT_LE(destServicio, 6.0);

    // Gilts brought in per mean female herd and year.
    const double reemplazo = cifra(DiasHembras +
                                   "SELECT 100.0 * (SELECT count(*) FROM Animales a, periodo p WHERE a.Sexo <> 0 AND a.Rep <> 0 "
                                   "  AND a.EsPajilla = 0 AND julianday(a.FechaIngresoGranja) BETWEEN p.desde AND p.hasta) "
                                   "/ (sum(dias) / 365.0) FROM hembras");
    EXPECT_GE(reemplazo, 40.0);
    EXPECT_LE(reemplazo, 50.0);

    // Gestation and lactation lengths.
    EXPECT_EQ(cifra("SELECT count(*) FROM Partos p WHERE p.IDParto > 0 AND p.Fecha BETWEEN ?1 AND ?2 AND "
                    "julianday(p.Fecha) - (SELECT max(julianday(s.Fecha)) FROM CaloresServicios s WHERE s.IDAnimal = p.IDAnimal "
                    "  AND s.EsServicio <> 0 AND s.Fecha < p.Fecha) NOT BETWEEN 113 AND 116"),
              0)
        << "114 to 116 days from the heat's first service, 113 to 115 from a second one the next day";
    EXPECT_EQ(cifra("SELECT count(*) FROM DesteteCamada d JOIN Camada c ON c.IDCamada = d.IDCamada "
                    "WHERE d.FechaDestete BETWEEN ?1 AND ?2 AND julianday(d.FechaDestete) - julianday(c.FechaCamada) "
                    "NOT BETWEEN 21 AND 28"),
              0);
}

} // namespace
