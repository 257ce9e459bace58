// The per-animal columns (category at the projection date, breeds of the animal, its sire and its
// dam), which the pass works out for all the animals of a work table together: every row must
// show what the animal records give that one animal, in a work table long enough to be written
// back in several blocks, each animal in several rows.
//
// Projection date 31 March 2024; the template's age classes (females: suckling below 1 month,
// growing I below 3, growing II below 6; males alike); breeds DU, LD and YK.
#include "MotorPrueba.h"

#include "animals/CAnimal.h"
#include "animals/CAnimalRaza.h"
#include "listings/CFechasListados.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

namespace {

const char* Hato = R"SQL(
INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (101, 'Duroc', 'DU'), (102, 'Landrace', 'LD'), (103, 'Yorkshire', 'YK');
INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Fechadesalida, FechaDestete, IDPadre, IDMadre, Rep) VALUES
  (101, 'Lactante', -1, '2024-03-20 00:00:00', NULL, NULL, 120, 106, 0),
  (102, 'Destetada', -1, '2024-03-10 00:00:00', NULL, '2024-03-30 00:00:00', NULL, 999, 0),
  (103, 'Destete hoy', 0, '2024-03-15 00:00:00', NULL, '2024-03-31 00:00:00', 120, 107, 0),
  (104, 'Macho crece', 0, '2024-01-15 00:00:00', NULL, NULL, 120, 106, 0),
  (105, 'Hembra crece', -1, '2023-11-01 00:00:00', NULL, NULL, -1, -1, 0),
  (106, 'Cerda', -1, '2022-01-01 00:00:00', NULL, NULL, 120, -1, 0),
  (107, 'Sin parir', -1, '2022-06-01 00:00:00', NULL, NULL, NULL, NULL, 0),
  (108, 'Reproductor', 0, '2021-01-01 00:00:00', NULL, NULL, NULL, NULL, -1),
  (109, 'Sin nacimiento', -1, NULL, NULL, NULL, 120, 106, 0),
  (110, 'Sin sexo', NULL, '2022-01-01 00:00:00', NULL, NULL, NULL, NULL, 0),
  (111, 'Salio joven', -1, '2023-01-01 00:00:00', '2023-03-01 00:00:00', NULL, 108, 106, 0),
  (120, 'Verraco', 0, '2020-01-01 00:00:00', NULL, NULL, NULL, NULL, -1);
INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (106, 0, NULL), (106, 1, '2023-01-10 00:00:00'),
  (106, 2, '2023-07-10 00:00:00'), (107, 0, NULL);
INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES
  (106, 102, 1, 2, 101, 1, 2), (105, 0, 0, 0, 103, 1, 1), (107, 102, 3, 8, 103, 5, 8), (120, 101, 1, 1, 0, 0, 0),
  (104, 101, 1, 1, 0, 0, 0);
)SQL";

struct Esperado {
    int animal;
    const char* categoria;
    const char* raza;
    const char* padre;
    const char* madre;
};

// Worked out by hand from the herd. The male weaned on the projection day already shows as
// weaned (the name follows any weaning); the breeder boar is named as a fattening male, the
// name rule sets no boar apart; the female that left at two months keeps the class of her age
// at the exit; 3/8 and 5/8 round halves to even (38 and 62); a composition without a first
// breed begins with a blank; 999 has no record.
const std::vector<Esperado> Casos = {
    {101, "Hembra Lactante", "-", "100% DU", "50% LD 50% DU"},
    {102, "Hembra Crecimiento I", "-", "-", "-"},
    {103, "Macho Crecimiento I", "-", "100% DU", "38% LD 62% YK"},
    {104, "Macho Crecimiento I", "100% DU", "100% DU", "50% LD 50% DU"},
    {105, "Hembra Crecimiento II", " 100% YK", "-", "-"},
    {106, "Cerda", "50% LD 50% DU", "100% DU", "-"},
    {107, "Nulípara", "38% LD 62% YK", "-", "-"},
    {108, "Macho Ceba", "-", "-", "-"},
    {109, "  -", "-", "100% DU", "50% LD 50% DU"},
    {110, "  -", "-", "-", "-"},
    {111, "Hembra Crecimiento I", "-", "-", "50% LD 50% DU"},
    {999, "  -", "-", "-", "-"},
};

