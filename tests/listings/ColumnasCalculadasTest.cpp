// The calculated columns of work tables over a small herd with hand-written histories, at the
// projection date 31 March 2024 of the period July 2023 to March 2024. Each case is a work table
// of one row: the animal, the cells the rule reads, and the column holding "Calculado".
//
// The herd (gestation 115 days, gilts fit at 7 months):
// - 1 "Verraco A" and 2 "Verraco B", boars; 1 is all Duroc.
// - 10 "Cerda Uno", born 2021-03-15 of boar 1 and sow 20: farrowings on 2023-01-10, 2023-06-05
//   and 2023-11-01 (piglet 30), a heat on 2023-11-20, served by boar 1 on 2023-12-01 (by Juan),
//   found 35 days pregnant on 2024-01-05 (so conceived on 2023-12-01, due 2024-03-25), an
//   abortion in 2022; the litter of 2023-11-01 weighed 1.4 kg a piglet, 10 weaned at 6.8 kg after
//   24 days; milk 12.5 l on 2023-11-10 and 10 l on 2023-12-10; condition 3.5 on 2023-12-15; open
//   in the groups "Reemplazo" since 2024-03-05 and "Venta" since 2024-04-12.
// - 11 "Primeriza", born 2023-01-01 of boar 2 and sow 10 (fit on 2023-08-01), served by boar 2
//   on 2024-02-01, never checked.
// - 12 "Vacia", born 2022-01-01 of boar 1, farrowed on 2023-02-10, served by boar 2 on 2023-05-02,
//   found pregnant on 2023-06-01 and empty on 2023-07-01; abortions in January 2023 and after the
//   projection date.
// - 20 "Abuela" (of 21 "Bisabuelo" and 22 "Bisabuela"), 30 "Lechon 30" (of boar 1 and sow 10),
//   weighed 1.4 kg at birth, 1.5 kg on day 3 and 100 kg on day 99.
#include "MotorPrueba.h"

#include "data/CParametrosVarios.h"
#include "listings/CFechasListados.h"
#include "platform/core/Fecha.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QLocale>

namespace {

const char* Granja = R"SQL(
DELETE FROM ParametrosVarios WHERE Nombre IN ('DiasGestacion', 'EdadAptaNovillas', 'PrecioVentaKgCarne',
  'CostoProdKgCarne', 'DiasPrimerPeso', 'PDefectoHembras', 'PDefectoMachos', 'EdadAjustePeso',
  'PesoNacimientoHembras', 'PesoNacimientoMachos');
INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '115'), ('EdadAptaNovillas', '7'),
  ('PrecioVentaKgCarne', '7500'), ('CostoProdKgCarne', '5200'), ('DiasPrimerPeso', '7'),
  ('PDefectoHembras', '1.2'), ('PDefectoMachos', '1.4'), ('EdadAjustePeso', '270');
INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (101, 'Duroc', 'DU'), (102, 'Landrace', 'LD');
INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, IDPadre, IDMadre, Presente) VALUES
  (1, 'Verraco A', 0, '2020-01-01 00:00:00', -1, -1, -1),
  (2, 'Verraco B', 0, '2020-06-01 00:00:00', -1, -1, -1),
  (21, 'Bisabuelo', 0, '2015-01-01 00:00:00', -1, -1, 0),
  (22, 'Bisabuela', -1, '2015-01-01 00:00:00', -1, -1, 0),
  (20, 'Abuela', -1, '2018-01-01 00:00:00', 21, 22, 0),
  (10, 'Cerda Uno', -1, '2021-03-15 00:00:00', 1, 20, -1),
  (11, 'Primeriza', -1, '2023-01-01 00:00:00', 2, 10, -1),
  (12, 'Vacia', -1, '2022-01-01 00:00:00', 1, -1, -1),
  (30, 'Lechon 30', -1, '2023-11-01 00:00:00', 1, 10, -1);
INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (1, 101, 1, 1);
INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (10, 102, 1, 2, 101, 1, 2);
INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria) VALUES (10, 0, NULL, NULL),
  (10, 1, '2023-01-10 00:00:00', NULL), (10, 2, '2023-06-05 00:00:00', NULL), (10, 3, '2023-11-01 00:00:00', 30),
  (11, 0, NULL, NULL), (12, 0, NULL, NULL), (12, 1, '2023-02-10 00:00:00', NULL);
INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (5, 'Juan');
INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio, IDToro, IDEmpleado) VALUES
  (10, '2023-11-20 00:00:00', 0, NULL, NULL), (10, '2023-12-01 00:00:00', -1, 1, 5),
  (11, '2024-02-01 00:00:00', -1, 2, 0), (12, '2023-05-02 00:00:00', -1, 2, 5);
INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) VALUES
  (10, '2024-01-05 00:00:00', 35, '2024-03-25 00:00:00'),
  (12, '2023-06-01 00:00:00', 30, '2023-09-23 00:00:00'), (12, '2023-07-01 00:00:00', 0, NULL);
INSERT INTO Abortos (IDAnimal, Fecha) VALUES (10, '2022-05-01 00:00:00'), (12, '2023-01-05 00:00:00'),
  (12, '2024-04-10 00:00:00');
INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, PesoAlNacer, NacidosVivos) VALUES
  (500, 10, 3, '2023-11-01 00:00:00', 1.4, 12);
INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) VALUES
  (10, 500, '2023-11-25 00:00:00', 10, 6.8);
INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES (10, '2023-11-10 00:00:00', 12.5),
  (10, '2023-12-10 00:00:00', 10);
INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (10, '2023-12-15 00:00:00', 3.5);
INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (30, '2023-11-01 00:00:00', 1.4), (30, '2023-11-04 00:00:00', 1.5),
  (30, '2024-02-08 00:00:00', 100);
INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (7, 'Reemplazo'), (8, 'Venta'), (9, 'Cuarentena');
INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES (8, 10, '2024-04-12 00:00:00', NULL),
  (7, 10, '2024-03-05 00:00:00', NULL), (9, 10, '2023-01-01 00:00:00', '2023-02-01 00:00:00');
DELETE FROM ParamSup;
INSERT INTO ParamSup (DiasPostParto1, DiasPostParto2, DiasPostParto3, LtsXKg1, LtsXKg2, LtsXKg3, LtsXKg4,
  LtsAlim1, LtsAlim2, LtsAlim3, LtsAlim4, LtsAlim5, Alim1, Alim2, Alim3, Alim4, Alim5,
  LtsSal1, LtsSal2, LtsSal3, LtsSal4, LtsSal5, GramosSal1, GramosSal2, GramosSal3, GramosSal4, GramosSal5)
  VALUES (7, 14, 21, 0.3, 0.4, 0.5, 0.6, 8, 10, 12, 0, 0, '3', '4', '5', '6', '7', 10, 20, 0, 0, 0, 30, 40, 50, 60, 70);
)SQL";

struct Caso {
    const char* columna;
    int animal;
    std::vector<std::pair<const char*, const char*>> celdas;   // the cells the rule reads
    QString esperado;                                          // "NULL" for Null
};

QString mesDia(int anio, int mes, int dia)
{
    return QLocale().toString(QDate(anio, mes, dia), "d/MMM/yyyy");
}

class CalculadasPrueba : public MotorPrueba {
protected:
    void SetUp() override
    {
        MotorPrueba::SetUp();
        conexion()->ejecutarScript(Granja);
        CParametrosVarios::NullInstancia();
        CFechasListados::Instancia().Init(Fecha::crear(2023, 7, 1), Fecha::crear(2024, 3, 31), Fecha::crear(2024, 3, 31));
    }

    // The cell the pass leaves in a work table of one row.
    QString calcular(const Caso& c)
    {
        QStringList columnas = {"Animal TEXT"}, marcas = {"?"};
        std::vector<Variant> valores = {QString::number(c.animal)};
        for (const auto& [nombre, valor] : c.celdas) {
            columnas << "\"" + QString::fromUtf8(nombre) + "\" TEXT";
            marcas << "?";
            valores.push_back(QString::fromUtf8(valor));
        }
        columnas << "\"" + QString::fromUtf8(c.columna) + "\" TEXT";
        marcas << "'Calculado'";
        conexion()->ejecutarScript("DROP TABLE IF EXISTS Personalizado");
        conexion()->ejecutar("CREATE TABLE Personalizado (" + columnas.join(", ") + ")");
        conexion()->ejecutar("INSERT INTO Personalizado VALUES (" + marcas.join(", ") + ")", valores);
        gPersonalizado().Calcular("Personalizado");
        const Variant v = conexion()->valorEscalar("SELECT \"" + QString::fromUtf8(c.columna) + "\" FROM Personalizado");
        return v.esNull() ? QStringLiteral("NULL") : v.toString();
    }

