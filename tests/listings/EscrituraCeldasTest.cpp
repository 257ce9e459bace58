// The cells of a column written back together: each row gets its own value, whatever its
// kind, rows not named keep theirs, over tables long enough to take several blocks; and a
// column computed row by row over such a table.
#include "MotorPrueba.h"

#include "listings/CFechasListados.h"
#include "listings/personalizado/EscrituraCeldas.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

TEST_F(MotorPrueba, LasCeldasDeUnaColumnaSeEscribenCadaUnaEnSuFila)
{
    // 1,000 rows with rowids 3, 6, 9...; every other row gets a value: a text, a Null, a whole
    // number, a fraction in turn.
    conexion()->ejecutar("CREATE TABLE Personalizado (Animal TEXT, Dato TEXT)");
    for (int i = 1; i <= 1000; ++i)
        conexion()->ejecutar("INSERT INTO Personalizado (rowid, Animal, Dato) VALUES (?, ?, 'Calculado')", {3 * i, QString::number(i)});
    std::vector<Variant> pares;
    for (int i = 1; i <= 1000; i += 2) {
        pares.push_back(3 * i);
        switch ((i / 2) % 4) {
        case 0: pares.push_back(QString("v%1").arg(i)); break;
        case 1: pares.push_back(Variant::null()); break;
        case 2: pares.push_back(i); break;
        default: pares.push_back(i + 0.5);
        }
    }
    for (int vez = 0; vez < 2; ++vez)   // the second time over the temporary table left from the first
        EscrituraCeldas::escribir(*conexion(), "Personalizado", "Dato", pares);

    const auto r = filas("Personalizado", "rowid, Animal, Dato");
    ASSERT_EQ(r.size(), 1000u);
    for (int i = 1; i <= 1000; ++i) {
        const QStringList& f = r[static_cast<size_t>(i - 1)];
        ASSERT_EQ(f[0], QString::number(3 * i));
        QString esperado = "Calculado";
        if (i % 2 == 1) {
            const int k = (i / 2) % 4;
            esperado = k == 0 ? QString("v%1").arg(i) : k == 1 ? "NULL" : k == 2 ? QString::number(i) : QString::number(i + 0.5);
        }
        EXPECT_EQ(f[2], esperado) << "fila " << i;
    }
    // The temporary table holds nothing once the column is written.
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM temp.ValoresDelCalculo").toLong(), 0);

    // One row alone, and none.
    EscrituraCeldas::escribir(*conexion(), "Personalizado", "Dato", {Variant(6), Variant(QString("sola"))});
    EscrituraCeldas::escribir(*conexion(), "Personalizado", "Dato", {});
    EXPECT_EQ(filas("Personalizado", "Dato", "rowid")[1][0], "sola");
}

TEST_F(MotorPrueba, UnaColumnaCalculadaFilaPorFilaEnUnaTablaLarga)
{
    // Animals 1, 2 and 3 with 0, 1 and 2 abortions before the projection date (and 3 one more
    // after it), in 900 rows.
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (1, 'Uno', -1, '2020-01-01 00:00:00'),"
        " (2, 'Dos', -1, '2020-01-01 00:00:00'), (3, 'Tres', -1, '2020-01-01 00:00:00');"
        "INSERT INTO Abortos (IDAnimal, Fecha) VALUES (2, '2023-05-01 00:00:00'), (3, '2022-05-01 00:00:00'),"
        " (3, '2024-03-31 00:00:00'), (3, '2024-04-01 00:00:00');"
        "CREATE TABLE Personalizado (Animal TEXT, \"Número abortos\" TEXT, Nota TEXT);");
    CFechasListados::Instancia().Init(Fecha::crear(2023, 4, 1), Fecha::crear(2024, 3, 31), Fecha::crear(2024, 3, 31));
    for (int i = 0; i < 900; ++i)
        conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, 'Calculado', 'n')", {QString::number(i % 3 + 1)});
    gPersonalizado().Calcular("Personalizado");
    const auto r = filas("Personalizado", "Animal, \"Número abortos\", Nota");
    ASSERT_EQ(r.size(), 900u);
    const QStringList esperado[] = {{"1", "-", "n"}, {"2", "1", "n"}, {"3", "2", "n"}};
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], esperado[i % 3]) << "fila " << i + 1;
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}
