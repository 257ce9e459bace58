// Registry values and the program's keys of the per-application settings, with the external
// login's password kept protected for the current user.
#include "AjustesPrueba.h"

#include "data/RegTool.h"
#include "data/basFrmPrincipal.h"
#include "data/basRegistroWindows.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QFile>
#include <gtest/gtest-spi.h>
#include <QStandardPaths>

using dialogs::Guion;
using namespace RegTool;

namespace {

const QString Producto = "SOFTWARE\\TELMAR\\HatorisPruebas";

class RegToolTest : public AjustesPrueba {};

TEST_F(RegToolTest, ValoresAntesDeEscribirseLeenVacio)
{
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, Producto, "TipoDispositivo").esEmpty());
    CreateNewKey(HKEY_CURRENT_USER, Producto);
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, Producto, "TipoDispositivo").esEmpty());
    SetKeyValue(HKEY_CURRENT_USER, Producto, "TipoDispositivo", "Tablet", REG_SZ);
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, Producto, "TipoDispositivo"), Variant("Tablet"));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(RegToolTest, EscribirBajoUnaClaveQueNoExisteNoEscribeNiFalla)
{
    abrir();
    SetKeyValue(HKEY_CURRENT_USER, Producto + "\\Winpos", "frmPrincipal", "Maximized", REG_SZ);
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, Producto + "\\Winpos", "frmPrincipal").esEmpty());
    // The machine root cannot be written by a normal user: quietly nothing.
    const QString emulacion =
        "SOFTWARE\\Microsoft\\Internet Explorer\\MAIN\\FeatureControl\\FEATURE_BROWSER_EMULATION\\";
    CreateNewKey(HKEY_LOCAL_MACHINE, emulacion);
    SetKeyValue(HKEY_LOCAL_MACHINE, emulacion, "Hatoris.exe", 11000, REG_DWORD);
    EXPECT_TRUE(QueryKeyValue(HKEY_LOCAL_MACHINE, emulacion, "Hatoris.exe").esEmpty());
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores").toLong(), 0);
}

TEST_F(RegToolTest, TiposDeValor)
{
    CreateNewKey(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris");
    // The text "11000" written as a 32-bit integer is the integer.
    SetKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "TipoIdentifica", "11000", REG_DWORD);
    const Variant entero = QueryKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "TipoIdentifica");
    EXPECT_EQ(entero.tipo(), Variant::Tipo::Long);
    EXPECT_EQ(entero.toLong(), 11000);

    int h = OpenKeyHandle(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris");
    ASSERT_TRUE(IsValidKeyHandle(h));
    // Text with a zero character in the middle reads back as the part before it.
    EXPECT_EQ(SetValueEx(h, "ConCero", REG_SZ, QString("C:\\uno") + QChar(0) + "dos"), 0);
    // Other types: the program writes nothing; a value of another type written by someone
    // else reads empty.
    EXPECT_EQ(SetValueEx(h, "Binario", 3, "abc"), 0);
    settings::Registry::escribirBytes(h, "Crudo", settings::REG_BINARY, "\x01\x02");
    Variant salida = "sin tocar";
    EXPECT_EQ(ReadTypedValue(h, "Crudo", salida), -1);
    EXPECT_EQ(salida, Variant("sin tocar"));
    EXPECT_NE(ReadTypedValue(h, "NoExiste", salida), 0);
    EXPECT_EQ(salida, Variant("sin tocar"));
    CloseKeyHandle(h);
    EXPECT_EQ(h, -1);
    EXPECT_FALSE(IsValidKeyHandle(h));

    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "ConCero"), Variant("C:\\uno"));
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "Binario").esEmpty());
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "Crudo").esEmpty());
    // Stored in the 8-bit code page.
    SetKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "Texto", QString::fromUtf8("Año € \u4e2d"), REG_SZ);
    EXPECT_EQ(QueryKeyValue(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Hatoris", "Texto"),
              Variant(QString::fromUtf8("Año € ?")));
}

