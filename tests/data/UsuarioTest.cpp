// Program users, the internal login for supplies movements and the window that defines a
// user's password.
#include "AjustesPrueba.h"

#include "data/CLoginInterno.h"
#include "data/CParametrosVarios.h"
#include "data/CUsuario.h"
#include "data/VentanaModal.h"
#include "data/basFrmPrincipal.h"
#include "data/basLoginInterno.h"
#include "data/basRegistroWindows.h"
#include "data/frmConfirmarPassword.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using dialogs::Guion;

namespace {

const QString ClaveAna = QString::fromUtf8("Ana-Clave 7ñ");
const QString ClaveBeto = "beto.secreto";

class UsuarioTest : public AjustesPrueba {
protected:
    int nuevoUsuario(const QString& usuario, const QString& nombre, const QString& clave)
    {
        CUsuario u;
        u.setUsuario(usuario);
        u.setNombre(nombre);
        u.setPassword(clave.isEmpty() ? QString() : crypto::PasswordHash::proteger(clave));
        EXPECT_TRUE(u.Guardar());
        return u.IDUsuario();
    }
    QString passwordGuardado(int id)
    {
        return conexion()->valorEscalar("SELECT Password FROM Usuario WHERE IDUsuario = ?", {id}).toString();
    }
    void exigirLogin(const QString& valor = "SI") { CParametrosVarios::Instancia()->setUsuarioKardex(valor); }
    static void loguear(const QString& usuario, const QString& clave)
    {
        Guion::encolar("Ventana", "txtUsuario=" + usuario + "\ntxtPassword=" + clave + "\ncmdAceptar");
    }
    int ventanasDeLogin() const
    {
        int n = 0;
        for (const auto& p : Guion::preguntas())
            n += p.tipo == "Ventana" && p.texto == "frmLoguinInterno";
        return n;
    }
};

TEST_F(UsuarioTest, GuardarUnoNuevoYCambiarlo)
{
    abrir();
    const int primero = nuevoUsuario("ana", "Ana Pérez", ClaveAna);
    const int id = nuevoUsuario("beto", "Beto Ruiz", ClaveBeto);
    EXPECT_GT(id, primero);
    EXPECT_EQ(conexion()->valorEscalar("SELECT Max(IDUsuario) FROM Usuario").toLong(), id);
    EXPECT_FALSE(conexion()->valorEscalar("SELECT Modificado FROM Usuario WHERE IDUsuario = ?", {id}).esNull());

    // The stored value is a salted hash with its parameters, never the password.
    const QString guardado = passwordGuardado(id);
    EXPECT_TRUE(guardado.startsWith("$argon2id$v=19$m=")) << "hash con sus parámetros";
    EXPECT_EQ(guardado.count('$'), 5) << "algoritmo, versión, costo, sal y hash";
    EXPECT_FALSE(guardado.contains(ClaveBeto));

    CUsuario u;
    u.Init(id);
    EXPECT_EQ(u.Usuario(), "beto");
    EXPECT_EQ(u.Nombre(), "Beto Ruiz");
    EXPECT_EQ(u.Password(), guardado);
    EXPECT_FALSE(u.GuidUsuario().isEmpty());
    // Changing the password.
    u.setPassword(crypto::PasswordHash::proteger("nueva-clave"));
    ASSERT_TRUE(u.Guardar());
    CUsuario v;
    EXPECT_FALSE(v.ValidarUsuario("beto", ClaveBeto));
    EXPECT_TRUE(v.ValidarUsuario("beto", "nueva-clave"));
    EXPECT_EQ(v.IDUsuario(), id);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Usuario").toLong(), 2);

    CUsuario w;
    w.ObtenerPorUsuario("ANA");
    EXPECT_EQ(w.IDUsuario(), primero);
    EXPECT_EQ(w.ObtenerIdUsuario("nadie"), -1);
    EXPECT_EQ(w.ObtenerIdUsuario("beto"), id);
}

// A new user whose values the file refuses leaves no bare row when the user leaves.
TEST_F(UsuarioTest, UnUsuarioNuevoSinSusValoresNoQueda)
{
    abrir();
    conexion()->ejecutar("CREATE TRIGGER sinValores BEFORE UPDATE ON Usuario BEGIN SELECT RAISE(ABORT, 'no'); END");
    Guion::responder(dialogs::vbAbort);
    CUsuario u;
    u.setUsuario("ana");
    u.setNombre("Ana");
    EXPECT_FALSE(u.Guardar());
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Usuario WHERE Usuario = 'ana'").toLong(), 0);
}

TEST_F(UsuarioTest, UnPasswordEnClaroNuncaSeGuarda)
{
    abrir();
    CUsuario u;
    u.setUsuario("carla");
    u.setNombre("Carla");
    u.setPassword("claro-123");
    ASSERT_TRUE(u.Guardar());
    EXPECT_TRUE(crypto::PasswordHash::esProtegido(passwordGuardado(u.IDUsuario())));
    CUsuario v;
    EXPECT_TRUE(v.ValidarUsuario("carla", "claro-123"));
}

TEST_F(UsuarioTest, ValidarDatos)
{
    abrir();
    nuevoUsuario("ana", "Ana", ClaveAna);
    struct Caso {
        int id;  // 0 new, -1 the row of "ana"
        QString usuario, nombre, error;
    } casos[] = {
        {0, "", "", "Debe ingresar el usuario.\r\nDebe ingresar el nombre.\r\n"},
        {0, "ana", "Otra Ana", "El usuario ana ya existe.\r\n"},
        {0, "ANA", "Otra Ana", "El usuario ANA ya existe.\r\n"},
        {-1, "ana", "Ana", ""},
        {0, "nuevo", "", "Debe ingresar el nombre.\r\n"},
    };
    const int idAna = static_cast<int>(conexion()->valorEscalar("SELECT IDUsuario FROM Usuario").toLong());
    for (const Caso& c : casos) {
        CUsuario u;
        u.setIDUsuario(c.id < 0 ? idAna : c.id);
        u.setUsuario(c.usuario);
        u.setNombre(c.nombre);
        EXPECT_EQ(u.ValidarDatos(), c.error.isEmpty()) << c.usuario.toStdString();
        EXPECT_EQ(u.Error(), c.error) << c.usuario.toStdString();
    }
}

TEST_F(UsuarioTest, ValidarUsuarioAceptaYRechaza)
{
    abrir();
    const int idAna = nuevoUsuario("ana", "Ana", ClaveAna);
    nuevoUsuario("sinclave", "Sin Clave", "");
    conexion()->ejecutar("INSERT INTO Usuario (Usuario, Nombre, Password) VALUES ('nula', 'Nula', NULL)");

    struct Caso {
        QString usuario, clave;
        bool aceptado;
    } casos[] = {
        {"ana", ClaveAna, true},
        {"ANA", ClaveAna, true},          // names ignore letter case, as the table does
        {"ana", ClaveAna.toUpper(), false},  // passwords do not
        {"ana", ClaveAna + " ", false},
        {"ana", "", false},
        {"nadie", ClaveAna, false},
        {"sinclave", "", false},
        {"sinclave", "cualquiera", false},
        {"nula", "", false},
    };
    for (const Caso& c : casos) {
        CUsuario u;
        EXPECT_EQ(u.ValidarUsuario(c.usuario, c.clave), c.aceptado) << c.usuario.toStdString();
        if (c.aceptado)
            EXPECT_EQ(u.IDUsuario(), idAna);
    }
    EXPECT_TRUE(Guion::preguntas().empty()) << "un rechazo no es un error";
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong(), 0);
    sinSecretosEnClaro({ClaveAna});
}