const QStringList Columnas = {"Categoria", "Raza", "Raza padre", "Raza madre"};

class PorAnimalPrueba : public MotorPrueba {
protected:
    void SetUp() override
    {
        MotorPrueba::SetUp();
        conexion()->ejecutarScript(Hato);
        CFechasListados::Instancia().Init(Fecha::crear(2023, 4, 1), Fecha::crear(2024, 3, 31), Fecha::crear(2024, 3, 31));
    }

    // A work table of `vueltas` rounds over the animals, every calculated column "Calculado".
    void tablaDeTrabajo(const std::vector<QString>& animales, int vueltas)
    {
        QString sql = "DROP TABLE IF EXISTS Personalizado; CREATE TABLE Personalizado (Animal TEXT (255)";
        for (const QString& c : Columnas)
            sql += ", \"" + c + "\" TEXT (255)";
        conexion()->ejecutarScript(sql + ");");
        for (int v = 0; v < vueltas; ++v)
            for (const QString& a : animales)
                conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, 'Calculado', 'Calculado', 'Calculado', 'Calculado')",
                                     {a});
    }

    // What the animal records give one animal, column by column.
    QStringList deLosRegistros(int id)
    {
        QString categoria = QStringLiteral("  -");
        const auto fila = conexion()->consultar("SELECT Sexo, Nacimiento FROM Animales WHERE IDAnimal = ?", {id});
        if (!fila.filas.empty() && !fila.filas[0][0].esNull() && !fila.filas[0][1].esNull())
            categoria = CAnimal::Predeterminado().BuscarAnimalCorto(id, false)->CategoriaAnimal(Fecha::crear(2024, 3, 31));
        return {categoria, CAnimalRaza().RazaAnimal(id), CAnimalRaza().RazaPadre(id), CAnimalRaza().RazaMadre(id)};
    }
};

} // namespace

TEST_F(PorAnimalPrueba, CadaFilaMuestraLaCategoriaYLasRazasDeSuAnimal)
{
    std::vector<QString> animales;
    for (const Esperado& e : Casos)
        animales.push_back(QString::number(e.animal));
    // 12 animals 70 times: 840 rows, written back in several blocks.
    tablaDeTrabajo(animales, 70);
    gPersonalizado().Calcular("Personalizado");

    const auto r = filas("Personalizado");
    ASSERT_EQ(r.size(), 840u);
    for (size_t i = 0; i < r.size(); ++i) {
        const Esperado& e = Casos[i % Casos.size()];
        ASSERT_EQ(r[i][0], QString::number(e.animal));
        const QStringList registros = deLosRegistros(e.animal);
        const char* esperados[] = {e.categoria, e.raza, e.padre, e.madre};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(r[i][c + 1], registros[c]) << Columnas[c].toStdString() << " del animal " << e.animal;
            EXPECT_EQ(r[i][c + 1], QString::fromUtf8(esperados[c])) << Columnas[c].toStdString() << " del animal " << e.animal;
        }
    }
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(PorAnimalPrueba, ClasesDeIgualLimiteSeResuelvenComoEnElRegistro)
{
    // A second female class ending at 3 months beside "Hembra Crecimiento I", and a key written
    // as the pages write numbers ("105.0" is animal 105).
    conexion()->ejecutar("INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) "
                         "VALUES (11, -1, 3, 'Hembra Recria', 'Recria')");
    tablaDeTrabajo({"102", "111", "105.0", "101"}, 200);
    gPersonalizado().Calcular("Personalizado");
    const auto r = filas("Personalizado", "Animal, Categoria");
    ASSERT_EQ(r.size(), 800u);
    const QString clase = deLosRegistros(111)[0];
    EXPECT_TRUE(clase == "Hembra Crecimiento I" || clase == "Hembra Recria") << clase.toStdString();
    for (const auto& f : r) {
        if (f[0] == "111")
            EXPECT_EQ(f[1], clase);
        else if (f[0] == "105.0")
            EXPECT_EQ(f[1], "Hembra Crecimiento II");
        else if (f[0] == "101")
            EXPECT_EQ(f[1], "Hembra Lactante");
        else
            EXPECT_EQ(f[1], "Hembra Crecimiento I");   // weaned suckling: the label of class 3
    }
}

