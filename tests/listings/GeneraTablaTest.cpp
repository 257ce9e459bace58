// Work tables from a stored view: the copy as text, the typed totals table beside it, what the
// calculation pass leaves in the cells, the dropping of the work tables, a build after the farm
// file was opened again, and a source that does not exist.
#include "MotorPrueba.h"

#include "data/ConexionFinca.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

const char* Fuente =
    "CREATE TABLE Fuente (Animal INTEGER, \"Kgs/Cerda/Año\" REAL, Lactante BOOLEAN, Nacimiento DATETIME,"
    "  \"Raza madre\" VARCHAR(50), Partos INTEGER, Precio CURRENCY);"
    "INSERT INTO Fuente VALUES (7, 12.5, -1, '2020-03-01 00:00:00', 'Landrace', 3, 1500);"
    "INSERT INTO Fuente VALUES (8, 0, 0, NULL, '  ', NULL, 0.5);"
    "CREATE VIEW vw_Fuente AS SELECT * FROM Fuente;";

} // namespace

TEST_F(MotorPrueba, GeneraTablaCopiaLaVistaComoTextoConTotalesTipados)
{
    conexion()->ejecutarScript(Fuente);
    conexion()->ejecutar("CREATE TABLE PersonalizadoTmp (a TEXT)");
    gPersonalizado().GeneraTabla("vw_Fuente");

    const QStringList texto = {"Animal TEXT (255)",     "Kgs/Cerda/Año TEXT (255)", "Lactante TEXT (255)",
                               "Nacimiento TEXT (255)", "Raza madre TEXT (255)",    "Partos TEXT (255)",
                               "Precio TEXT (255)"};
    EXPECT_EQ(definicion("Personalizado"), texto);
    // Each column of Totales by the kind of the view's column: yes/no and text 50, dates 120,
    // numbers and money double.
    EXPECT_EQ(definicion("Totales"),
              QStringList({"Animal DOUBLE", "Kgs/Cerda/Año DOUBLE", "Lactante TEXT (50)", "Nacimiento TEXT (120)",
                           "Raza madre TEXT (50)", "Partos DOUBLE", "Precio DOUBLE"}));
    EXPECT_TRUE(filas("Totales").empty());
    EXPECT_FALSE(existe("PersonalizadoTmp"));

    // Values as text (whole numbers without decimals); Null and blank cells take the mark "-",
    // whatever the column.
    const auto r = filas("Personalizado");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], QStringList({"7", "12.5", "-1", "2020-03-01 00:00:00", "Landrace", "3", "1500"}));
    EXPECT_EQ(r[1], QStringList({"8", "0", "0", "-", "-", "-", "0.5"}));
}

TEST_F(MotorPrueba, GeneraTablaDeUnaFuenteVaciaODeUnaColumna)
{
    conexion()->ejecutarScript("CREATE TABLE Sola (Unica VARCHAR(10)); CREATE TABLE Vacia (Animal TEXT, Edad REAL);");
    gPersonalizado().GeneraTabla("Sola");
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Unica TEXT (255)"}));
    EXPECT_EQ(definicion("Totales"), QStringList({"Unica TEXT (50)"}));

    gPersonalizado().GeneraTabla("Vacia");
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Animal TEXT (255)", "Edad TEXT (255)"}));
    EXPECT_TRUE(filas("Personalizado").empty());
    EXPECT_TRUE(filas("Totales").empty());
}

TEST(TipoColumna, TipoEnTotalesDeCadaClaseDeColumna)
{
    const std::vector<std::pair<int, const char*>> casos = {
        {1, " TEXT (50)"},  {2, " DOUBLE"},     {3, " DOUBLE"},     {4, " DOUBLE"},     {5, " DOUBLE"},
        {6, " DOUBLE"},     {7, " DOUBLE"},     {8, " TEXT (120)"}, {9, " DOUBLE"},     {10, " TEXT (50)"},
        {11, " DOUBLE"},    {12, " TEXT (50)"}, {15, " LONG"},      {16, " DOUBLE"},    {17, " TEXT (50)"},
        {18, " TEXT (50)"}, {19, " DOUBLE"},    {20, " DOUBLE"},    {21, " DOUBLE"},    {22, " TEXT (120)"},
        {23, " TEXT (120)"}};
    for (const auto& [tipo, esperado] : casos)
        EXPECT_EQ(CPersonalizado::TipoColumna(tipo), QString::fromLatin1(esperado)) << tipo;
}

TEST_F(MotorPrueba, LasTablasQueNoExistenSeEliminanSinAviso)
{
    // Nothing is asked: the script fails the test at any question.
    gPersonalizado().EliminarTablasPersonalizado();
    gPersonalizado().EliminarTablaPersonalizadoFiltradoTmp();
    gPersonalizado().EliminarTablaPersonalizadoFiltradoTmp();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(MotorPrueba, UnaFincaAbiertaDeNuevoNoImpideLaSiguienteConstruccion)
{
    conexion()->ejecutarScript(Fuente);
    gPersonalizado().GeneraTabla("vw_Fuente");
    // The farm file is closed and opened again: the engine's connection is gone.
    const QString ruta = rutaFinca();
    ConexionFinca::cerrar();
    abrirFinca(ruta);
    gPersonalizado().GeneraTabla("Fuente");
    EXPECT_EQ(filas("Personalizado").size(), 2u);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(MotorPrueba, UnaFuenteQueNoExisteDejaSinTablasDeTrabajo)
{
    conexion()->ejecutarScript(Fuente);
    gPersonalizado().GeneraTabla("vw_Fuente");
    Guion::responder(dialogs::vbIgnore);
    gPersonalizado().GeneraTabla("vw_NoExiste");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_FALSE(existe("Personalizado"));
    EXPECT_FALSE(existe("Totales"));
}

TEST_F(MotorPrueba, ReiniciarElInformePorTiempoBorraSoloFiltroCampoYOperacion)
{
    conexion()->ejecutar("UPDATE InformePorTiempoPersonalizado SET IDFiltro = 4, IDVariable = 5, IDOperacion = 6, \"1\" = 2.5");
    gPersonalizado().IniciarInformePorTiempoPersonalizado();
    const auto r = conexion()->consultar(
        "SELECT sum(IDFiltro), sum(IDVariable), sum(IDOperacion), min(\"1\"), count(*) FROM InformePorTiempoPersonalizado");
    EXPECT_EQ(r.filas[0][0].toLong(), 0);
    EXPECT_EQ(r.filas[0][1].toLong(), 0);
    EXPECT_EQ(r.filas[0][2].toLong(), 0);
    EXPECT_EQ(r.filas[0][3].toDouble(), 2.5);
    EXPECT_EQ(r.filas[0][4].toLong(), 50);
}
