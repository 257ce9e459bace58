// Saving an animal when a write fails: the save is one user action (a leave anywhere in it
// leaves the file as it was), a refused write is never reported as a stored animal, the family
// lookup cannot wipe the animal being saved, and the score is stored as a number.
#include "FincaPrueba.h"
#include "FotoFinca.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <sqlite3.h>

using dialogs::Guion;

namespace {

class GrabarAnimalFallasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (1, 'Granja', 1)");
        conexion()->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD')");
        gSQLRazaPendiente.limpiar();
        gMicrochipModificado = false;
    }
    void TearDown() override
    {
        gSQLRazaPendiente.limpiar();
        FincaPrueba::TearDown();
    }
    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }

    // A new female with every row a save writes: entry, identification, stay, parity 0, breed.
    static void hembra(CAnimal& a)
    {
        a.NombreAnimal = "Luna";
        a.NombreFamiliar = "OR-1";
        a.Sexo = true;
        a.idMotivoIngreso = 2;
        a.setFechaNacimiento(Fecha::crear(2023, 5, 1));
        a.IDRaza[0] = 1;
        a.Num[0] = 1;
        a.Den[0] = 1;
    }
};

// Each write of the save fails in turn, late in the save; the user leaves: nothing of the
// animal is left in the file.
TEST_F(GrabarAnimalFallasTest, UnaGrabacionAbandonadaDejaLaFincaComoEstaba)
{
    struct Caso {
        const char* nombre;
        const char* sabotaje;
        const char* pendiente; // a breed write left pending by the breed dialog, or none
    };
    const Caso casos[] = {
        {"parity 0", "CREATE TRIGGER sabotaje BEFORE INSERT ON Partos BEGIN SELECT RAISE(ABORT, 'no'); END", nullptr},
        {"breed", "CREATE TRIGGER sabotaje BEFORE INSERT ON RazaAnimales BEGIN SELECT RAISE(ABORT, 'no'); END", nullptr},
        {"first stay", "DROP TABLE Pastoreo", nullptr},
        {"pending breed statement", "CREATE TRIGGER sabotaje BEFORE UPDATE OF Comentarios ON Animales "
                                    "WHEN NEW.Comentarios = 'pendiente' BEGIN SELECT RAISE(ABORT, 'no'); END",
         "UPDATE Animales SET Comentarios = 'pendiente' WHERE IDAnimal = ?"},
    };
    for (const Caso& c : casos) {
        ConexionFinca::cerrar();
        SetUp(); // a fresh farm for each case
        conexion()->ejecutar(c.sabotaje);
        if (c.pendiente) {
            gSQLRazaPendiente.sql = c.pendiente;
            gSQLRazaPendiente.valores = {1};
        }
        const auto antes = fotoFinca(*conexion());
        Guion::responder(dialogs::vbAbort);
        CAnimal a;
        hembra(a);
        EXPECT_FALSE(a.GrabarAnimal()) << c.nombre;
        EXPECT_EQ(Guion::preguntas().size(), 1u) << c.nombre << ": one question, then nothing more is asked";
        EXPECT_EQ(diferencias(antes, fotoFinca(*conexion())), "") << c.nombre;
        EXPECT_EQ(uno("SELECT count(*) FROM RegistroErrores").toLong(), 1) << c.nombre << ": the failure stays in the log";
        EXPECT_EQ(gSQLRazaPendiente.sql, QString::fromLatin1(c.pendiente)) << c.nombre << ": still pending after the undo";
    }
}

