// The seven totals rows of a work table, worked out by hand over a small herd: a number, a money,
// a date, a yes/no and a text column with "0", missing ("-") and empty cells.
#include "MotorPrueba.h"

#include "platform/dialogs/Guion.h"

#include <QLocale>

namespace {

// The work table after its build (money and dates in their display forms, empty cells "-").
const char* Herd =
    "CREATE TABLE Fuente (Animal INTEGER, Peso REAL, Valor CURRENCY, Fecha DATETIME, Lactante TEXT, Nombre VARCHAR(20));"
    "INSERT INTO Fuente VALUES (1, 0, 1000, '2024-01-01 00:00:00', 'Sí', 'Ana');"
    "INSERT INTO Fuente VALUES (2, 5, 2500.5, '2024-01-11 00:00:00', 'Sí', 'Bea');"
    "INSERT INTO Fuente VALUES (3, 10, '-', '-', 'No', 'Ana');"
    "INSERT INTO Fuente VALUES (4, '-', 500, '2024-02-01 00:00:00', '-', NULL);";

// A work table of the key and one column holding the values, and an empty totals table whose
// column has the given type.
void columnaSola(db::Conexion& c, const QString& nombre, const QString& tipoTotales, const QStringList& valores)
{
    c.ejecutarScript("DROP TABLE IF EXISTS Personalizado; DROP TABLE IF EXISTS Totales;"
                     "CREATE TABLE Personalizado (Animal TEXT, " + nombre + " TEXT);"
                     "CREATE TABLE Totales (Animal TEXT (50), " + nombre + " " + tipoTotales + ");");
    for (int i = 0; i < valores.size(); ++i)
        c.ejecutar("INSERT INTO Personalizado VALUES (?, ?)", {QString::number(i + 1), valores[i]});
}

QString fecha(int anio, int mes, int dia)
{
    return QLocale().toString(QDate(anio, mes, dia), "d/MMM/yyyy");
}

} // namespace

TEST_F(MotorPrueba, LlenarTotalesDaLasSieteFilasDeCadaClaseDeColumna)
{
    conexion()->ejecutarScript(Herd);
    gPersonalizado().GeneraTabla("Fuente");
    gPersonalizado().LlenarTotales(QString());

    // Columns: Animal (text), Peso (number), Valor (money), Fecha (date), Lactante (yes/no), Nombre (text).
    const std::vector<QStringList> esperado = {
        {"4", "2", "3", "3", "3", "3"},                                                      // No.Datos
        {"NULL", "15", "4000.5", "NULL", "Sí=2,No=1", "NULL"},                               // Sumatoria
        {"NULL", "5", "1333.5", fecha(2024, 1, 14), "NULL", "NULL"},                         // Promedio
        {"NULL", "10", "2500.5", fecha(2024, 2, 1), "NULL", "NULL"},                         // Máximo
        {"NULL", "0", "500", fecha(2024, 1, 1), "NULL", "NULL"},                             // Mínimo
        {"NULL", "5", "1000", "NULL", "NULL", "NULL"},                                       // Mediana
        {"4", "3", "3", "3", "2", "2"},                                                      // Agrupamientos
    };
    const auto r = filas("Totales");
    ASSERT_EQ(r.size(), esperado.size());
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], esperado[i]) << "fila " << i + 1;

    // Called again it appends seven more rows.
    gPersonalizado().LlenarTotales(QString());
    EXPECT_EQ(filas("Totales").size(), 14u);
}

TEST_F(MotorPrueba, LlenarTotalesDeColumnasElegidasEnTotalesDeTexto)
{
    conexion()->ejecutarScript(Herd);
    gPersonalizado().GeneraTabla("Fuente");
    // The listing window's totals: only the listed columns, in a totals table of text columns.
    QString campos = "\"Valor\", \"Peso\"";
    gPersonalizado().GeneraTablaTotales("Personalizado", campos);
    EXPECT_EQ(definicion("Totales"), QStringList({"Valor TEXT (50)", "Peso TEXT (50)"}));
    gPersonalizado().LlenarTotales(campos);
    const auto r = filas("Totales");
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[1], QStringList({"$4,000.50", "15"}));
    EXPECT_EQ(r[2], QStringList({"$1,333.50", "5"}));
    EXPECT_EQ(r[5], QStringList({"$1,000.00", "5"}));
}