    void comprobar(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos)
            EXPECT_EQ(calcular(c), c.esperado) << c.columna << " del animal " << c.animal;
        EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    }
};

} // namespace

TEST_F(CalculadasPrueba, EstadoReproductivoDiasAbiertosYGestacion)
{
    comprobar({
        {"VSP", 10, {}, "P"},
        {"VSP", 11, {}, "S"},
        {"VSP", 12, {}, "S"},   // the empty check after the positive one ends that pregnancy
        {"VSP", 1, {}, "&nbsp;"},
        {"VSP", 99, {}, "&nbsp;"},
        {"DiasAbiertos", 10, {}, "30"},
        {"Días abiertos", 11, {}, "243"},
        {"Días Abiertos", 12, {}, "415"},
        {"DiasAbiertos", 1, {}, "-"},
        {"DiasAbiertos", 99, {}, "Calculado"},
        {"Días a la concepción", 10, {}, "30"},
        {"Días a la concepción", 11, {}, "-"},
        {"Días a la concepción", 1, {}, "-"},
        {"DiasAbiertosServicio", 10, {{"fServicio", "2023-12-01"}}, "30"},
        {"DiasAbiertosServicio", 11, {{"fServicio", "2024-02-01"}}, "184"},
        {"DiasAbiertosServicio", 10, {{"fServicio", "-"}}, "Calculado"},
        {"EmpleadoServicio", 10, {{"fUltServicio", "2023-12-01"}}, "Juan"},
        {"EmpleadoServicio", 11, {{"fUltServicio", "2024-02-01"}}, "-"},
        {"EmpleadoServicio", 10, {{"fUltServicio", "-"}}, "-"},
        {"Días gestación", 10, {}, "121"},
        {"DiasGestacion", 12, {}, "-"},
        {"Fecha preñez", 10, {}, "2023-12-01"},
        {"Fecha concepción", 12, {}, "-"},
        {"Estado reproductivo hembra", 10, {}, "Servida preñada"},
        {"Estado Reproductivo Hembra", 12, {}, "Servida vacía"},
        {"Estado reproductivo hembra", 11, {}, "Servida"},
        {"Estado reproductivo hembra", 1, {}, "-"},
    });
}

TEST_F(CalculadasPrueba, FechasDeConcepcionPartoYSecado)
{
    comprobar({
        {"PartoEsperado", 10, {}, "2024/03/25"},
        {"PartoEsperado", 12, {}, "-"},
        {"Parto esperado fecha", 10, {}, "2024-03-25"},
        {"Parto esperado", 11, {}, "-"},
        {"Fecha", 10, {}, "2024/01/25"},
        {"Fecha", 12, {}, "Calculado"},
        {"FechaSecar", 10, {{"PartoEsperado", "2021-06-20"}}, "2021/04/21"},
        {"FechaSecar", 10, {{"PartoEsperado", "-"}}, "Calculado"},
        {"PartoEsperadoServicios", 10, {{"fUltPalpacion", "2024-01-05"}}, "25/03/2024"},
        {"PartoEsperadoServicios", 10, {{"fUltPalpacion", "-"}}, "-"},
        {"PartoEsperadoServicios", 10, {}, "-"},
    });
}

