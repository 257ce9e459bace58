// Both data-access implementations on a real farm file.
#include "FincaPrueba.h"

#include "data/CDatabaseADODB.h"
#include "data/CDatabaseDAO.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

using dialogs::Guion;

namespace {

class IDataBaseTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva("clave");
        conexion()->ejecutarScript(
            "CREATE TABLE Prueba (IDPrueba INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, Nombre VARCHAR(50) UNIQUE, Fecha DATETIME);"
            "INSERT INTO Prueba (IDAnimal, Nombre) VALUES (1, 'a'), (2, 'b'), (3, 'c');");
    }
    int errores() { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong()); }
};

TEST_F(IDataBaseTest, FactoriaEligePorTipoDeConexion)
{
    std::shared_ptr<db::Conexion> recibida;
    auto ado = basFactories::ObtenerBaseDatos(0, &recibida);
    EXPECT_EQ(ado->ObtenerTipoConexion(), 0);
    EXPECT_EQ(recibida, gConexionADO->conexion());
    for (int tipo : {1, 2, -5}) {
        auto dao = basFactories::ObtenerBaseDatos(tipo);
        EXPECT_EQ(dao->ObtenerTipoConexion(), 1) << tipo;
        EXPECT_EQ(dao->Database(), gBaseDatos->conexion());
    }
}

TEST_F(IDataBaseTest, RecorridoYCamposEnAmbosLados)
{
    for (int tipo : {0, 1}) {
        auto base = basFactories::ObtenerBaseDatos(tipo);
        base->OpenRecordset("SELECT IDAnimal, Nombre FROM Prueba WHERE IDAnimal >= ? ORDER BY IDAnimal", {1});
        EXPECT_TRUE(base->FieldExists("idanimal"));
        EXPECT_FALSE(base->FieldExists("Otro"));
        EXPECT_EQ(base->FieldsCount(), 2);
        EXPECT_EQ(base->RecordCount(), 3);
        QStringList nombres;
        while (!base->Eof()) {
            nombres << base->valor("Nombre").toString();
            base->MoveNext();
        }
        EXPECT_EQ(nombres, QStringList({"a", "b", "c"}));
        base->CloseRecordset();
        base->CloseRecordset(); // a second close is silent
        EXPECT_FALSE(base->FieldExists("IDAnimal"));
    }
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(IDataBaseTest, RecordCountDAODejaLaPrimeraFilaYVacioNoSeMueve)
{
    CDatabaseDAO dao;
    dao.OpenRecordset("SELECT Nombre FROM Prueba ORDER BY Nombre");
    EXPECT_EQ(dao.RecordCount(), 3);
    EXPECT_EQ(dao.valor("Nombre").toString(), "a");
    dao.OpenRecordset("SELECT Nombre FROM Prueba WHERE 0");
    EXPECT_EQ(dao.RecordCount(), 0);
    EXPECT_TRUE(dao.Eof());
}

TEST_F(IDataBaseTest, MoveFirstEnVacio)
{
    CDatabaseADODB ado;
    ado.OpenRecordset("SELECT Nombre FROM Prueba WHERE 0");
    EXPECT_NO_THROW(ado.MoveFirst());
    CDatabaseDAO dao;
    dao.OpenRecordset("SELECT Nombre FROM Prueba WHERE 0");
    try {
        dao.MoveFirst();
        ADD_FAILURE() << "DAO MoveFirst on an empty set must fail";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::RegistroActualNoExiste);
    }
}

TEST_F(IDataBaseTest, CampoInexistente)
{
    CDatabaseADODB ado;
    ado.OpenRecordset("SELECT Nombre FROM Prueba");
    EXPECT_FALSE(ado.Fields("NoExiste").has_value());
    EXPECT_TRUE(Guion::preguntas().empty());

    CDatabaseDAO dao;
    dao.OpenRecordset("SELECT Nombre FROM Prueba");
    Guion::responder(dialogs::vbIgnore);
    EXPECT_FALSE(dao.Fields("NoExiste").has_value());
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(errores(), 1);
    EXPECT_EQ(conexion()->valorEscalar("SELECT Procedimiento || '|' || Objeto FROM RegistroErrores").toString(),
              "IDataBase_Fields|CDatabaseDAO");
}