TEST_F(MotorPrueba, LecturasDeNumerosEnLosTotales)
{
    struct Caso {
        QStringList valores;
        QStringList esperado;   // No.Datos, Sumatoria, Promedio, Máximo, Mínimo, Mediana, Agrupamientos
    };
    // "1,234.5" reads whole as 1234.5 (sum and mean) and as its leading 1 (largest, smallest,
    // median); "abc" is counted, left out of the sum and mean, and reads 0 elsewhere.
    const std::vector<Caso> casos = {
        {{"0", "5", "10", "-"}, {"2", "15", "5", "10", "0", "5", "3"}},
        {{"1", "2", "3", "4", "5"}, {"5", "15", "3", "5", "1", "3", "5"}},
        {{"1", "2", "3", "4"}, {"4", "10", "2.5", "4", "1", "2.5", "4"}},
        {{"7"}, {"1", "7", "7", "7", "7", "7", "1"}},
        {{"1,234.5", "2"}, {"2", "1236.5", "618.25", "2", "1", "1.5", "2"}},
        {{"abc", "4"}, {"2", "4", "4", "4", "0", "2", "2"}},
        {{"1.005", "2.0049"}, {"2", "3.01", "1.505", "2.0049", "1.005", "1.50495", "2"}},
        {{"-", "-"}, {"0", "0", "NULL", "NULL", "NULL", "NULL", "0"}},
    };
    for (const Caso& c : casos) {
        columnaSola(*conexion(), "Peso", "DOUBLE", c.valores);
        gPersonalizado().LlenarTotales(QString());
        QStringList columna;
        for (const auto& f : filas("Totales", "Peso"))
            columna << f[0];
        EXPECT_EQ(columna, c.esperado) << c.valores.join(" ").toStdString();
    }
}

TEST_F(MotorPrueba, CensoDeUnaColumnaSiNo)
{
    struct Caso {
        QStringList valores;
        const char* censo;
        const char* cuenta;
    };
    const std::vector<Caso> casos = {
        {{"Sí", "Sí", "No", "-"}, "Sí=2,No=1", "3"},
        {{"-", "Sí", "No"}, "Sí=1,-=1", "2"},
        {{"Sí", "Sí"}, "Sí=2", "2"},
        {{"0", "-1", "0"}, "0=2,-1=1", "3"},   // a "0" is a datum of a yes/no column
    };
    for (const Caso& c : casos) {
        columnaSola(*conexion(), "Lactante", "TEXT (50)", c.valores);
        gPersonalizado().LlenarTotales(QString());
        const auto r = filas("Totales", "Lactante");
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r[0][0], c.cuenta) << c.censo;
        EXPECT_EQ(r[1][0], c.censo);
        for (int fila = 2; fila < 6; ++fila)
            EXPECT_EQ(r[fila][0], "NULL") << c.censo;
    }
}

TEST_F(MotorPrueba, NulosTablasVaciasYTablasQueFaltan)
{
    // Null is never a value; an empty work table leaves Totales without rows; a missing totals
    // table ends the fill without a word.
    conexion()->ejecutarScript("CREATE TABLE Personalizado (Animal TEXT, Peso TEXT, Lactante TEXT);"
                               "CREATE TABLE Totales (Animal TEXT (50), Peso DOUBLE, Lactante TEXT (50));");
    gPersonalizado().LlenarTotales(QString());
    EXPECT_TRUE(filas("Totales").empty());

    conexion()->ejecutarScript("INSERT INTO Personalizado VALUES ('1', NULL, NULL);"
                               "INSERT INTO Personalizado VALUES ('2', '4', 'Sí');");
    gPersonalizado().LlenarTotales(QString());
    const auto r = filas("Totales", "Peso, Lactante");
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], QStringList({"1", "1"}));
    EXPECT_EQ(r[1], QStringList({"4", "Sí=1"}));
    EXPECT_EQ(r[6], QStringList({"1", "1"}));

    conexion()->ejecutar("DROP TABLE Totales");
    gPersonalizado().LlenarTotales(QString());
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, UnaColumnaConNombreDeLoteSeSumaComoNumero)
{
    conexion()->ejecutar("INSERT INTO Lote (Nombre) VALUES ('Engorde 3')");
    conexion()->ejecutarScript("CREATE TABLE Personalizado (Animal TEXT, \"Engorde 3\" TEXT, Corrales TEXT);"
                               "CREATE TABLE Totales (Animal TEXT (50), \"Engorde 3\" TEXT (50), Corrales TEXT (50));"
                               "INSERT INTO Personalizado VALUES ('1', '2', '2'), ('2', '3', '3');");
    gPersonalizado().LlenarTotales(QString());
    const auto r = filas("Totales", "\"Engorde 3\", Corrales");
    EXPECT_EQ(r[1], QStringList({"5", "NULL"}));
    EXPECT_EQ(r[6], QStringList({"2", "2"}));
}
