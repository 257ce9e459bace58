// Deleting an animal on a farm where other animals share litters, cross-fosterings and parents
// with it: every row of the animal goes, each after its deletion record, nothing of the other
// animals is touched, a deletion that fails half-way leaves the file as it was, and the deleted
// animal's number never comes back with its history.
#include "FincaPrueba.h"
#include "FotoFinca.h"

#include "animals/CAnimal.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <map>
#include <set>

using dialogs::Guion;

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
    {"AteteCria", "GuidAteteCria", "IDAtete IN (SELECT IDAtete FROM Atetes WHERE 100 IN (IDAnimalEntrega, IDAnimalRecibe))"},
    {"Atetes", "GuidAtete", "IDAnimalEntrega = 100 OR IDAnimalRecibe = 100"},
    {"DesteteCamada", "GuidDesteteCamada", "IDAnimal = 100"},
    {"Destetes", "GuidDestete", "IDAnimal = 100"},
    {"MuerteCamada", "GuidMuerteCamada", "IDAnimal = 100"},
    {"CamadaCria", "GuidCamadaCria", "IDCamada IN (SELECT IDCamada FROM Camada WHERE IDAnimal = 100)"},
    {"RazaCamada", "GuidRazaCamada", "IDCamada IN (SELECT IDCamada FROM Camada WHERE IDAnimal = 100)"},
    {"Camada", "GuidCamada", "IDAnimal = 100"},
    {"Partos", "GuidParto", "IDAnimal = 100"},
    {"CaloresServicios", "GuidCalorServicio", "IDAnimal = 100"},
    {"Palpaciones", "GuidPalpacion", "IDAnimal = 100"},
    {"Abortos", "GuidAborto", "IDAnimal = 100"},
    {"Pesajes", "GuidPesaje", "IDAnimal = 100"},
    {"RazaAnimales", "GuidAnimalRaza", "IDAnimal = 100"},
    {"EntradaAnimales", "GuidAnimalEntrada", "IDAnimal = 100"},
    {"SalidaAnimales", "GuidAnimalSalida", "IDAnimal = 100"},
    {"AnimalValorizacion", "GuidAnimalValorizacion", "IDAnimal = 100"},
    {"Trazabilidad", "GuidTrazabilidad", "IDAnimal = 100"},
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
        c->ejecutar("INSERT INTO RazaCamada (IDCamada, IDRaza1, Num1, Den1) VALUES (1, 1, 1, 1), (3, 1, 1, 1)");
        for (int i = 0; i < 6; ++i)
            c->ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (?, ?, ?)", {1 + i / 3, 1 + i / 3, 301 + i});
        // Sow 100 as a piglet of sow 200's litter: that link is not hers to delete.
        c->ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (3, 1, 100), (3, 1, 999)");
        c->ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada) VALUES (100, 1), (200, 3)");
        c->ejecutar("INSERT INTO MuerteCamada (IDAnimal, IDCamada, NumeroLechonesMuertos) VALUES (100, 2, 1), (200, 3, 2)");
        c->ejecutar("INSERT INTO Atetes (IDAtete, IDAnimalEntrega, IDAnimalRecibe, NumeroLechones) VALUES (1, 100, 200, 2), "
                    "(2, 200, 100, 1), (3, 200, 500, 3)");
        c->ejecutar("INSERT INTO AteteCria (IDAtete, IDCria) VALUES (1, 301), (2, 999), (3, 998)");
        c->ejecutar("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (100, '2021-03-01 00:00:00'), (200, '2021-03-01 00:00:00')");
        c->ejecutar("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (100, 1, '2023-05-01 00:00:00'), "
                    "(200, 1, '2023-05-01 00:00:00')");
        c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (100, 0, NULL), (100, 1, '2024-01-10 00:00:00'), "
                    "(100, 2, '2024-06-10 00:00:00'), (200, 0, NULL), (200, 1, '2022-01-10 00:00:00')");
        c->ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha) VALUES (100, 400, '2023-09-01 00:00:00'), "
                    "(100, 400, '2024-02-20 00:00:00'), (200, 100, '2021-09-01 00:00:00')");
        c->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (100, '2024-03-20 00:00:00', 30), "
                    "(200, '2024-03-20 00:00:00', 0)");
        c->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (100, '2024-03-01 00:00:00', 180), "
                    "(100, '2024-04-01 00:00:00', 185), (200, '2024-03-01 00:00:00', 170)");
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (100, 1, 1, 1), (200, 1, 1, 1)");
        c->ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada) VALUES (100, '2023-01-01 00:00:00', 2), "
                    "(200, '2021-01-01 00:00:00', 1)");
        c->ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (100, '2024-07-01 00:00:00', 1)");
        c->ejecutar("INSERT INTO AnimalValorizacion (IDAnimal, Anio, Mes, Valor) VALUES (100, 2024, 1, 500), "
                    "(200, 2024, 1, 450)");
        c->ejecutar("INSERT INTO Trazabilidad (IDAnimal, NombreFinca, FechaEntrada) VALUES (100, 'La Granja', "
                    "'2023-01-01 00:00:00'), (200, 'La Granja', '2021-01-01 00:00:00')");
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

