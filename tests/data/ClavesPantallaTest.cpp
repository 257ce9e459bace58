// The economy and accounting screen passwords: defining, asking, refusing, the upgrade of a
// value kept in clear, and the memory of an acceptance that lasts only while its farm file is
// open.
#include "AjustesPrueba.h"

#include "data/CParametrosVarios.h"
#include "data/VentanaModal.h"
#include "data/basClavesPantalla.h"
#include "data/frmAutenticar.h"
#include "data/frmCrearClave.h"
#include "data/frmEconomiaCrearClave.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QFile>

using dialogs::Guion;
using namespace basClavesPantalla;

namespace {

const QString ClaveConta = QString::fromUtf8("Conta-2024ñ");
const QString ClaveEco = "economia.77";

class ClavesPantallaTest : public AjustesPrueba {
protected:
    QString parametro(const QString& nombre)
    {
        return conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toString();
    }
    static void definir(const QString& clave, const QString& confirmacion)
    {
        Guion::encolar("Ventana", "txtPassword=" + clave + "\ntxtConfirmacionPassword=" + confirmacion + "\ncmdAceptar");
    }
    static void ingresar(const QString& clave) { Guion::encolar("Ventana", "txtPassword=" + clave + "\ncmdAceptar"); }
    // The windows and messages asked since the last call: "Ventana:<caption>" or the message.
    QStringList preguntado()
    {
        QStringList r;
        for (size_t i = m_vistas; i < Guion::preguntas().size(); ++i) {
            const auto& p = Guion::preguntas()[i];
            r << (p.tipo == "Ventana" ? "Ventana:" + p.titulo : p.texto);
        }
        m_vistas = Guion::preguntas().size();
        return r;
    }
    size_t m_vistas = 0;
};

const QString NoValida = QString::fromUtf8("Clave no válida.");

TEST_F(ClavesPantallaTest, ComprobacionesAlDefinir)
{
    abrir();
    struct Caso {
        QString clave, confirmacion, mensaje;
    } casos[] = {
        {"", "", "Debe ingresar el password."},
        {"      ", "      ", "Debe ingresar el password."},
        {"   abc   ", "   abc   ", QString::fromUtf8("El password debe tener 6 o más caracteres.")},
        {"abcdef", "abcdef ", QString::fromUtf8("La confirmación del password no coincide.")},
        {"abcdef", "ABCDEF", QString::fromUtf8("La confirmación del password no coincide.")},
    };
    for (const Caso& c : casos) {
        Guion::limpiar();
        m_vistas = 0;
        frmCrearClave ventana;
        ventana.setiTipoPassword(1);
        definir(c.clave, c.confirmacion);
        VentanaModal::mostrar(ventana);
        EXPECT_FALSE(ventana.bAceptar());
        EXPECT_EQ(preguntado(), QStringList({"Ventana:Password contabilidad", c.mensaje})) << c.clave.toStdString();
        EXPECT_EQ(Guion::preguntas()[1].estilo, dialogs::vbOKOnly | dialogs::vbExclamation);
    }
    EXPECT_EQ(parametro("PasswordContabilidad"), "");
}

TEST_F(ClavesPantallaTest, DefinirPedirYRechazar)
{
    abrir();
    // Not defined: the accounting gate asks to define it, six characters pass.
    definir(ClaveConta, ClaveConta);
    EXPECT_TRUE(PedirClaveContabilidad());
    EXPECT_EQ(preguntado(), QStringList({"Ventana:Password contabilidad"}));
    const QString guardado = parametro("PasswordContabilidad");
    EXPECT_TRUE(guardado.startsWith("$argon2id$"));
    EXPECT_TRUE(crypto::PasswordHash::verificar(ClaveConta, guardado).aceptada);
    EXPECT_EQ(parametro("PasswordEconomia"), "");

    // Remembered while the farm stays open.
    EXPECT_TRUE(PedirClaveContabilidad());
    EXPECT_TRUE(preguntado().isEmpty());

    // Asked again after the farm was closed and opened: a wrong text, the same letters in the
    // other case and a blank password are refused; the window stays open for another try.
    const QString ruta = rutaFinca();
    ConexionFinca::cerrar();
    EXPECT_FALSE(ContabilidadAceptada());
    abrirExistente(ruta);
    Guion::encolar("Ventana", "txtPassword=   \ncmdAceptar\ntxtPassword=otra-clave\ncmdAceptar\ntxtPassword="
                                  + ClaveConta.toUpper() + "\ncmdAceptar\ntxtPassword=" + ClaveConta + "\ncmdAceptar");
    EXPECT_TRUE(PedirClaveContabilidad());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación contabilidad"),
                                         "Debe ingresar el password.", NoValida, NoValida}));
    EXPECT_EQ(Guion::preguntas().back().estilo, dialogs::vbOKOnly | dialogs::vbCritical);
    EXPECT_EQ(parametro("PasswordContabilidad"), guardado) << "un hash vigente no se reescribe";
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong(), 0);

    // Cancelar and closing the window refuse.
    ConexionFinca::cerrar();
    abrirExistente(ruta);
    Guion::encolar("Ventana", "txtPassword=" + ClaveConta + "\ncmdCancelar");
    EXPECT_FALSE(PedirClaveContabilidad());
    Guion::encolar("Ventana", "txtPassword=" + ClaveConta);
    EXPECT_FALSE(PedirClaveContabilidad());
    EXPECT_FALSE(ContabilidadAceptada());
    preguntado();

    // The economy password is another one.
    definir(ClaveEco, ClaveEco);
    EXPECT_TRUE(PedirClaveEconomia());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Password economía")}));
    EXPECT_FALSE(ContabilidadAceptada());

    sinSecretosEnClaro({ClaveConta, ClaveEco, ClaveConta.toUpper()});
}