TEST_F(CalculadasPrueba, PartoDeUnTratamientoPreventivo)
{
    // The health plan: a vaccine 14 days before farrowing, iron 5 days after, a check on the day.
    // Sow 10's check of 2024-01-05 implies a conception on 2023-12-01, due on 2024-03-25. Sow
    // 12's positive check implies 2023-05-02 (due 2023-08-25), but her later empty check implies
    // 2023-07-01, which falls in the vaccine's window too.
    conexion()->ejecutarScript(
        "INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (1, 'Vacuna'), (2, 'Hierro'), (3, 'Revisión');"
        "INSERT INTO ParamPreventiva (IDTratamiento, Dias) VALUES (1, -14), (2, 5), (3, 0);");
    struct Tratamiento {
        int animal;
        const char *por, *descripcion, *dias;
        QDate inicial, final;
        QStringList esperado;   // the cell, then FechaAplica
    };
    const QDate julio(2023, 7, 1), marzo(2024, 3, 31);
    const std::vector<Tratamiento> casos = {
        {10, "Dias", "Vacuna", "-14", julio, marzo, {"2024/03/25", "2024/03/11"}},
        {12, "Dias", "Vacuna", "-14", julio, marzo, {"-", "-"}},
        {11, "Dias", "Vacuna", "-14", julio, marzo, {"-", "-"}},
        {10, "Dias", "Hierro", "5", julio, marzo, {"2024/03/25", "2024/03/30"}},
        {12, "Dias", "Hierro", "5", julio, marzo, {"2023/08/25", "2023/08/30"}},
        {11, "Dias", "Hierro", "5", julio, marzo, {"-", "-"}},
        // An actual farrowing of the three months up to the period end comes first.
        {10, "Dias", "Hierro", "5", julio, QDate(2023, 12, 31), {"2023/11/01", "2023/11/06"}},
        // Even one before the period start, and then nothing is written; one on a bound neither.
        {10, "Dias", "Hierro", "5", julio, QDate(2023, 8, 31), {"Calculado", "previa"}},
        {10, "Dias", "Hierro", "5", QDate(2023, 11, 1), QDate(2024, 1, 31), {"Calculado", "previa"}},
        {10, "Dias", "Revisión", "0", julio, marzo, {"-", "-"}},
        // A treatment of the plan by other days, or not in it, has no offset.
        {10, "Dias", "Hierro", "7", julio, marzo, {"-", "-"}},
        // Any other schedule: the expected farrowing by her conception, FechaAplica kept.
        {10, "Edad", "Vacuna", "", julio, marzo, {"2024/03/25", "previa"}},
        {12, "Fecha", "Vacuna", "", julio, marzo, {"-", "previa"}},
    };
    for (const Tratamiento& c : casos) {
        CFechasListados::Instancia().Init(Fecha::crear(c.inicial), Fecha::crear(c.final), Fecha::crear(c.final));
        conexion()->ejecutarScript("DROP TABLE IF EXISTS Personalizado;"
                                   "CREATE TABLE Personalizado (Animal TEXT, PartoEsperadoPalpacion TEXT, DescripcionTratamiento TEXT,"
                                   " FechaAplica TEXT, Por TEXT, Dias TEXT)");
        conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, 'Calculado', ?, 'previa', ?, ?)",
                             {QString::number(c.animal), c.descripcion, c.por, c.dias});
        gPersonalizado().Calcular("Personalizado");
        EXPECT_EQ(filas("Personalizado", "PartoEsperadoPalpacion, FechaAplica"), std::vector<QStringList>({c.esperado}))
            << c.animal << " " << c.descripcion << " " << c.dias << " hasta " << qPrintable(c.final.toString(Qt::ISODate));
    }
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(CalculadasPrueba, ServiciosSementalesAbortosEIntervalos)
{
    comprobar({
        {"Número abortos", 10, {}, "1"},
        {"Número abortos", 12, {}, "1"},
        {"Número abortos", 11, {}, "-"},
        {"ToroUltServicio", 10, {{"fUltServicio", "2023-12-01"}}, "Verraco A"},
        {"ToroUltServicio", 10, {{"fUltServicio", "2023-12-02"}}, "-"},
        {"ToroUltServicio", 10, {{"fUltServicio", "-"}}, "-"},
        {"Servicio Posparto Semental", 10, {}, "Verraco A"},
        {"Servicio Posparto Semental", 12, {}, "Verraco B"},
        {"Servicio Posparto Semental", 11, {}, "-"},
        {"RazaSemental", 10, {{"Toro", "Verraco A"}}, "100DU"},
        {"RazaSemental", 10, {{"Toro", "Nadie"}}, "-"},
        {"Servicio semental raza", 10, {}, "100DU"},
        {"Servicio semental raza", 12, {}, "-"},
        {"Interparto promedio", 10, {}, "148"},
        {"Interparto promedio", 12, {}, "-"},
        {"PromInterp", 10, {{"fParto", "2023-11-01"}}, "148"},
        {"PromInterp", 10, {{"fParto", "2023-06-05"}}, "-"},
        {"CriaParto", 10, {{"FUltParto", "2023-11-01"}}, "Lechon 30"},
        {"CriaParto", 10, {{"FUltParto", "2023-06-05"}}, "NULL"},
        {"CriaParto", 10, {{"FUltParto", "2023-06-06"}}, "-"},
        {"Parto actual Id semental padre", 10, {}, "Verraco A"},
        {"Parto actual Id semental padre", 12, {}, "-"},
    });
}