TEST_F(EliminarAnimalTest, BorraTodoLoSuyoConSusRegistrosYNadaDeOtros)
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

    EXPECT_TRUE(CAnimal::Predeterminado().EliminarAnimal(100));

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

    // What the deletion leaves: her offspring, her own piglet link and a service naming her.
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDMadre = 100"), 6) << "the piglets keep her as dam";
    EXPECT_EQ(cuenta("SELECT count(*) FROM CamadaCria WHERE IDCria = 100"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM CaloresServicios WHERE IDToro = 100"), 1) << "a service naming her as sire stays";
}

// Every table of the template that keys a row by an animal is reached: a table added to the
// template without its step in the deletion fails here.
TEST_F(EliminarAnimalTest, NingunaTablaGuardaFilasDelAnimalBorrado)
{
    const QStringList columnas = {"IDAnimal", "IDAnimalEntrega", "IDAnimalRecibe"};
    std::vector<std::pair<QString, QString>> conAnimal;
    for (const auto& t : conexion()->consultar("SELECT name FROM sqlite_master WHERE type = 'table'").filas) {
        const QString tabla = t[0].toString();
        // The error log names the animal a failure happened on; a supply exit keeps the stock
        // right after the animal it was used on is gone; the installations window's work table
        // holds the ids it listed last (lot ids on a fattening farm) and is rebuilt at every listing.
        if (tabla == "RegistroErrores" || tabla == "SalidasKardex" || tabla == "PastoreoVisual")
            continue;
        for (const auto& c : conexion()->consultar("PRAGMA table_info(" + tabla + ")").filas)
            if (columnas.contains(c[1].toString()))
                conAnimal.emplace_back(tabla, c[1].toString());
    }
    ASSERT_GE(conAnimal.size(), 17u);
    for (const auto& [tabla, columna] : conAnimal)
        conexion()->ejecutar(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (100)").arg(tabla, columna));

    CAnimal a;
    ASSERT_TRUE(a.EliminarAnimal(100));
    for (const auto& [tabla, columna] : conAnimal)
        EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = 100").arg(tabla, columna)), 0)
            << tabla.toStdString() << "." << columna.toStdString();
}

TEST_F(EliminarAnimalTest, UnNumeroSinFilasNoCambiaNada)
{
    const auto antes = fotoFinca(*conexion());
    CAnimal a;
    EXPECT_TRUE(a.EliminarAnimal(12345));
    EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "");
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

// On a farm worked by lots a weighing or breed under the number may be a lot's: it stays.
TEST_F(EliminarAnimalTest, EnModoLotesLosPesajesYRazasDelLoteQuedan)
{
    gModoFinca = 1;
    CAnimal a;
    EXPECT_TRUE(a.EliminarAnimal(100));
    gModoFinca = 0;
    EXPECT_EQ(cuenta("SELECT count(*) FROM Animales WHERE IDAnimal = 100"), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Pesajes WHERE IDAnimal = 100"), 2);
    EXPECT_EQ(cuenta("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = 100"), 1);
}

// A step that fails after others were done: whatever the user answers, the file is as it was
// and the deletion says it was not done.
TEST_F(EliminarAnimalTest, UnBorradoQueFallaDejaLaFincaComoEstaba)
{
    struct Caso {
        const char* nombre;
        const char* sabotaje;  // makes a late step fail
        int respuesta;
    };
    const Caso casos[] = {
        {"last table refuses, leave", "CREATE TRIGGER no_borrar BEFORE DELETE ON Trazabilidad BEGIN "
                                      "SELECT RAISE(ABORT, 'no'); END",
         dialogs::vbAbort},
        {"last table refuses, ignore", "CREATE TRIGGER no_borrar BEFORE DELETE ON Trazabilidad BEGIN "
                                       "SELECT RAISE(ABORT, 'no'); END",
         dialogs::vbIgnore},
        {"a table is missing, leave", "DROP TABLE CaloresServicios", dialogs::vbAbort},
        {"deletion records refused, ignore", "CREATE TRIGGER no_registrar BEFORE INSERT ON RegistroEliminado "
                                             "WHEN NEW.NombreTabla = 'Pesajes' BEGIN SELECT RAISE(ABORT, 'no'); END",
         dialogs::vbIgnore},
    };
    for (const Caso& c : casos) {
        ConexionFinca::cerrar();
        SetUp(); // a fresh farm for each case
        conexion()->ejecutar(c.sabotaje);
        const auto antes = fotoFinca(*conexion());
        Guion::limpiar();
        Guion::responder(c.respuesta);
        CAnimal a;
        EXPECT_FALSE(a.EliminarAnimal(100)) << c.nombre;
        EXPECT_EQ(Guion::preguntas().size(), 1u) << c.nombre << ": one question, then nothing more is asked";
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << c.nombre;
        EXPECT_EQ(cuenta("SELECT count(*) FROM RegistroErrores"), 1) << c.nombre << ": the failure stays in the log";
        EXPECT_EQ(conexion()->accionesAbiertas(), 0);
    }
}

// The newest animal is deleted and a new one created: the new one gets a number never given
// before and nothing of the old one, even after the farm file is closed and opened again.
TEST_F(EliminarAnimalTest, UnAnimalNuevoNoHeredaNadaDelBorrado)
{
    conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1)");
    CAnimal vieja;
    vieja.NombreAnimal = "Vieja";
    vieja.Sexo = true;
    vieja.idMotivoIngreso = 2;
    ASSERT_TRUE(vieja.GrabarAnimal());
    const int numero = static_cast<int>(vieja.IDAnimal);
    ASSERT_EQ(numero, 1400) << "largest number (400) plus 1000";
    conexion()->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (?, '2024-03-01 00:00:00', 90)", {numero});
    conexion()->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, '2024-03-20 00:00:00', 30)",
                         {numero});
    conexion()->ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida) VALUES (?, '2024-07-01 00:00:00', 1)",
                         {numero});

    ASSERT_TRUE(CAnimal::Predeterminado().EliminarAnimal(numero));
    const QString ruta = rutaFinca();
    ConexionFinca::cerrar();
    abrirFinca(ruta);

    CAnimal nueva;
    nueva.NombreAnimal = "Nueva";
    nueva.Sexo = true;
    ASSERT_TRUE(nueva.GrabarAnimal());
    EXPECT_EQ(nueva.IDAnimal, numero + 1000) << "the deleted animal's number is not given again";
    for (const char* tabla : {"Animales", "Identificacion", "Pastoreo", "Partos", "EntradaAnimales", "SalidaAnimales",
                              "Pesajes", "Palpaciones", "RazaAnimales"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE IDAnimal = %2").arg(tabla).arg(numero)), 0) << tabla;
    EXPECT_TRUE(nueva.BuscarUltimoPesaje().join("").isEmpty());
    EXPECT_TRUE(nueva.BuscarUltimaPalpacion().join("").isEmpty());
}

} // namespace