// A refused parity-0 row or breed composition that the user passes over: the save goes on, but
// says that the animal was not stored as asked.
TEST_F(GrabarAnimalFallasTest, UnaEscrituraRechazadaNoEsUnaGrabacionExitosa)
{
    for (const char* tabla : {"Partos", "RazaAnimales"}) {
        ConexionFinca::cerrar();
        SetUp();
        conexion()->ejecutar(QStringLiteral("CREATE TRIGGER sabotaje BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                                 .arg(tabla));
        Guion::responder(dialogs::vbIgnore);
        CAnimal a;
        hembra(a);
        EXPECT_FALSE(a.GrabarAnimal()) << tabla;
        EXPECT_EQ(Guion::preguntas().size(), 1u) << tabla;
        EXPECT_EQ(uno(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toLong(), 0) << tabla;
        EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE Nombre = 'Luna'").toLong(), 1) << tabla << ": the rest is kept";
    }
}

// The family is looked up on another object: when that lookup finds its data access no longer
// valid and starts its object afresh, the animal being saved keeps its values.
std::shared_ptr<db::BaseDatosDAO> gDaoCerrada;
std::shared_ptr<db::BaseDatosDAO> gDaoBuena;

void invalidarDao(sqlite3_context* contexto, int, sqlite3_value**)
{
    gBaseDatos = gDaoCerrada;
    sqlite3_result_null(contexto);
}

TEST_F(GrabarAnimalFallasTest, LaFamiliaSeBuscaEnOtroObjeto)
{
    // A DAO object whose connection is closed: every use of it fails with 3420.
    auto cerrada = db::Conexion::abrir(carpeta() + "/Otra.fin", QString(), {true, false});
    cerrada->cerrar();
    gDaoCerrada = std::make_shared<db::BaseDatosDAO>(cerrada);
    gDaoBuena = gBaseDatos;
    // The save's own update (which writes the colour) makes the DAO side invalid, right before
    // the family is looked up.
    ASSERT_EQ(sqlite3_create_function(conexion()->handle(), "invalidar_dao", 0, SQLITE_UTF8, nullptr, invalidarDao, nullptr,
                                      nullptr),
              SQLITE_OK);
    conexion()->ejecutar("CREATE TEMP TRIGGER invalidar AFTER UPDATE OF Color ON Animales BEGIN "
                         "SELECT invalidar_dao(); END");

    Guion::responder(dialogs::vbAbort);
    CAnimal a;
    hembra(a);
    a.Color = "Negro";
    EXPECT_FALSE(a.GrabarAnimal());
    gBaseDatos = gDaoBuena;
    EXPECT_EQ(a.NombreAnimal, "Luna");
    EXPECT_EQ(a.IDAnimal, 1);
    EXPECT_EQ(a.NombreFamiliar, "OR-1");
    EXPECT_EQ(a.Color, "Negro");
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales").toLong(), 0) << "the save was left: nothing of it stays";
}

// Both writers store the score as a number; an empty score is 0 and a text that is no number
// is never stored.
TEST_F(GrabarAnimalFallasTest, ElPuntajeSeGuardaComoNumero)
{
    struct Caso {
        const char* puntaje;
        bool pajilla;
        const char* guardado; // typeof and value; nullptr when the save must fail
    };
    const Caso casos[] = {
        {"7.5", false, "real|7.5"}, {"", false, "real|0.0"}, {" 12 ", false, "real|12.0"},
        {"8", true, "real|8.0"},    {"", true, "real|0.0"},  {"siete", false, nullptr},
        {"siete", true, nullptr},
    };
    int n = 0;
    for (const Caso& c : casos) {
        CAnimal a;
        a.NombreAnimal = QStringLiteral("Animal %1").arg(++n);
        a.Puntaje = c.puntaje;
        a.EsPajilla = c.pajilla;
        a.setFechaNacimiento(Fecha::crear(2020, 3, 5));
        a.setFechaIngresoSistema(Fecha::crear(2021, 1, 2));
        const bool guardado = c.pajilla ? a.GrabarPajilla() : a.GrabarAnimal();
        const QString fila =
            uno("SELECT typeof(Puntaje) || '|' || Puntaje FROM Animales WHERE Nombre = ?", {a.NombreAnimal}).toString();
        if (c.guardado) {
            EXPECT_TRUE(guardado) << c.puntaje << c.pajilla;
            EXPECT_EQ(fila, c.guardado) << c.puntaje << c.pajilla;
        } else {
            EXPECT_FALSE(guardado) << c.puntaje << c.pajilla;
            EXPECT_FALSE(fila.startsWith("text")) << c.puntaje << c.pajilla;
        }
    }
}

} // namespace