TEST_F(CalculadasPrueba, ProduccionPorAnioYMargenes)
{
    // Pregnant: due 2024-03-25, 1106 days from birth give 36 months, (36 - 7) / 12 gives 2
    // years, (3 + 1) / 2 farrowings a year; the litter weighs ((6.8 - 1.4) / 24 * 21 + 1.4) * 10
    // = 61.25 at 21 days; 61 * 2 kilograms a year; the meat margin 2 * 61 * (7500 - 5200).
    const std::vector<std::pair<const char*, const char*>> companeras = {
        {"NumLactEval", "Calculado"}, {"PesoAjustadoCamadas", "Calculado"}, {"KgsCerdaAño", "Calculado"}};
    comprobar({
        {"PartoVacaAño", 10, companeras, "2.00"},
        // Not pregnant: 820 days to the period end give 27 months, (27 - 7) / 12 gives 2 years.
        {"PartoVacaAño", 12, companeras, "0.50"},
    });
    EXPECT_EQ(calcular({"PartoVacaAño", 10, companeras, ""}), "2.00");
    EXPECT_EQ(filas("Personalizado", "NumLactEval, PesoAjustadoCamadas, \"KgsCerdaAño\""),
              std::vector<QStringList>({{"3", "61", "122"}}));
    calcular({"PartoVacaAño", 12, companeras, ""});
    EXPECT_EQ(filas("Personalizado", "NumLactEval, PesoAjustadoCamadas, \"KgsCerdaAño\""),
              std::vector<QStringList>({{"-", "-", "-"}}));

    comprobar({
        {"MargenCarne", 10, {{"PartoVacaAño", "2.00"}, {"PesoAjustadoCamadas", "61"}}, "280,600"},
        {"MargenCarne", 10, {{"PartoVacaAño", "-"}, {"PesoAjustadoCamadas", "61"}}, "0"},
        {"MargenCarne", 10, {{"PartoVacaAño", "1.67"}, {"PesoAjustadoCamadas", "64"}}, "245,824"},
        {"MargenVaca", 10, {{"MargenCarne", "245,824"}}, "245,824"},
        {"MargenLeche", 10, {{"PartoVacaAño", "2.00"}, {"PromedioLactancia", "250"}}, "0"},
    });
}

TEST_F(CalculadasPrueba, PesosGananciasRacionesYLeche)
{
    comprobar({
        {"Ganancia acumulada", 30, {}, "0.986"},
        {"Ganancia acumulada", 12, {}, "-"},
        {"GanPesoAcum", 30, {{"Peso", "100"}, {"Fecha", "2024-02-08"}}, "1"},
        {"GanPesoAcum", 30, {{"Peso", "100"}, {"Fecha", "2023-11-01"}}, "-"},
        {"Peso ganancia Nto - Ult Pesaje", 30, {}, "98.6"},
        {"Peso ganancia Nto - Dtte", 30, {}, "-"},
        {"GDP", 30, {}, "1,026"},
        {"Ganancia Diaria Peso", 30, {}, "1,026"},
        {"GDP", 10, {}, "-"},
        {"ValorRelativo", 30, {{"PesoAjustado", "270.31"}}, "100."},
        {"ValorRelativo", 30, {{"PesoAjustado", "-"}}, "-"},
        {"KgSal", 10, {{"LitrosUltimoCl", "9.5"}}, "30"},
        {"GrSal", 10, {{"LitrosUltimoCl", "10"}}, "40"},
        {"KgSal", 10, {{"LitrosUltimoCl", "25"}}, "40"},
        {"KgSal", 10, {}, "-"},
        {"KgAlimento", 10, {{"DestetosEsperados", "11"}, {"DiasLactancia", "10"}}, "14.4"},
        {"KgAlimento", 11, {{"DestetosEsperados", "11"}, {"DiasLactancia", "10"}}, "-"},
        {"Alimento", 10, {{"DestetosEsperados", "7.9"}}, "3"},
        {"Alimento", 10, {{"DestetosEsperados", "8"}}, "4"},
        {"Alimento", 10, {{"DestetosEsperados", "12"}}, "5"},
        {"Leche Ult Prod Posparto", 10, {}, "10"},
        {"Leche Ult Prod Posparto", 11, {}, "-"},
        {"Leche Ult Prod Posparto", 1, {}, "&nbsp;"},
        {"CondicionCorporal", 10, {}, "3.5"},
        {"CondicionCorporal", 11, {}, "-"},
    });
}