namespace {

// A farm file whose animal table does not keep its largest number (one made before it did):
// the deletion keeps it, and the number is not given again either.
TEST_F(EliminarAnimalTest, EnUnaFincaAnteriorTampocoSeRepiteElNumero)
{
    auto c = conexion();
    c->ejecutar("CREATE TABLE AnimalesViejos (IDAnimal INTEGER PRIMARY KEY, Nombre VARCHAR(50) COLLATE NOCASE, "
                "Sexo BOOLEAN DEFAULT 0, GuidAnimal VARCHAR(38))");
    c->ejecutar("INSERT INTO AnimalesViejos (IDAnimal, Nombre, Sexo, GuidAnimal) SELECT IDAnimal, Nombre, Sexo, GuidAnimal "
                "FROM Animales");
    c->ejecutar("DROP TABLE Animales");
    c->ejecutar("ALTER TABLE AnimalesViejos RENAME TO Animales");
    c->ejecutar("DELETE FROM sqlite_sequence WHERE name = 'Animales'");
    ASSERT_TRUE(CAnimal::Predeterminado().EliminarAnimal(400));
    CAnimal nuevo;
    nuevo.NombreAnimal = "Nuevo";
    EXPECT_EQ(nuevo.BuscarConsecutivoAnimal(), 1400) << "not 1306, the largest left plus 1000";
}

} // namespace
