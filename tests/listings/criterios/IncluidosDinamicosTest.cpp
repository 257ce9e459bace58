// The spans of the period 1 January to 31 March 2024 in which each selected animal counts.
// Animals 201 to 205 are selected. Parity windows (`TempParto`, made by the report framework,
// here by the test): 201 all 2024, 203 and 204 likewise, 202 none.
#include "FincaCriterios.h"

#include "listings/personalizado/CPersonalizado.h"

namespace {

class IncluidosDinamicosTest : public FincaCriterios {
protected:
    void SetUp() override
    {
        FincaCriterios::SetUp();
        sql(R"(
INSERT INTO Animales (IDAnimal, Nombre, Sexo, FechaIngresoGranja, Fechadesalida) VALUES
  (201, 'A201', -1, '2023-06-01 00:00:00', NULL), (202, 'A202', -1, '2024-02-01 00:00:00', '2024-05-01 00:00:00'),
  (203, 'A203', -1, '2023-01-01 00:00:00', '2024-01-01 00:00:00'), (204, 'A204', -1, '2024-03-31 00:00:00', NULL),
  (205, 'A205', -1, '2023-01-01 00:00:00', '2024-02-15 00:00:00'), (206, 'A206', -1, '2023-01-01 00:00:00', NULL);
CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);
INSERT INTO Incluidos VALUES (201, -1), (202, -1), (203, -1), (204, -1), (205, -1);
CREATE TABLE TempParto (IDAnimal INTEGER, FechaInicio1 DATETIME, FechaFin1 DATETIME, FechaInicio2 DATETIME,
  FechaFin2 DATETIME, FechaInicial DATETIME, FechaFinal DATETIME);
INSERT INTO TempParto (IDAnimal, FechaInicial, FechaFinal) VALUES (201, '2024-01-01 00:00:00', '2024-12-31 00:00:00'),
  (203, '2024-01-01 00:00:00', '2024-12-31 00:00:00'), (204, '2024-01-01 00:00:00', '2024-12-31 00:00:00'),
  (205, '2024-01-01 00:00:00', '2024-02-20 00:00:00');
INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Gestacion'), (2, 'Maternidad');
INSERT INTO Potreros (IDPotrero, Nombre) VALUES (20, 'Nave 1');
)");
    }

    bool crear(bool parto = false, bool dinamico = false)
    {
        return gPersonalizado().CrearTablaIncluidosDinamicos(Fecha::crear(2024, 1, 1), Fecha::crear(2024, 3, 31), parto,
                                                             dinamico);
    }

    // "id from..to" per span, in order, the dates as days.
    QString spans()
    {
        return unidos("SELECT IDAnimal || ' ' || substr(FechaInicio, 6, 5) || '..' || substr(FechaFin, 6, 5) FROM "
                      "IncluidosDinamicos ORDER BY IDAnimal, FechaInicio")
            .replace(" 2", ", 2");
    }
};

TEST_F(IncluidosDinamicosTest, SinCriteriosLaEstanciaEnLaGranja)
{
    // 203 left on the first day and 204 came on the last: neither counts; the spans are not cut.
    EXPECT_FALSE(crear());
    EXPECT_EQ(unidos("SELECT IDAnimal || ' ' || substr(FechaInicio, 1, 10) || '..' || substr(FechaFin, 1, 10) FROM "
                     "IncluidosDinamicos ORDER BY IDAnimal"),
              "201 2023-06-01..2024-03-31 202 2024-02-01..2024-05-01 205 2023-01-01..2024-02-15");
    EXPECT_FALSE(crear(false, true));
    EXPECT_TRUE(filas("IncluidosDinamicos").empty());
    EXPECT_TRUE(existe("TempPresentes") && filas("TempPresentes").empty());
}

TEST_F(IncluidosDinamicosTest, ConGruposLosSpansDondeCoincidenConSuVentanaDeParto)
{
    sql(R"(
INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES
  (1, 201, '2024-01-10 00:00:00', '2024-01-20 00:00:00'), (1, 201, '2024-02-01 00:00:00', NULL),
  (1, 202, '2024-01-05 00:00:00', NULL), (1, 203, '2024-03-31 00:00:00', NULL), (1, 204, '2023-01-01 00:00:00', '2024-01-01 00:00:00'),
  (1, 205, '2024-02-01 00:00:00', NULL),
  (2, 201, '2024-01-15 00:00:00', '2024-02-10 00:00:00'), (2, 205, '2023-12-01 00:00:00', NULL);
)");
    TablaFiltro::Agregar("Poblacion", "Grupo", "Gestacion", 1);
    // 201: two stays, each its own span; 202: no parity window; 203 came on the period's end and
    // 204 left on its start; 205: cut to her window, which ends on 20 February.
    EXPECT_TRUE(crear());
    EXPECT_EQ(spans(), "201 01-10..01-20, 201 02-01..03-31, 205 02-01..02-20");
    // With a second group only where the stays in both overlap; 201 is in both twice.
    TablaFiltro::Agregar("Poblacion", "Grupo", "Maternidad", 1);
    EXPECT_TRUE(crear());
    EXPECT_EQ(spans(), "201 01-15..01-20, 201 02-01..02-10, 205 02-01..02-20");
}

TEST_F(IncluidosDinamicosTest, UnaInstalacionOLaVentanaDePartoSola)
{
    sql("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
        "(20, 201, '2024-03-01 00:00:00', NULL), (20, 205, '2023-10-01 00:00:00', '2024-01-31 00:00:00');");
    TablaFiltro::Agregar("Praderas", "Pradera", "Nave 1", 1);
    EXPECT_TRUE(crear());
    EXPECT_EQ(spans(), "201 03-01..03-31, 205 01-01..01-31");
    TablaFiltro::Vaciar();
    EXPECT_TRUE(crear(true));
    EXPECT_EQ(spans(), "201 01-01..03-31, 203 01-01..03-31, 204 01-01..03-31, 205 01-01..02-20");
}

} // namespace