TEST_F(CalculadasPrueba, RazasGruposAncestrosYNotas)
{
    comprobar({
        {"Raza", 10, {}, "50% LD 50% DU"},
        {"Raza padre", 10, {}, "100% DU"},
        {"Raza madre", 10, {}, "-"},
        {"Grupos fechas", 10, {}, mesDia(2024, 3, 5) + ", " + mesDia(2024, 4, 12)},
        {"Grupos nombres", 10, {}, "Reemplazo, Venta"},
        {"Grupos nombres", 11, {}, "-"},
        {"AbueloPaterno", 10, {}, "-"},
        {"AbueloMaterno", 10, {}, "Bisabuelo"},
        {"AbuelaMaterna", 10, {}, "Bisabuela"},
        {"AbueloMaterno", 11, {}, "Verraco A"},
        {"AbuelaMaterna", 11, {}, "Abuela"},
        {"BisabueloMaternoMaterno", 11, {}, "Bisabuelo"},
        {"BisabuelaMaternaMaterna", 11, {}, "Bisabuela"},
        {"BisabuelaPaternaMaterna", 11, {}, "-"},
        {"Columna_para_anotaciones", 10, {}, ".                            ."},
    });
}

TEST_F(CalculadasPrueba, EstatusCategoriaSecadoYPesosDeLasCrias)
{
    // The columns that hand the animal and the projection date to the records: the gilt served
    // and never checked, the sow found pregnant after weaning her litter and due on 2024-03-25
    // (dried off 60 days before), her piglet weighed 1.4 kg at birth.
    comprobar({
        {"Estatus nulípara", 11, {}, "Servida"},
        {"Estatus nulípara", 10, {}, ""},
        {"Estatus cerda", 10, {}, "Servida preñada"},
        {"Estatus cerda", 11, {}, ""},
        {"Estatus cerda", 1, {}, ""},
        {"FechaSecado", 10, {}, QLocale().toString(QDate(2024, 1, 25), QLocale::ShortFormat)},
        {"FechaSecado", 12, {}, "-"},
        {"Peso prom hijos al nacimiento", 10, {}, "1.4"},
        {"Peso prom hijos al nacimiento", 12, {}, "-"},
        {"Categoria", 10, {}, "Cerda"},
        {"Categoría", 11, {}, "Nulípara"},
        {"Categoria", 99, {}, "  -"},
    });
}

TEST_F(CalculadasPrueba, LecheMediaDiariaDeLaUltimaLactancia)
{
    // The sow's lactation opened by her farrowing of 2023-11-01 runs to the projection date: 152
    // days; her two recordings 30 days apart give (30 + 1) days at 11.25 litres, 348.75 litres.
    conexion()->ejecutar("UPDATE Partos SET FechaPrimerControl = Fecha WHERE IDAnimal = 10 AND IDParto = 3");
    comprobar({
        {"Lactancia Promedio Acumulado", 10, {}, "2.29"},
        {"Promedio Acumulado Leche", 10, {}, "2.29"},
        {"Lactancia Prom Acumulado", 12, {}, "-"},
        {"Lactancia Promedio Acumulado", 1, {}, "-"},
    });
    // Two of its columns in one table, for two animals: each row shows its own animal's mean.
    conexion()->ejecutarScript("DROP TABLE IF EXISTS Personalizado;"
                               "CREATE TABLE Personalizado (Animal TEXT, \"Lactancia Promedio Acumulado\" TEXT,"
                               " \"Lactancia Prom Acumulado\" TEXT);"
                               "INSERT INTO Personalizado VALUES ('10', 'Calculado', 'Calculado'),"
                               " ('1', 'Calculado', 'Calculado'), ('10', 'Calculado', 'Calculado');");
    gPersonalizado().Calcular("Personalizado");
    EXPECT_EQ(filas("Personalizado", "\"Lactancia Promedio Acumulado\", \"Lactancia Prom Acumulado\""),
              std::vector<QStringList>({{"2.29", "2.29"}, {"-", "-"}, {"2.29", "2.29"}}));
}