TEST_F(ClavesPantallaTest, LaAceptacionValeSoloParaLaFincaAbierta)
{
    const QString fincaA = crearFinca("A.fin");
    const QString fincaB = crearFinca("B.fin");
    abrirExistente(fincaA);
    CParametrosVarios::Instancia()->setPasswordEconomia(crypto::PasswordHash::proteger(ClaveEco));
    CParametrosVarios::Instancia()->setPasswordContabilidad(crypto::PasswordHash::proteger(ClaveConta));
    ingresar(ClaveEco);
    EXPECT_TRUE(PedirClaveEconomia());
    ingresar(ClaveConta);
    EXPECT_TRUE(PedirClaveContabilidad());
    // One economy memory for the listings and the economic report.
    EXPECT_TRUE(PedirClaveInformeEconomico());
    EXPECT_EQ(preguntado().size(), 2);

    // Opening another farm file forgets both: farm B asks for its own passwords.
    abrirExistente(fincaB);
    EXPECT_FALSE(EconomiaAceptada());
    EXPECT_FALSE(ContabilidadAceptada());
    Guion::encolar("Ventana", "txtPassword=" + ClaveEco + "\ntxtConfirmacionPassword=" + ClaveEco + "\ncmdCancelar");
    EXPECT_FALSE(PedirClaveEconomia());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Password economía")}));
    CParametrosVarios::Instancia()->setPasswordContabilidad(crypto::PasswordHash::proteger("otra-de-B"));
    ingresar(ClaveConta);
    EXPECT_FALSE(PedirClaveContabilidad()) << "la clave de A no abre B";
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación contabilidad"), NoValida}));

    // Back in farm A it asks again.
    abrirExistente(fincaA);
    ingresar(ClaveEco);
    EXPECT_TRUE(PedirClaveEconomia());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación Economía")}));
}

TEST_F(ClavesPantallaTest, ValorEnClaroSeAceptaYSeProtege)
{
    abrir();
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PasswordEconomia', ' viejo1 ')");
    frmAutenticar ventana;
    Guion::encolar("Ventana", "txtPassword=viejo1\ncmdAceptar\ntxtPassword= viejo1 \ncmdAceptar");
    VentanaModal::mostrar(ventana);
    EXPECT_TRUE(ventana.bAceptar());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación Economía"), NoValida}));
    const QString guardado = parametro("PasswordEconomia");
    EXPECT_TRUE(crypto::PasswordHash::esProtegido(guardado));
    EXPECT_TRUE(crypto::PasswordHash::verificar(" viejo1 ", guardado).aceptada);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'PasswordEconomia'").toLong(), 1);
}

TEST_F(ClavesPantallaTest, InformeEconomico)
{
    abrir();
    // Without the row the report defines the password, inserting the row directly.
    auto anterior = CParametrosVarios::Instancia();
    definir(ClaveEco, ClaveEco);
    EXPECT_TRUE(PedirClaveInformeEconomico());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Password Economía")}));
    EXPECT_TRUE(crypto::PasswordHash::verificar(ClaveEco, parametro("PasswordEconomia")).aceptada);
    // A holder loaded before the insert does not see it until it is loaded again.
    EXPECT_EQ(anterior->PasswordEconomia(), "");
    EXPECT_TRUE(EconomiaAceptada());

    // With the row present the report asks for it.
    ConexionFinca::cerrar();
    abrirExistente(rutaFinca());
    ingresar("equivocada");
    EXPECT_FALSE(PedirClaveInformeEconomico());
    ingresar(ClaveEco);
    EXPECT_TRUE(PedirClaveInformeEconomico());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación Economía"), NoValida,
                                         QString::fromUtf8("Ventana:Autenticación Economía")}));
    sinSecretosEnClaro({ClaveEco});
}

TEST_F(ClavesPantallaTest, FilaDeEconomiaVacia)
{
    abrir();
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PasswordEconomia', '')");
    // The report asks and accepts nothing...
    ingresar("cualquier");
    EXPECT_FALSE(PedirClaveInformeEconomico());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Autenticación Economía"), NoValida}));
    // ...while the listings ask to define it, updating that row.
    definir(ClaveEco, ClaveEco);
    EXPECT_TRUE(PedirClaveEconomia());
    EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Password economía")}));
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'PasswordEconomia'").toLong(), 1);
    EXPECT_TRUE(crypto::PasswordHash::verificar(ClaveEco, parametro("PasswordEconomia")).aceptada);
}

} // namespace

namespace {

TEST_F(ClavesPantallaTest, UnFalloAlGuardarPasaPorElManejador)
{
    // No farm file open: the store fails and, with no farm, the handler asks.
    struct Caso {
        int respuesta;
        bool aceptada;
    } casos[] = {{dialogs::vbIgnore, true}, {dialogs::vbAbort, false}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        m_vistas = 0;
        frmEconomiaCrearClave ventana;
        definir(ClaveEco, ClaveEco);
        Guion::responder(c.respuesta);
        VentanaModal::mostrar(ventana);
        EXPECT_EQ(ventana.bAceptar(), c.aceptada) << c.respuesta;
        EXPECT_EQ(preguntado(), QStringList({QString::fromUtf8("Ventana:Password Economía"),
                                             "Error en los Datos Ingresados por el Usuario."}));
        sinSecretosEnClaro({ClaveEco});
    }
}

} // namespace