TEST_F(UsuarioTest, DosFilasConElMismoNombreCargaLaQueCoincide)
{
    abrir();
    nuevoUsuario("pat", "Pat Uno", "primera-1");
    const int segunda = nuevoUsuario("pat", "Pat Dos", "segunda-2");
    CUsuario u;
    ASSERT_TRUE(u.ValidarUsuario("pat", "segunda-2"));
    EXPECT_EQ(u.IDUsuario(), segunda);
    EXPECT_EQ(u.Nombre(), "Pat Dos");
    CUsuario v;
    ASSERT_TRUE(v.ValidarUsuario("pat", "primera-1"));
    EXPECT_EQ(v.Nombre(), "Pat Uno");
}

TEST_F(UsuarioTest, PasswordAntiguoEnClaroSeVerificaYSeProtege)
{
    abrir();
    conexion()->ejecutar("INSERT INTO Usuario (Usuario, Nombre, Password, Modificado) VALUES ('viejo', 'Viejo', 'Clave1', ?)",
                         {QDateTime(QDate(2020, 1, 1), QTime(0, 0))});
    CUsuario mal;
    EXPECT_FALSE(mal.ValidarUsuario("viejo", "clave1"));
    EXPECT_EQ(conexion()->valorEscalar("SELECT Password FROM Usuario").toString(), "Clave1");

    CUsuario u;
    ASSERT_TRUE(u.ValidarUsuario("viejo", "Clave1"));
    const QString guardado = conexion()->valorEscalar("SELECT Password FROM Usuario").toString();
    EXPECT_TRUE(crypto::PasswordHash::esProtegido(guardado));
    EXPECT_EQ(u.Password(), guardado);
    EXPECT_NE(conexion()->valorEscalar("SELECT Modificado FROM Usuario").toString(), "2020-01-01 00:00:00");
    CUsuario otra;
    EXPECT_TRUE(otra.ValidarUsuario("viejo", "Clave1"));
}