TEST_F(CalculadasPrueba, ElConteoDeServiciosNumeraLasFilasDeCadaAnimal)
{
    // Animals never counted in this run: each count column of each row counts one more, row
    // after row and, in a row, column after column.
    conexion()->ejecutarScript("DROP TABLE IF EXISTS Personalizado;"
                               "CREATE TABLE Personalizado (Animal TEXT, NumServ TEXT, \"Numero de Servicios\" TEXT);"
                               "INSERT INTO Personalizado VALUES ('9001', 'Calculado', 'Calculado'),"
                               " ('9001', 'Calculado', '-'), ('9002', 'Calculado', '-');");
    gPersonalizado().Calcular("Personalizado");
    EXPECT_EQ(filas("Personalizado", "NumServ, \"Numero de Servicios\""),
              std::vector<QStringList>({{"1", "2"}, {"3", "-"}, {"1", "-"}}));
}

TEST_F(CalculadasPrueba, TablaDelValorRelativoDeLasCerdas)
{
    // The sows of the listing are the present females that farrowed: 10 (3 years old, pregnant)
    // and 12 (2 years old, one farrowing, no litter in the period). Sow 10 is alone in her age
    // class, so her margin is the class mean.
    gPersonalizado().GeneraTabla("vw_ListValRelativoVacas");
    EXPECT_EQ(filas("Personalizado", "*", "Animal"),
              std::vector<QStringList>({{"10", "Cerda Uno", "Abuela", "Verraco A", "50% LD 50% DU", "3.00", "3", "3", "2.00",
                                         "61", "122", "280,600", "280,600", "100.0"},
                                        {"12", "Vacia", "-", "Verraco A", "-", "2.02", "1", "-", "0.50", "-", "-", "0", "0",
                                         "-"}}));
    EXPECT_EQ(gNumDatosPorEdad[3], 1);
    EXPECT_EQ(gSumaMargenPorEdad[3], 280600.0);
    EXPECT_EQ(gNumDatosPorEdad[2], 0);
    // Built again, the margins by age describe the new build only.
    gPersonalizado().GeneraTabla("vw_ListValRelativoVacas");
    EXPECT_EQ(gNumDatosPorEdad[3], 1);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(CalculadasPrueba, LaPrenezActualTerminaConUnaPalpacionVaciaUnAbortoOUnParto)
{
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (13, 'Aborto', -1, '2022-01-01 00:00:00'),"
        " (14, 'Parida', -1, '2022-01-01 00:00:00');"
        "INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (13, '2024-01-10 00:00:00', 30),"
        " (14, '2023-03-01 00:00:00', 40);"
        "INSERT INTO Abortos (IDAnimal, Fecha) VALUES (13, '2024-02-01 00:00:00');"
        "INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (14, 1, '2023-06-10 00:00:00');");
    // Sow 10 is pregnant; 12 was found empty after a positive check, 13 aborted after hers and
    // 14 farrowed after hers.
    EXPECT_EQ(filas("sb_FechaConcepcion", "IDAnimal, FechaConcepcion", "IDAnimal"),
              std::vector<QStringList>({{"10", "2023-12-01 00:00:00"}}));
}

TEST_F(MotorPrueba, EliminarColumnasDeUnaTablaDeTrabajo)
{
    conexion()->ejecutarScript("CREATE TABLE Personalizado (Animal TEXT (255), Peso TEXT (255), Raza TEXT (255), Sexo TEXT (255));"
                               "INSERT INTO Personalizado VALUES ('1', '90', 'DU', 'H'), ('2', '80', 'LD', 'M');");
    // A column the table lacks goes to the handler; ignored, the next one is removed all the same.
    dialogs::Guion::responder(dialogs::vbIgnore);
    gPersonalizado().EliminarColumnasPersonalizado("Personalizado", {"Peso", "NoHay", "Sexo"});
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Animal TEXT (255)", "Raza TEXT (255)"}));
    EXPECT_EQ(filas("Personalizado"), std::vector<QStringList>({{"1", "DU"}, {"2", "LD"}}));
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
}