TEST_F(PorAnimalPrueba, UnasPocasFilasDeUnHatoGrande)
{
    // 200 more animals in the farm file, none of them in the work table: the few animals listed
    // are looked up from the work table's side.
    for (int i = 0; i < 200; ++i)
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, IDPadre, IDMadre) "
                             "VALUES (?, ?, -1, '2020-01-01 00:00:00', 120, 106)",
                             {2000 + i, QString("Relleno %1").arg(i)});
    conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (2000, 1, '2023-01-01 00:00:00')");
    tablaDeTrabajo({"106", "103", "105", "999"}, 3);
    gPersonalizado().Calcular("Personalizado");
    const std::vector<QStringList> cuatro = {{"106", "Cerda", "50% LD 50% DU", "100% DU", "-"},
                                             {"103", "Macho Crecimiento I", "-", "100% DU", "38% LD 62% YK"},
                                             {"105", "Hembra Crecimiento II", " 100% YK", "-", "-"},
                                             {"999", "  -", "-", "-", "-"}};
    const auto r = filas("Personalizado");
    ASSERT_EQ(r.size(), 12u);
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i], cuatro[i % 4]) << "fila " << i + 1;
}

TEST_F(PorAnimalPrueba, UnaCeldaYaCalculadaOUnaClaveQueNoEsNumeroNoSeTocan)
{
    tablaDeTrabajo({"106", "abc"}, 1);
    conexion()->ejecutar("INSERT INTO Personalizado VALUES ('106', 'Guardada', '-', 'x', 'Calculado')");
    gPersonalizado().Calcular("Personalizado");
    // A key that is no number reaches the rule as the row road has always met it.
    const auto r = filas("Personalizado");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], QStringList({"106", "Cerda", "50% LD 50% DU", "100% DU", "-"}));
    EXPECT_EQ(r[2], QStringList({"106", "Guardada", "-", "x", "-"}));
    EXPECT_EQ(r[1][0], "abc");
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(r[1][c], "Calculado");
}

TEST_F(PorAnimalPrueba, LaRazaDelSementalDeCadaFila)
{
    // The boar named in each row's "Toro" cell, the same boars on many rows: each row shows its
    // own boar's breed; a name no animal bears has none.
    conexion()->ejecutarScript("CREATE TABLE Personalizado (Animal TEXT, Toro TEXT, RazaSemental TEXT)");
    const QStringList toros = {"Verraco", "Reproductor", "Verraco", "Nadie"};
    for (int i = 0; i < 40; ++i)
        conexion()->ejecutar("INSERT INTO Personalizado VALUES ('106', ?, 'Calculado')", {toros[i % 4]});
    gPersonalizado().Calcular("Personalizado");
    const auto r = filas("Personalizado", "Toro, RazaSemental");
    ASSERT_EQ(r.size(), 40u);
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i][1], r[i][0] == "Verraco" ? "100DU" : "-") << "fila " << i + 1;
}

TEST_F(PorAnimalPrueba, ElCachePaginasVuelveASuTamano)
{
    conexion()->ejecutar("PRAGMA cache_size = -3000");
    conexion()->ejecutarScript("CREATE TABLE Fuente (Animal INTEGER, Categoria TEXT);"
                               "INSERT INTO Fuente VALUES (106, 'Calculado'), (107, 'Calculado');");
    gPersonalizado().GeneraTabla("Fuente");
    EXPECT_EQ(filas("Personalizado"), std::vector<QStringList>({{"106", "Cerda"}, {"107", "Nulípara"}}));
    EXPECT_EQ(conexion()->valorEscalar("PRAGMA cache_size").toLong(), -3000);
}
