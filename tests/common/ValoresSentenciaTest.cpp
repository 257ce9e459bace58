// Statement values, date checks and the age text.
#include "FincaPrueba.h"

#include "common/ValoresSentencia.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/DataGrid.h"

using namespace basFunciones;

TEST(ValoresSentencia, FechasVaciasSonNullYLaHoraSeDescarta)
{
    EXPECT_TRUE(FormatearFechaSQL("").esNull());
    EXPECT_TRUE(FormatearFechaHoraSQL("").esNull());
    EXPECT_EQ(FormatearFechaSQL("2024-03-05 17:45:10").toDate(), Fecha::crear(2024, 3, 5));
    EXPECT_EQ(FormatearFechaHoraSQL("2024-03-05 17:45:10").toDate(), Fecha::crear(2024, 3, 5, 17, 45, 10));
    // A text that is no date (blanks included) is an error for the caller.
    for (const char* t : {"no es fecha", "   ", "2024-02-31"}) {
        EXPECT_THROW(FormatearFechaSQL(t), ErrorEjecucion) << t;
        EXPECT_THROW(FormatearFechaHoraSQL(t), ErrorEjecucion) << t;
    }
}

TEST(ValoresSentencia, IdsNoPositivosSonNull)
{
    for (const Variant& v : {Variant(0), Variant(""), Variant(-3), Variant("-3"), Variant("abc"), Variant()})
        EXPECT_TRUE(FormatearIDSQL(v).esNull()) << v.toString().toStdString();
    EXPECT_EQ(FormatearIDSQL("17"), Variant(17));
    EXPECT_EQ(FormatearIDSQL(42), Variant(42));
    EXPECT_THROW(FormatearIDSQL(Variant::null()), ErrorEjecucion);
}

TEST(ValoresSentencia, TextosVaciosSonNullYLosDemasNoCambian)
{
    EXPECT_TRUE(FormatearTextoSQL("").esNull());
    EXPECT_TRUE(FormatearTextoSQL(Variant()).esNull());
    for (const char* t : {"O'Brien", "a'; DROP TABLE x; --", " ", "--"})
        EXPECT_EQ(FormatearTextoSQL(t), Variant(t));
    EXPECT_THROW(FormatearTextoSQL(Variant::null()), ErrorEjecucion);
}

TEST(ValoresSentencia, FechaISO)
{
    EXPECT_EQ(FormatearFechaISO(""), "");
    EXPECT_EQ(FormatearFechaISO("mañana"), "");
    EXPECT_EQ(FormatearFechaISO("2024-12-01 08:00:00"), "2024-12-01");
}

TEST(ValoresSentencia, EdadEnAniosYMeses)
{
    const std::pair<double, const char*> casos[] = {
        {0, "0.00"}, {1, "0.01"}, {11, "0.11"}, {12, "1.00"}, {29, "2.05"}, {46, "3.10"}, {29.5, "2.05"}, {1200, "100.00"},
    };
    for (const auto& [meses, texto] : casos)
        EXPECT_EQ(FormatearEdadAniosMeses(meses), texto) << meses;
}

class ValidarFechaTest : public FincaPrueba {};

TEST_F(ValidarFechaTest, HoySiMananaNoYFechasImposibles)
{
    abrirFincaNueva();
    const QDateTime hoy = Fecha::hoy();
    EXPECT_EQ(ValidarFechaCompleta(Fecha::aTexto(hoy)), "");
    EXPECT_EQ(ValidarFechaCompleta(Fecha::aTexto(hoy.addDays(-400))), "");
    EXPECT_EQ(ValidarFechaCompleta(Fecha::aTexto(hoy.addDays(1))), "La fecha no puede ser mayor a hoy.\r\n");
    EXPECT_EQ(ValidarFechaCompleta(Fecha::aTexto(hoy.addSecs(60))), "La fecha no puede ser mayor a hoy.\r\n");
    EXPECT_EQ(ValidarFechaCompleta("2023-02-31"), "El valor capturado no es una fecha.\r\n");
    EXPECT_EQ(ValidarFechaCompleta(""), "El valor capturado no es una fecha.\r\n");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(ValidarFechaTest, MensajeDeErrorSoloConFalloYModoCero)
{
    MostrarMensajeError(false, 1, "no se muestra");
    MostrarMensajeError(true, 0, "tampoco");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    MostrarMensajeError(false, 0, "Falta la cantidad.\r\nFalta la fecha.");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Falta la cantidad.\r\nFalta la fecha.");
}

TEST_F(ValidarFechaTest, LimpiarColumnasDejaLaGrillaSinColumnas)
{
    abrirFincaNueva();
    conexion()->ejecutar("CREATE TABLE Tres (A INTEGER, B VARCHAR(10), C DATETIME)");
    grid::DataGrid g;
    LimpiarColumnasGrilla(g);   // none before: nothing to do
    EXPECT_EQ(g.ColumnsCount(), 0);

    // Columns from the fields, a held layout and one added by code all go.
    g.setDataSource(gConexionADO->abrirRecordset("SELECT * FROM Tres"));
    g.HoldFields();
    g.ColumnsAdd();
    ASSERT_EQ(g.ColumnsCount(), 4);
    LimpiarColumnasGrilla(g);
    EXPECT_EQ(g.ColumnsCount(), 0);
    // A controller then lays out its own.
    g.ColumnsAdd();
    EXPECT_EQ(g.ColumnsCount(), 1);
}
