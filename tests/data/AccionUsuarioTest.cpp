// One user action, one transaction: what a scope writes lands whole or not at all, with the
// step helper's answers (leave, retry, ignore) inside it and the error log kept either way.
#include "FincaPrueba.h"

#include "data/AccionUsuario.h"
#include "data/CDatabaseADODB.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <sqlite3.h>

using dialogs::Guion;

namespace {

class AccionUsuarioTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("CREATE TABLE Prueba (Id INTEGER PRIMARY KEY, Valor TEXT NOT NULL UNIQUE CHECK (Valor <> 'malo'))");
    }
    void insertar(const QString& valor) { conexion()->ejecutar("INSERT INTO Prueba (Valor) VALUES (?)", {valor}); }
    QStringList valores()
    {
        QStringList r;
        for (const auto& fila : conexion()->consultar("SELECT Valor FROM Prueba ORDER BY Id").filas)
            r << fila[0].toString();
        return r;
    }
    int filasRegistro() { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong()); }

    QString m_valorPaso2 = "malo";
    // A procedure of three steps whose second step inserts a value the table refuses.
    bool procedimiento()
    {
        AccionUsuario accion;
        Trampa t("Guardar", "Prueba");
        if (!t.paso(1, [&] { insertar("uno"); }))
            return false;
        if (!t.paso(2, [&] { insertar(m_valorPaso2); }))
            return false;
        if (!t.paso(3, [&] { insertar("tres"); }))
            return false;
        return accion.confirmar(t, 4);
    }
};

TEST_F(AccionUsuarioTest, ConfirmadaGuardaTodoYSinConfirmarNoGuardaNada)
{
    {
        AccionUsuario accion;
        insertar("a");
        insertar("b");
        accion.confirmar();
        EXPECT_TRUE(accion.confirmada());
    }
    {
        AccionUsuario accion;
        insertar("c");
    }
    try {
        AccionUsuario accion;
        insertar("d");
        insertar("a"); // refused: the whole action goes
        accion.confirmar();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::ValorDuplicado);
    }
    EXPECT_EQ(valores(), QStringList({"a", "b"}));
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
}

TEST_F(AccionUsuarioTest, RespuestasDelManejadorDentroDeLaAccion)
{
    struct Caso {
        int respuesta;
        bool devuelve;
        QStringList quedan;
    };
    const Caso casos[] = {
        {dialogs::vbAbort, false, {}},              // leave: step 1 undone
        {dialogs::vbIgnore, true, {"uno", "tres"}}, // ignore: step 2 skipped, the rest kept
    };
    for (const Caso& c : casos) {
        conexion()->ejecutar("DELETE FROM Prueba");
        conexion()->ejecutar("DELETE FROM RegistroErrores");
        Guion::limpiar();
        Guion::responder(c.respuesta);
        EXPECT_EQ(procedimiento(), c.devuelve) << c.respuesta;
        EXPECT_EQ(valores(), c.quedan) << c.respuesta;
        // The failure's log row survives even when its action was undone.
        EXPECT_EQ(filasRegistro(), 1) << c.respuesta;
    }
}

TEST_F(AccionUsuarioTest, ReintentarRepiteElPasoFallido)
{
    Guion::responder(dialogs::vbRetry);
    // The user mends the value before pressing Retry.
    Guion::alPreguntar([&](const dialogs::Pregunta&) { m_valorPaso2 = "dos"; });
    EXPECT_TRUE(procedimiento());
    Guion::alPreguntar({});
    EXPECT_EQ(valores(), QStringList({"uno", "dos", "tres"}));
}

// A leave answered in a procedure that the action's procedure calls, or inside the ADO data
// access (which reports and goes on by itself), gives the whole action up: the outer procedure
// runs no further step, nothing more is asked, and nothing is kept.
TEST_F(AccionUsuarioTest, UnaSalidaDentroDeOtroProcedimientoDeshaceTodaLaAccion)
{
    for (const bool desdeAdo : {false, true}) {
        conexion()->ejecutar("DELETE FROM Prueba");
        Guion::limpiar();
        Guion::responder(dialogs::vbAbort);
        bool pasoTres = false;
        auto interior = [&] {
            if (desdeAdo) {
                CDatabaseADODB ado;
                ado.Execute("INSERT INTO Prueba (Valor) VALUES ('malo')");
                return;
            }
            Trampa t("Interior", "Prueba");
            t.paso(1, [&] { insertar("malo"); });
        };
        bool resultado = true;
        {
            AccionUsuario accion;
            Trampa t("Exterior", "Prueba");
            resultado = t.paso(1, [&] { insertar("uno"); }) && t.paso(2, interior) && t.paso(3, [&] {
                pasoTres = true;
                insertar("tres");
            }) && accion.confirmar(t, 4);
            EXPECT_TRUE(AccionUsuario::abandonada());
        }
        EXPECT_FALSE(AccionUsuario::abandonada()) << "the next action starts afresh";
        EXPECT_FALSE(resultado) << desdeAdo;
        EXPECT_FALSE(pasoTres) << desdeAdo;
        EXPECT_TRUE(valores().isEmpty()) << desdeAdo;
        EXPECT_EQ(Guion::preguntas().size(), 1u) << desdeAdo;
    }
}

TEST_F(AccionUsuarioTest, AccionesAnidadas)
{
    AccionUsuario exterior;
    insertar("exterior");
    {
        AccionUsuario interior;
        insertar("deshecha");
    }
    {
        AccionUsuario interior;
        insertar("guardada");
        interior.confirmar();
    }
    EXPECT_EQ(conexion()->accionesAbiertas(), 1);
    exterior.confirmar();
    EXPECT_EQ(valores(), QStringList({"exterior", "guardada"}));

    // An inner action confirmed inside an outer one that is undone is undone with it.
    {
        AccionUsuario otra;
        AccionUsuario interior;
        insertar("perdida");
        interior.confirmar();
    }
    EXPECT_EQ(valores(), QStringList({"exterior", "guardada"}));
}

TEST_F(AccionUsuarioTest, TransaccionPerdidaNoSeEscribeFueraDeLaAccion)
{
    AccionUsuario accion;
    insertar("antes");
    // The engine gives the transaction up (as on a full disk): nothing that follows may be
    // written on its own, and confirming says so.
    sqlite3_exec(conexion()->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    try {
        insertar("despues");
        FAIL() << "una sentencia de una acción perdida se ejecutó";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::AccionPerdida);
    }
    EXPECT_THROW(accion.confirmar(), ErrorEjecucion);
    EXPECT_FALSE(accion.confirmada());
    EXPECT_EQ(conexion()->accionesAbiertas(), 0);
    EXPECT_TRUE(valores().isEmpty());
}

TEST_F(AccionUsuarioTest, CerrarLaFincaDeshaceLaAccionAbierta)
{
    {
        AccionUsuario accion;
        insertar("sin confirmar");
        ConexionFinca::cerrar();
    }
    abrirFinca(rutaFinca());
    EXPECT_TRUE(valores().isEmpty());
}

} // namespace
