// Deleting an animal with its dependent records on a farm where other animals share litters,
// cross-fosterings and parents with it: every row of the animal goes, each after its deletion
// record, and nothing of the other animals is touched.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"

#include <map>
#include <set>

namespace {

struct Tabla {
    const char* nombre;
    const char* guid;
    const char* deLaCerda;  // rows that belong to sow 100
};

// The tables the deletion reaches, with the rows of the sow that must go.
const Tabla Tablas[] = {
    {"Animales", "GuidAnimal", "IDAnimal = 100"},
    {"Identificacion", "GuidIdentificacion", "IDAnimal = 100"},
    {"Pastoreo", "GuidPastoreo", "IDAnimal = 100"},
    {"Atetes", "GuidAtete", "IDAnimalEntrega = 100 OR IDAnimalRecibe = 100"},
    {"DesteteCamada", "GuidDesteteCamada", "IDAnimal = 100"},
    {"MuerteCamada", "GuidMuerteCamada", "IDAnimal = 100"},
    {"CamadaCria", "GuidCamadaCria", "IDCamada IN (SELECT IDCamada FROM Camada WHERE IDAnimal = 100)"},
    {"Camada", "GuidCamada", "IDAnimal = 100"},
    {"Partos", "GuidParto", "IDAnimal = 100"},
    {"CaloresServicios", "GuidCalorServicio", "IDAnimal = 100"},
};

class EliminarAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        auto c = conexion();
        // Sow 100 (to delete), sow 200 (her neighbour), boar 400, piglets 301-306 of sow 100.
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (100, 'Cerda A', -1), (200, 'Cerda B', -1), "
                    "(400, 'Verraco', 0)");
        for (int i = 301; i <= 306; ++i)
            c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDMadre, IDPadre) VALUES (?, ?, 100, 400)",
                        {i, "Cria " + QString::number(i)});
        // Sow 100 herself came from a litter of sow 200.
        c->ejecutar("UPDATE Animales SET IDMadre = 200 WHERE IDAnimal = 100");
        c->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (100, 'Cerda A'), (200, 'Cerda B')");
        c->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, 100, '2024-01-01 00:00:00'), "
                    "(2, 100, '2024-02-01 00:00:00'), (1, 200, '2024-01-01 00:00:00')");
        c->ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada) VALUES "
                    "(1, 100, 1, '2024-01-10 00:00:00'), (2, 100, 2, '2024-06-10 00:00:00'), "
                    "(3, 200, 1, '2022-01-10 00:00:00')");
        for (int i = 0; i < 6; ++i)
            c->ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, ?, ?)", {1 + i / 3, 1 + i / 3, 301 + i});
        // Sow 100 as a piglet of sow 200's litter: that link is not hers to delete.
        c->ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (3, 1, 100), (3, 1, 999)");
        c->ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada) VALUES (100, 1), (200, 3)");
        c->ejecutar("INSERT INTO MuerteCamada (IDAnimal, IDCamada, NumeroLechonesMuertos) VALUES (100, 2, 1), (200, 3, 2)");
        c->ejecutar("INSERT INTO Atetes (IDAnimalEntrega, IDAnimalRecibe, NumeroLechones) VALUES (100, 200, 2), "
                    "(200, 100, 1), (200, 500, 3)");
        c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (100, 0, NULL), (100, 1, '2024-01-10 00:00:00'), "
                    "(100, 2, '2024-06-10 00:00:00'), (200, 0, NULL), (200, 1, '2022-01-10 00:00:00')");
        c->ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha) VALUES (100, 400, '2023-09-01 00:00:00'), "
                    "(100, 400, '2024-02-20 00:00:00'), (200, 100, '2021-09-01 00:00:00')");
        c->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (100, '2024-03-20 00:00:00', 30)");
        c->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (100, '2024-03-01 00:00:00', 180)");
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (100, 1, 1, 1)");
    }

    std::set<QString> guids(const QString& tabla, const QString& columna, const QString& condicion)
    {
        std::set<QString> r;
        for (const auto& f : conexion()->consultar("SELECT " + columna + " FROM " + tabla + " WHERE " + condicion).filas)
            r.insert(f[0].toString());
        return r;
    }
    long long cuenta(const QString& sql) { return conexion()->valorEscalar(sql).toLong(); }
};

