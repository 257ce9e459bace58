// What the calculation pass leaves in the cells of a work table, whether the table was copied
// from a stored view (the copy gives the cells their final text) or built otherwise (the pass
// updates it): missing-value marks, placeholders and the display forms of stored columns.
#include "MotorPrueba.h"

#include "listings/personalizado/FormatosColumna.h"
#include "platform/core/ErrorEjecucion.h"

#include <QDate>
#include <QLocale>
#include <tuple>

namespace {

struct Caso {
    const char* columna;
    Variant valor;
    QString esperado;
};

// Each case is a column of its own with the value in its one row.
const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c = {
        {"Peso", Variant::null(), "-"},
        {"Color", "   ", "-"},
        {"Color2", "", "-"},
        {"Sin regla", "Calculado", "-"},
        {"Nombre", "calculado", "calculado"},
        {"Nombre2", "Calculado ", "Calculado "},
        {"Nombre3", "Cal ", "Cal "},
        {"Sexo", "-1", "H"},
        {"Presente", "-1", "P"},
        {"Activo", "0", "I"},
        {"SexoCr", "0", "  M"},
        {"Es pajilla (Si/No)", "1", "No"},
        {"EdadEntrada", "13", "1.01"},
        {"EdadSalida", "120", "10.00"},
        {"Parto 1ero Edad", "35", "2.11"},
        {"Edad", "35", "35"},
        {"Fecha", "2024-05-06 13:45:00", "2024-05-06"},
        {"Madre", "0", " -"},
        {"Padre", "0.0", "0.0"},
        {"Valor", "1234.5", "$1,234.50"},
        {"Margen", "0", "$.00"},
        {"Capitalizacion", "0.5", "$.50"},
        {"ValorSalida", "-", "-"},
        {"ValUnitario", "0", "$0"},
        {"Total", "1500", "$1,500</TD>"},
        {"Cantidad", "7", "7"},
        {"IntervaloEntrePartos", "0", " -"},
    };
    return c;
}

class CalcularPrueba : public MotorPrueba {
protected:
    // A one-row table "Fuente" with the key and one column per case.
    void crearFuente()
    {
        QStringList columnas = {"Animal TEXT"}, marcas = {"'1'"};
        std::vector<Variant> valores;
        int i = 0;
        for (const Caso& c : casos()) {
            columnas << "\"" + QString::fromUtf8(c.columna) + "\" TEXT";
            marcas << "?";
            valores.push_back(c.valor);
            ++i;
        }
        conexion()->ejecutar("CREATE TABLE Fuente (" + columnas.join(", ") + ")");
        conexion()->ejecutar("INSERT INTO Fuente VALUES (" + marcas.join(", ") + ")", valores);
    }

    void comprobar(const char* camino)
    {
        const auto r = filas("Personalizado");
        ASSERT_EQ(r.size(), 1u) << camino;
        for (size_t i = 0; i < casos().size(); ++i)
            EXPECT_EQ(r[0][int(i) + 1], casos()[i].esperado)
                << camino << ": " << casos()[i].columna << " = " << casos()[i].valor.toString().toStdString();
    }
};

} // namespace

TEST_F(CalcularPrueba, CeldasDeUnaVistaCopiada)
{
    crearFuente();
    gPersonalizado().GeneraTabla("Fuente");
    comprobar("copia");
}

TEST_F(CalcularPrueba, CeldasDeUnaTablaConstruidaDeOtraForma)
{
    crearFuente();
    conexion()->ejecutar("CREATE TABLE Personalizado AS SELECT * FROM Fuente");
    gPersonalizado().Calcular("Personalizado");
    comprobar("tabla");
}

TEST_F(MotorPrueba, LaClaveQuedaComoEstaYLosMarcadoresPendientesSeAnotan)
{
    conexion()->ejecutarScript("CREATE TABLE Personalizado (Animal TEXT, Peso TEXT, Color TEXT);"
                               "INSERT INTO Personalizado VALUES (NULL, 'Calc', NULL), ('2', 'Calc', 'Cal.'), ('3', '4', 'x');");
    gPersonalizado().Calcular("Personalizado");
    EXPECT_EQ(filas("Personalizado"),
              std::vector<QStringList>({{"NULL", "Calc", "-"}, {"2", "Calc", "Cal."}, {"3", "4", "x"}}));
    // One note per cell, none asked.
    EXPECT_EQ(filas("RegistroErrores", "Numero, Descripcion, Procedimiento", "Descripcion, IDRegistroError"),
              std::vector<QStringList>({{"-1", "Pendiente implementar la funciónColor en el listado personalizado", "Calcular"},
                                        {"-1", "Pendiente implementar la funciónPeso en el listado personalizado", "Calcular"},
                                        {"-1", "Pendiente implementar la funciónPeso en el listado personalizado", "Calcular"}}));
}

TEST_F(MotorPrueba, UnaTablaVaciaOQueNoExisteNoCambiaNada)
{
    conexion()->ejecutar("CREATE TABLE Personalizado (Animal TEXT, Peso TEXT)");
    gPersonalizado().Calcular("Personalizado");
    gPersonalizado().Calcular("NoExiste");
    EXPECT_TRUE(filas("Personalizado").empty());
    EXPECT_TRUE(filas("RegistroErrores").empty());
}

TEST(FormatosColumna, FormaDeCadaValor)
{
    const std::vector<std::tuple<const char*, const char*, const char*>> casos = {
        {"Sexo", "-1", "H"},      {"Sexo", "0", "M"},          {"Sexo", "0.4", "M"},
        {"Sexo", "x", "M"},       {"sexo", "5", "H"},          {"SEXO", "5", "5"},
        {"Presente", "x", "NP"},  {"Activo", "2", "A"},        {"SexoCr", "0.4", "  H"},
        {"SexoCr", "x", "  M"},   {"Es pajilla (Si/No)", "-1", "Si"}, {"Es pajilla (Si/No)", "x", "Si"},
        {"Valor", "1234.5", "$1,234.50"}, {"Valor", "0", "$.00"}, {"Valor", "-", "-"},
        {"Valor", "-2.5", "-$2.50"}, {"Valor", "1234567.891", "$1,234,567.89"},
        {"ValUnitario", "0", "$0"}, {"Total", "-", "-</TD>"},   {"Madre", "0", " -"},
        {"Madre", "0.0", "0.0"},   {"Fecha", "x", "x"},          {"EdadEntrada", "x", "x"},
        {"Saldo", "12", "12"},
    };
    for (const auto& [columna, valor, esperado] : casos)
        EXPECT_EQ(FormatosColumna::formatear(columna, valor), QString::fromUtf8(esperado)) << columna << " " << valor;
    // A whole number out of range is an overflow.
    EXPECT_THROW(FormatosColumna::formatear("Sexo", "40000"), ErrorEjecucion);
}

TEST(FormatosColumna, EdadEnAniosYMeses)
{
    EXPECT_EQ(FormatosColumna::edadAniosMeses(29), "2.05");
    EXPECT_EQ(FormatosColumna::edadAniosMeses(13), "1.01");
    EXPECT_EQ(FormatosColumna::edadAniosMeses(7), "0.07");
    EXPECT_EQ(FormatosColumna::edadAniosMeses(130), "10.10");
}