TEST_F(UsuarioTest, SinLoginRequeridoLaPuertaAceptaSinVentana)
{
    abrir();
    for (const QString& valor : {QString("<sin fila>"), QString(""), QString("NO"), QString("si"), QString("Si ")}) {
        if (valor != "<sin fila>")
            exigirLogin(valor);
        std::shared_ptr<CLoginInterno> login;
        EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(login)) << valor.toStdString();
        auto propio = std::make_shared<CLoginInterno>();
        EXPECT_TRUE(propio->LoguearUsuario());
        EXPECT_TRUE(propio->Aceptar());
        EXPECT_EQ(propio->Usuario(), "");
    }
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(UsuarioTest, LoginInternoUnaVezPorVentana)
{
    abrir();
    nuevoUsuario("ana", "Ana", ClaveAna);
    exigirLogin();
    basRegistroWindows::GuardarValorRegistro("UsuarioUltimo", "beto");

    // The window proposes the last user accepted on this workstation.
    QString propuesto;
    Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        if (p.tipo != "Ventana")
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmLoguinInterno")
                propuesto = w->findChild<QLineEdit*>("txtUsuario")->text();
    });
    std::shared_ptr<CLoginInterno> ventana1;
    loguear("ana", ClaveAna);
    EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(ventana1));
    EXPECT_EQ(propuesto, "beto");
    ASSERT_TRUE(ventana1);
    EXPECT_EQ(ventana1->Usuario(), "ana");
    EXPECT_TRUE(ventana1->Aceptar());
    EXPECT_EQ(ventanasDeLogin(), 1);
    EXPECT_EQ(Guion::preguntas()[0].titulo, QString::fromUtf8("Autenticación Quenzal"));
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("UsuarioUltimo"), "ana");

    // The same window never asks again.
    EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(ventana1));
    EXPECT_EQ(ventanasDeLogin(), 1);

    // Another window asks, now proposing "ana"; a wrong password is refused without a message
    // and asked again at the next check.
    std::shared_ptr<CLoginInterno> ventana2;
    loguear("ana", "mala");
    EXPECT_FALSE(basLoginInterno::ValidarLoginInterno(ventana2));
    EXPECT_EQ(propuesto, "ana");
    EXPECT_EQ(ventanasDeLogin(), 2);
    EXPECT_EQ(Guion::preguntas().size(), 2u) << "ningún mensaje en la ventana";
    loguear("ana", ClaveAna);
    EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(ventana2));
    EXPECT_EQ(ventanasDeLogin(), 3);

    // Cancelar, or closing the window, refuses.
    std::shared_ptr<CLoginInterno> ventana3;
    Guion::encolar("Ventana", "txtPassword=" + ClaveAna + "\ncmdCancelar");
    EXPECT_FALSE(basLoginInterno::ValidarLoginInterno(ventana3));
    ASSERT_TRUE(ventana3);
    EXPECT_FALSE(ventana3->Aceptar());
    Guion::encolar("Ventana", "txtUsuario=ana\ntxtPassword=" + ClaveAna);
    EXPECT_FALSE(basLoginInterno::ValidarLoginInterno(ventana3));

    sinSecretosEnClaro({ClaveAna});
}