TEST_F(IDataBaseTest, ExecuteDAOSilenciosoConNumeroDeError)
{
    CDatabaseDAO dao;
    EXPECT_TRUE(dao.Execute("INSERT INTO Prueba (IDAnimal, Nombre) VALUES (?, ?)", {9, "a"})); // duplicate skipped
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Prueba").toLong(), 3);
    EXPECT_FALSE(dao.Execute("UPDATE Prueba SET Nombr = ?", {"x"}));
    EXPECT_EQ(dao.ErrorNumber(), NumError::PocosParametros);
    EXPECT_FALSE(dao.Execute("DELETE FROM NoExiste"));
    EXPECT_EQ(dao.ErrorNumber(), NumError::PocosParametros) << "3078 leaves the number as it was";
    EXPECT_TRUE(dao.Execute("DROP TABLE NoExiste"));
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(errores(), 0);
}

TEST_F(IDataBaseTest, ExecuteADOReportaReintentaYTablaAusenteCuentaHecha)
{
    CDatabaseADODB ado;
    EXPECT_TRUE(ado.Execute("DELETE FROM NoExiste"));
    EXPECT_TRUE(Guion::preguntas().empty());

    Guion::responder(dialogs::vbIgnore);
    EXPECT_FALSE(ado.Execute("INSERT INTO Prueba (Nombre) VALUES (?)", {"a"}));
    EXPECT_EQ(errores(), 1);

    // The user removes the cause, then presses Retry: the repeated statement succeeds.
    conexion()->ejecutar("CREATE TRIGGER Bloqueo BEFORE INSERT ON Prueba WHEN NEW.Nombre = 'z' "
                         "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    Guion::alPreguntar([this](const dialogs::Pregunta&) { conexion()->ejecutar("DROP TRIGGER Bloqueo"); });
    Guion::responder(dialogs::vbRetry);
    EXPECT_TRUE(ado.Execute("INSERT INTO Prueba (Nombre) VALUES (?)", {"z"}));
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Prueba WHERE Nombre = 'z'").toLong(), 1);
}

TEST_F(IDataBaseTest, RecordsetADOActualizableEscribePorClave)
{
    CDatabaseADODB ado;
    ado.OpenRecordset("SELECT IDPrueba, Nombre, Fecha FROM Prueba ORDER BY IDPrueba");
    auto rs = ado.rs();
    rs->MoveNext();
    rs->asignar("Nombre", "O'Brien; --");
    rs->Update();
    rs->AddNew();
    rs->asignar("Nombre", "nuevo");
    rs->asignar("Fecha", QDate(2025, 1, 31));
    rs->Update();
    EXPECT_GT(rs->valor("IDPrueba").toLong(), 3);
    rs->MoveFirst();
    rs->Delete();
    EXPECT_EQ(conexion()->valorEscalar("SELECT group_concat(Nombre, '|') FROM (SELECT Nombre FROM Prueba ORDER BY IDPrueba)").toString(),
              "O'Brien; --|c|nuevo");
    EXPECT_EQ(conexion()->valorEscalar("SELECT Fecha FROM Prueba WHERE Nombre = 'nuevo'").toString(), "2025-01-31 00:00:00");
    rs->Requery();
    EXPECT_EQ(rs->RecordCount(), 3);

    CDatabaseDAO dao;
    dao.OpenRecordset("SELECT Nombre FROM Prueba");
    EXPECT_THROW(dao.rs()->asignar("Nombre", "x"), ErrorEjecucion);
}

TEST_F(IDataBaseTest, DAORecuperaLaConexionTrasReabrirLaFinca)
{
    CDatabaseDAO dao;
    const QString ruta = rutaFinca();
    ConexionFinca::cerrar();
    abrirFinca(ruta);
    dao.OpenRecordset("SELECT count(*) AS n FROM Prueba");
    EXPECT_EQ(dao.valor("n").toLong(), 3);
    EXPECT_TRUE(dao.Execute("DELETE FROM Prueba WHERE IDAnimal = ?", {1}));
}

} // namespace

// A field read right after an opening that failed and was passed over is a handled failure of
// the reading step (91), never a read of nothing: on both sides.
TEST_F(IDataBaseTest, CampoDeUnaAperturaFallidaEsUnFalloManejado)
{
    abrirFincaNueva();
    for (int tipo : {0, 1}) {
        auto bd = basFactories::ObtenerBaseDatos(tipo);
        dialogs::Guion::responder(dialogs::vbIgnore);
        bd->OpenRecordset("SELECT count(*) FROM TablaQueNoExiste");
        dialogs::Guion::limpiar();
        EXPECT_FALSE(bd->Fields(0).has_value()) << tipo;
        try {
            (void)bd->Fields(0)->Value();
            ADD_FAILURE() << "a field of no result set was read, side " << tipo;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), NumError::ObjetoNoEstablecido) << tipo;
        }
    }
}