TEST_F(EliminarAnimalTest, BorraLoSuyoConSusRegistrosYNadaDeOtros)
{
    // Each deleted row must find its deletion record already written.
    for (const Tabla& t : Tablas)
        conexion()->ejecutar(QStringLiteral("CREATE TRIGGER antes_%1 BEFORE DELETE ON %1 WHEN NOT EXISTS "
                                            "(SELECT 1 FROM RegistroEliminado WHERE NombreTabla = '%1' AND GuidRegistro = OLD.%2) "
                                            "BEGIN SELECT RAISE(ABORT, 'borrado sin registro'); END")
                                 .arg(t.nombre, t.guid));
    std::map<QString, std::set<QString>> suyos;
    std::map<QString, long long> ajenos;
    for (const Tabla& t : Tablas) {
        suyos[t.nombre] = guids(t.nombre, t.guid, t.deLaCerda);
        ajenos[t.nombre] = cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE NOT (%2)").arg(t.nombre, t.deLaCerda));
        ASSERT_FALSE(suyos[t.nombre].empty()) << t.nombre;
    }

    CAnimal::Predeterminado().EliminarAnimal(100);

    size_t total = 0;
    for (const Tabla& t : Tablas) {
        EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(t.nombre, t.deLaCerda)), 0) << t.nombre;
        EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM %1").arg(t.nombre)), ajenos[t.nombre])
            << t.nombre << ": rows of other animals must stay";
        EXPECT_EQ(guids("RegistroEliminado", "GuidRegistro", QStringLiteral("NombreTabla = '%1'").arg(t.nombre)), suyos[t.nombre])
            << t.nombre;
        total += suyos[t.nombre].size();
    }
    EXPECT_EQ(suyos["CamadaCria"].size(), 6u);
    EXPECT_EQ(suyos["Partos"].size(), 3u) << "the parity-0 row goes too";
    EXPECT_EQ(suyos["Atetes"].size(), 2u) << "fosterings given and received";
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), static_cast<long long>(total));
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado WHERE FechaModificacion IS NULL"), 0);

    // What the deletion leaves: her other records, her offspring and her own piglet link.
    EXPECT_EQ(cuenta("SELECT count(*) FROM Palpaciones WHERE IDAnimal = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 6) << "the piglets keep her as dam";
    EXPECT_EQ(cuenta("SELECT count(*) FROM CamadaCria WHERE IDCria = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE IDToro = 100"), 1) << "a service naming her as sire stays";
}

TEST_F(EliminarAnimalTest, UnNumeroSinFilasNoCambiaNada)
{
    const long long animales = cuenta("SELECT count(*) FROM Animales");
    CAnimal a;
    a.EliminarAnimal(12345);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales"), animales);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroEliminado"), 0);
}

TEST_F(EliminarAnimalTest, MachoConIdentificacionYEstancias)
{
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (400, 'Verraco')");
    conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (3, 400, '2023-01-01 00:00:00')");
    CAnimal a;
    a.EliminarAnimal(400);
    const auto filas = conexion()->consultar("SELECT NombreTabla, count(*) FROM RegistroEliminado GROUP BY NombreTabla "
                                             "ORDER BY NombreTabla").filas;
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][0].toString() + filas[0][1].toString(), "Animales1");
    EXPECT_EQ(filas[1][0].toString() + filas[1][1].toString(), "Identificacion1");
    EXPECT_EQ(filas[2][0].toString() + filas[2][1].toString(), "Pastoreo1");
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE IDToro = 400"), 2) << "the sows' services stay";
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDPadre = 400"), 6);
}

} // namespace