TEST_F(UsuarioTest, VentanaDeConfirmarPassword)
{
    abrir();
    struct Caso {
        QString clave, confirmacion, mensaje;
    } casos[] = {
        {"", "", QString::fromUtf8("Debe ingresar la contraseña.\r\nDebe confirmar la contraseña.\r\n")},
        {"abc", "", QString::fromUtf8("Debe confirmar la contraseña.\r\n")},
        {"abc", "abd",
         QString::fromUtf8("La contraseña ingresada no coincide con la confirmación. Por favor ingréselas de nuevo.\r\n")},
        {" a ", "a", QString::fromUtf8("La contraseña ingresada no coincide con la confirmación. Por favor ingréselas de nuevo.\r\n")},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        frmConfirmarPassword ventana;
        ventana.setUsuario("ana");
        bool recibido = false;
        QObject::connect(&ventana, &frmConfirmarPassword::Aceptar, [&](QString&) { recibido = true; });
        Guion::encolar("Ventana", "txtContrasena=" + c.clave + "\ntxtContrasenaConfirmar=" + c.confirmacion + "\ncmdAceptar");
        EXPECT_EQ(VentanaModal::mostrar(ventana), QDialog::Rejected);
        EXPECT_FALSE(recibido);
        ASSERT_EQ(Guion::preguntas().size(), 2u);
        EXPECT_EQ(Guion::preguntas()[1].texto, c.mensaje);
        EXPECT_EQ(Guion::preguntas()[1].estilo & 7, dialogs::vbOKOnly);
    }

    // Equal texts, taken as typed: the event carries the password and the window closes; the
    // host stores its protected form.
    Guion::limpiar();
    const int id = nuevoUsuario("ana", "Ana", "");
    frmConfirmarPassword ventana;
    ventana.setUsuario("ana");
    EXPECT_EQ(ventana.findChild<QLabel*>("lblUsuario")->text(), "ana");
    EXPECT_EQ(ventana.windowTitle(), QString::fromUtf8("Confirmar contraseña"));
    QObject::connect(&ventana, &frmConfirmarPassword::Aceptar, [&](QString& clave) {
        CUsuario u;
        u.Init(id);
        u.setPassword(crypto::PasswordHash::proteger(clave));
        u.Guardar();
    });
    Guion::encolar("Ventana", "txtContrasena= " + ClaveAna + "\ntxtContrasenaConfirmar= " + ClaveAna + "\ncmdAceptar");
    EXPECT_EQ(VentanaModal::mostrar(ventana), QDialog::Accepted);
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    CUsuario u;
    EXPECT_TRUE(u.ValidarUsuario("ana", " " + ClaveAna));
    EXPECT_FALSE(u.ValidarUsuario("ana", ClaveAna));
    sinSecretosEnClaro({ClaveAna});

    // Cancelar raises nothing.
    frmConfirmarPassword otra;
    bool recibido = false;
    QObject::connect(&otra, &frmConfirmarPassword::Aceptar, [&](QString&) { recibido = true; });
    Guion::encolar("Ventana", "txtContrasena=x\ntxtContrasenaConfirmar=x\ncmdCacelar");
    EXPECT_EQ(VentanaModal::mostrar(otra), QDialog::Rejected);
    EXPECT_FALSE(recibido);
}

} // namespace
