// The totals of columns whose texts repeat: every cell counts as often as it stands, whichever
// text reads as what; dates repeated and texts that are no dates in a date column.
#include "MotorPrueba.h"

#include "platform/dialogs/Guion.h"

#include <QLocale>

namespace {

// A work table of the key and one column holding the values (a Null where the value is
// "NULL"), and an empty totals table whose column has the given type; the seven totals of the
// column, each as text ("NULL" for Null).
QStringList totales(db::Conexion& c, const QString& nombre, const QString& tipoTotales,
                    const QStringList& valores)
{
    c.ejecutarScript("DROP TABLE IF EXISTS Personalizado; DROP TABLE IF EXISTS Totales;"
                     "CREATE TABLE Personalizado (Animal TEXT, " + nombre + " TEXT);"
                     "CREATE TABLE Totales (Animal TEXT (50), " + nombre + " " + tipoTotales + ");");
    for (int i = 0; i < valores.size(); ++i)
        c.ejecutar("INSERT INTO Personalizado VALUES (?, ?)",
                   {QString::number(i + 1), valores[i] == "NULL" ? Variant::null() : Variant(valores[i])});
    gPersonalizado().LlenarTotales(QString());
    QStringList r;
    const auto res = c.consultar("SELECT " + nombre + " FROM Totales ORDER BY rowid");
    for (const auto& f : res.filas)
        r << (f[0].esNull() ? QStringLiteral("NULL") : f[0].toString());
    return r;
}

// The seven totals of the column (as above) after the script makes and fills the work table
// and the totals table.
QStringList totalesTrasScript(db::Conexion& c, const QString& columna, const QString& script)
{
    c.ejecutarScript("DROP TABLE IF EXISTS Personalizado; DROP TABLE IF EXISTS Totales;" + script);
    gPersonalizado().LlenarTotales(QString());
    QStringList r;
    for (const auto& f : c.consultar("SELECT " + columna + " FROM Totales ORDER BY rowid").filas)
        r << (f[0].esNull() ? QStringLiteral("NULL") : f[0].toString());
    return r;
}

QString dia(int anio, int mes, int d)
{
    return QLocale().toString(QDate(anio, mes, d), "d/MMM/yyyy");
}

} // namespace

TEST_F(MotorPrueba, TotalesDeUnaColumnaDeTextoQueElDiccionarioLlamaNumero)
{
    // "Peso" is a number to the column dictionary, in a totals table of text columns or of
    // numbers. The texts repeat: "5" three times, "0" twice.
    struct Caso {
        const char* tipo;
        QStringList valores;
        QStringList esperado;   // No.Datos, Sumatoria, Promedio, Máximo, Mínimo, Mediana, Agrupamientos
    };
    // Whole readings: 5 + 5 + 1234.5 + 0 + 5 + 0 = 1249.5 over 6 values ("7 kg" is none), a mean
    // of 208.25; leading readings 5, 5, 1, 7, 0, 5, 0: largest 7, smallest 0, median 5. "0" is
    // no datum for the count: 5 of the 7 values.
    const QStringList valores = {"5", "5", "1,234.5", "-", "7 kg", "NULL", "0", "5", "0"};
    const std::vector<Caso> casos = {
        {"DOUBLE", valores, {"5", "1249.5", "208.25", "7", "0", "5", "4"}},
        {"TEXT (50)", valores, {"5", "1249.5", "208.25", "7", "0", "5", "4"}},
        {"DOUBLE", {"2.5", "2.5", "2.5", "1"}, {"4", "8.5", "2.125", "2.5", "1", "2.5", "2"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(totales(*conexion(), "Peso", c.tipo, c.valores), c.esperado) << c.valores.join(" ").toStdString();
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, TotalesDeFechasRepetidas)
{
    // 1 January twice and 31 January twice, once in the page's form: the mean day is 16
    // January; the two forms of 31 January are two values for the groups.
    const QStringList valores = {"2024-01-01 00:00:00", "2024-01-01 00:00:00", "-", "2024-01-31 00:00:00", "NULL",
                                 dia(2024, 1, 31)};
    EXPECT_EQ(totales(*conexion(), "Nacimiento", "TEXT (50)", valores),
              QStringList({"4", "NULL", dia(2024, 1, 16), dia(2024, 1, 31), dia(2024, 1, 1), "NULL", "3"}));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, UnTextoQueNoEsFechaDetieneCadaTotalDeFechas)
{
    // The mean, largest and smallest of a date column each meet the text that is no date (a
    // type mismatch, which the central handler passes over without a word): each leaves its cell
    // empty; the count and the groups stand.
    const QStringList valores = {"2024-01-01 00:00:00", "sin fecha", "2024-01-01 00:00:00", "sin fecha"};
    EXPECT_EQ(totales(*conexion(), "Nacimiento", "TEXT (50)", valores),
              QStringList({"4", "NULL", "NULL", "NULL", "NULL", "NULL", "2"}));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, UnMismoTextoGuardadoComoNumeroYComoTextoEsUnSoloValor)
{
    // A work table made by a report can hold numbers as numbers in a column without a declared
    // type: 5 stored as a number and "5" stored as text are the same value for the groups, and
    // each still counts where it stands. Values 5, 5, 2, 2.5: count 4, sum 14.5, mean 3.625,
    // largest 5, smallest 2, median (2.5 + 5) / 2 = 3.75, three distinct values.
    EXPECT_EQ(totalesTrasScript(*conexion(), "Peso",
                                "CREATE TABLE Personalizado (Animal TEXT, Peso);"
                                "CREATE TABLE Totales (Animal TEXT (50), Peso DOUBLE);"
                                "INSERT INTO Personalizado VALUES ('1', 5), ('2', '5'), ('3', NULL), ('4', 2), ('5', '2.5');"),
              QStringList({"4", "14.5", "3.625", "5", "2", "3.75", "3"}));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(MotorPrueba, BytesQueNoSonUtf8CuentanComoElTextoQueDan)
{
    // Two byte sequences that are no UTF-8 and the replacement character itself all read as the
    // same text: one group, beside "a".
    const QStringList r = totalesTrasScript(*conexion(), "Nombre",
                                            "CREATE TABLE Personalizado (Animal TEXT, Nombre TEXT);"
                                            "CREATE TABLE Totales (Animal TEXT (50), Nombre TEXT (50));"
                                            "INSERT INTO Personalizado VALUES ('1', CAST(x'ff' AS TEXT)), ('2', CAST(x'fe' AS TEXT)),"
                                            " ('3', CAST(x'efbfbd' AS TEXT)), ('4', 'a'), ('5', CAST(x'ff' AS TEXT));");
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[6], QStringLiteral("2"));
}