TEST_F(RegToolTest, UnEnteroQueNoEsNumeroVaAlManejador)
{
    // With no farm file open every error leads to the central question.
    CreateNewKey(HKEY_CURRENT_USER, Producto);
    Guion::responder(dialogs::vbIgnore);
    SetKeyValue(HKEY_CURRENT_USER, Producto, "TipoIdentifica", "abc", REG_DWORD);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_TRUE(QueryKeyValue(HKEY_CURRENT_USER, Producto, "TipoIdentifica").esEmpty());
}

TEST_F(RegToolTest, CarpetaDelEscritorio)
{
    EXPECT_EQ(ObtenerCarpetaEscritorio(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QString shell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    struct Caso {
        int largo;
        bool leida;
    } casos[] = {{254, true}, {255, false}, {300, false}};
    for (const Caso& c : casos) {
        const QString ruta = "/" + QString(c.largo - 1, 'd');
        SetKeyValue(HKEY_CURRENT_USER, shell, "Desktop", ruta, REG_SZ);
        EXPECT_EQ(ObtenerCarpetaEscritorio(), c.leida ? ruta : QString()) << c.largo;
    }
}

TEST_F(RegToolTest, ClavesDeLaSeccionRegistro)
{
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("UsuarioUltimo"), "");
    basRegistroWindows::GuardarValorRegistro("UsuarioUltimo", "ana");
    basRegistroWindows::GuardarValorRegistro("UsuarioUltimo", "beto");
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("UsuarioUltimo"), "beto");
    // The same store as the "Settings" keys, under the product name.
    EXPECT_EQ(settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "UsuarioUltimo"), "beto");
}

TEST_F(RegToolTest, CredencialesExternasProtegidasParaElUsuario)
{
    const QString clave = QString::fromUtf8("Secreto-Ext 9");
    basRegistroWindows::GuardarCredencialesExternas("operador", clave);
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("UsuarioExterno"), "operador");
    const QString guardado = settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "PasswordExterno");
    EXPECT_FALSE(guardado.isEmpty());
    EXPECT_NE(guardado, clave);
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("PasswordExterno"), clave);
    sinSecretosEnClaro({clave});

    // Another user of the workstation (another key) reads nothing.
    fs::AppPaths::establecerCarpetaDatosUsuario(carpeta() + "/otro-usuario");
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("PasswordExterno"), "");
}

TEST_F(RegToolTest, PasswordExternoGuardadoEnClaroSeLeeYSeProtegeAlGuardar)
{
    settings::AppSettings::SaveSetting(settings::nombreProducto(), "Registro", "PasswordExterno", "antiguo1");
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("PasswordExterno"), "antiguo1");
    basRegistroWindows::GuardarCredencialesExternas("operador", basFrmPrincipal::LeerValorRegistro("PasswordExterno"));
    EXPECT_NE(settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "PasswordExterno"), "antiguo1");
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("PasswordExterno"), "antiguo1");
    // Whoever writes the key through the section's writer stores it protected too.
    basRegistroWindows::GuardarValorRegistro("PasswordExterno", "directo22");
    EXPECT_EQ(basFrmPrincipal::LeerValorRegistro("PasswordExterno"), "directo22");
    sinSecretosEnClaro({"directo22"});
}

TEST_F(RegToolTest, LaRevisionEncuentraUnSecretoEnClaro)
{
    settings::AppSettings::SaveSetting(settings::nombreProducto(), "Registro", "Otro", "visible-123");
    dialogs::MsgBox("La clave es visible-123");
    ::testing::TestPartResultArray fallos;
    {
        ::testing::ScopedFakeTestPartResultReporter espia(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallos);
        sinSecretosEnClaro({"visible-123"});
    }
    EXPECT_EQ(fallos.size(), 2) << "el archivo de ajustes y la pregunta";
}

} // namespace
