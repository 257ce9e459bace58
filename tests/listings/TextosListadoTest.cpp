// The text and lookup helpers of the listing writers, and the cell texts of the listing pages:
// the word scanner over a statement's text, the family and name of an animal, the cuts of the
// work table to chosen labours and installations, the reason names and the expected-heat weeks.
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/CeldasListado.h"
#include "listings/TextosListado.h"
#include "listings/VariablesListado.h"

namespace {

class TextosListadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gVerIdentAlterna = false;
    }
    QStringList personalizado()
    {
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT Animal FROM Personalizado ORDER BY rowid").filas)
            r << f[0].toString();
        return r;
    }
};

struct Palabra {
    QString texto;
    int n;
    QString palabra;
    int cuenta;
};

} // namespace

TEST(SiguientePalabra, PalabrasDeUnaSentenciaConNombresEntreCorchetes)
{
    const QString sql = QStringLiteral("SELECT a.Nombre, [Peso Vivo], Fecha\r\nFROM t;\r\n");
    const Palabra casos[] = {
        {sql, 1, "SELECT", 6},
        {sql, 2, "a.Nombre", 7},   // the blank after the comma counts once more in that call
        {sql, 3, "[Peso Vivo]", 7},
        {sql, 4, "Fecha", 7},      // so does the LF after the CR that ended it
        {sql, 5, "FROM", 6},
        {sql, 6, "t", 7},
        {"uno dos", 2, "do", 2},   // the last character is never read
        {"a, b, c", 1, "a", 3},
        {"a, b, c", 2, "b", 3},
        {"a, b, c", 3, "", 2},
        {"x", 1, "", 0},
        {"", 1, "", 0},
        {"uno;dos tres", 3, "", 1},   // a ";" that ends another word ends the scan
    };
    for (const Palabra& c : casos) {
        int cuenta = -1;
        EXPECT_EQ(basListados::SiguientePalabra(c.n, c.texto, cuenta), c.palabra) << c.texto.toStdString() << " " << c.n;
        EXPECT_EQ(cuenta, c.cuenta) << c.texto.toStdString() << " " << c.n;
    }
}

TEST_F(TextosListadoTest, FamiliaYNombreDeUnAnimal)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Familia) VALUES (1, 'Rosa', 'Sur'), (2, 'Lila', ''), "
                         "(3, 'Dalia', NULL)");
    EXPECT_EQ(basListados::CargaFamilia(1), "Sur");
    EXPECT_EQ(basListados::CargaFamilia(2), "");
    EXPECT_EQ(basListados::CargaFamilia(3), "");
    EXPECT_EQ(basListados::CargaFamilia(9), "");
    EXPECT_EQ(basListados::NombreAnimal(1), "Rosa");
    EXPECT_EQ(basListados::NombreAnimal(9), "");
}

TEST_F(TextosListadoTest, LasLaboresYLasInstalacionesElegidasRecortanLaTablaDeTrabajo)
{
    auto c = conexion();
    c->ejecutar("CREATE TABLE Personalizado (Animal TEXT, IDLabor TEXT, IDPotrero TEXT)");
    const auto llenar = [&] {
        c->ejecutar("DELETE FROM Personalizado");
        c->ejecutar("INSERT INTO Personalizado VALUES ('1', '3', '10'), ('2', '12', '10'), ('3', '3', '20'), "
                    "('4', '40', '30'), ('5', NULL, '10')");
    };
    llenar();
    basListados::FiltrarLabores("", "");
    EXPECT_EQ(personalizado().size(), 5);
    basListados::FiltrarLabores("'3', '12'", "");
    EXPECT_EQ(personalizado(), (QStringList{"1", "2", "3"}));
    llenar();
    basListados::FiltrarLabores("", "'10'");
    EXPECT_EQ(personalizado(), (QStringList{"1", "2", "5"})) << "every labour of the installation";
    llenar();
    basListados::FiltrarLabores("'3'", "'20', '30'");
    EXPECT_EQ(personalizado(), (QStringList{"3"}));
    llenar();
    basListados::FiltrarPotreros("");
    EXPECT_EQ(personalizado().size(), 5);
    basListados::FiltrarPotreros("'30'");
    EXPECT_EQ(personalizado(), (QStringList{"4"}));
    // An id that holds quotes or SQL is a value, never text of the statement.
    llenar();
    basListados::FiltrarPotreros("'10) OR (1=1'");
    EXPECT_TRUE(personalizado().isEmpty());
}

TEST_F(TextosListadoTest, LosMotivosSeLeenPorSuId)
{
    conexion()->ejecutar("INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (901, 'Compra'), (902, NULL)");
    conexion()->ejecutar("INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (905, 'Venta')");
    EXPECT_EQ(basListados::MotivoIngreso(901), "Compra");
    EXPECT_EQ(basListados::MotivoIngreso(902), "");
    EXPECT_EQ(basListados::MotivoIngreso(907), "");
    EXPECT_EQ(basListados::MotivoIngreso(Variant::null()), "");
    EXPECT_EQ(basListados::MotivoSalida(905), "Venta");
    EXPECT_EQ(basListados::MotivoSalida(901), "");
}

TEST_F(TextosListadoTest, LaFechaEsperadaCaeEnSuSemanaYElCeloSiguienteTresSemanasDespues)
{
    const QString B = " <TD>&nbsp;</TD>";
    const auto C = [](const QString& x) { return " <TD align='center'>" + x + "</TD>"; };
    const auto E = [](const QString& x) { return "<TD align='center'>" + x + "</TD>"; };
    const QString n = "<TD>Rosa</TD>";
    struct Caso {
        int semana;
        QString fecha;
        QString celdas;
    };
    const Caso casos[] = {
        {1, "2024-03-05", n + C("5/03/2024") + B + B + C("26/03/2024") + B},
        {2, "2024-03-05", n + B + C("5/03/2024") + B + B + C("26/03/2024")},
        {3, "2024-03-05", n + B + B + E("5/03/2024") + B + B},
        {5, "2024-03-05", n + B + B + B + B + E("5/03/2024")},
        {2, "pronto", n + B + C("pronto") + B + B + B},
        {4, "observar", n + C("-") + C("-") + C("-") + C("-") + C("-")},
        {9, "Observar", n + C("-") + C("-") + C("-") + C("-") + C("-")},
        {6, "2024-03-05", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(basListados::SemanaEsperado("Rosa", "R-1", c.semana, c.fecha), c.celdas) << c.semana;

    // With the alternate identification every row carries it after the name, an empty one too;
    // names are written as text.
    gVerIdentAlterna = true;
    EXPECT_TRUE(basListados::SemanaEsperado("<b>Rosa</b>", "", 3, "observar")
                    .startsWith("<TD>&lt;b&gt;Rosa&lt;/b&gt;</TD><TD>&nbsp;</TD> <TD align='center'>-</TD>"));
    EXPECT_EQ(basListados::SemanaEsperado("Rosa", "R-1", 3, "2024-03-05"), n + "<TD>R-1&nbsp;</TD>" + B + B + E("5/03/2024") + B + B);
    gVerIdentAlterna = false;
}
