// The workstation settings stores: registry keys and typed values, the per-application
// settings, and the installation settings file.
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"
#include "platform/settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace settings;

namespace {

class AjustesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        establecerCarpetaAjustes(m_dir.path());
    }
    void TearDown() override { Instalacion::establecerRuta(QString()); }

    void escribirArchivo(const QString& nombre, const QByteArray& contenido)
    {
        QFile f(m_dir.path() + "/" + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    QTemporaryDir m_dir;
};

TEST_F(AjustesTest, UnaClaveExisteSoloDespuesDeCrearla)
{
    const QString ruta = "SOFTWARE\\TELMAR\\Prueba\\Winpos";
    EXPECT_FALSE(Registry::existeClave(HKEY_CURRENT_USER, ruta));
    EXPECT_EQ(Registry::abrirClave(HKEY_CURRENT_USER, ruta), -1);

    int h = -1;
    ASSERT_EQ(Registry::crearClave(HKEY_CURRENT_USER, ruta, &h), ERROR_SUCCESS);
    ASSERT_NE(h, -1);
    Registry::cerrarClave(h);
    // The keys above it exist too; paths and names ignore letter case.
    EXPECT_TRUE(Registry::existeClave(HKEY_CURRENT_USER, "software\\telmar\\prueba"));
    EXPECT_TRUE(Registry::existeClave(HKEY_CURRENT_USER, "Software\\Telmar\\Prueba\\WINPOS"));
    EXPECT_FALSE(Registry::existeClave(HKEY_CURRENT_USER, "Software\\Telmar\\Otra"));
}

TEST_F(AjustesTest, ValoresTipadosSeLeenComoSeEscribieron)
{
    int h = -1;
    ASSERT_EQ(Registry::crearClave(HKEY_CURRENT_USER, "SOFTWARE\\TELMAR\\Prueba", &h), ERROR_SUCCESS);
    EXPECT_EQ(Registry::escribirTexto(h, "TipoDispositivo", "Tablet"), ERROR_SUCCESS);
    EXPECT_EQ(Registry::escribirEntero(h, "TipoIdentifica", -7), ERROR_SUCCESS);
    EXPECT_EQ(Registry::escribirBytes(h, "Crudo", REG_BINARY, QByteArray("\x01\x02\x00", 3)), ERROR_SUCCESS);
    EXPECT_EQ(Registry::escribirTexto(h, "ConCero", QString("antes") + QChar(0) + "despues"), ERROR_SUCCESS);
    Registry::cerrarClave(h);

    h = Registry::abrirClave(HKEY_CURRENT_USER, "software\\telmar\\prueba");
    ASSERT_NE(h, -1);
    ValorRegistro v;
    ASSERT_EQ(Registry::leerValor(h, "tipodispositivo", v), ERROR_SUCCESS);
    EXPECT_EQ(v.tipo, REG_SZ);
    EXPECT_EQ(v.texto, "Tablet");
    ASSERT_EQ(Registry::leerValor(h, "TipoIdentifica", v), ERROR_SUCCESS);
    EXPECT_EQ(v.tipo, REG_DWORD);
    EXPECT_EQ(v.entero, -7);
    ASSERT_EQ(Registry::leerValor(h, "Crudo", v), ERROR_SUCCESS);
    EXPECT_EQ(v.tipo, REG_BINARY);
    EXPECT_EQ(v.bytes, QByteArray("\x01\x02\x00", 3));
    // The store keeps a zero character; cutting there is the reader's business.
    ASSERT_EQ(Registry::leerValor(h, "ConCero", v), ERROR_SUCCESS);
    EXPECT_EQ(v.texto.size(), 13);
    EXPECT_EQ(Registry::leerValor(h, "NoExiste", v), ERROR_FILE_NOT_FOUND);
    Registry::cerrarClave(h);
    EXPECT_EQ(Registry::leerValor(h, "TipoDispositivo", v), ERROR_INVALID_HANDLE);
}

TEST_F(AjustesTest, LaRaizDeLaMaquinaNoSeEscribe)
{
    int h = 0;
    EXPECT_EQ(Registry::crearClave(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Internet Explorer\\MAIN", &h),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(h, -1);
    EXPECT_FALSE(Registry::existeClave(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Internet Explorer\\MAIN"));
}

TEST_F(AjustesTest, ElEscritorioVieneDelSistema)
{
    const QString ruta = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    const int h = Registry::abrirClave(HKEY_CURRENT_USER, ruta);
    ASSERT_NE(h, -1);
    ValorRegistro v;
    ASSERT_EQ(Registry::leerValor(h, "Desktop", v), ERROR_SUCCESS);
    EXPECT_EQ(v.tipo, REG_SZ);
    EXPECT_EQ(v.texto, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    Registry::cerrarClave(h);
}

TEST_F(AjustesTest, AjustesPorAplicacionSeccionYClave)
{
    EXPECT_EQ(AppSettings::GetSetting("Hatoris", "Settings", "UltimoArchivo"), "");
    EXPECT_EQ(AppSettings::GetSetting("Hatoris", "Settings", "UltimoArchivo", "nada"), "nada");
    AppSettings::SaveSetting("Hatoris", "Settings", "UltimoArchivo", "/fincas/a b,c.fin");
    AppSettings::SaveSetting("Hatoris", "Registro", "UltimoArchivo", "otra sección");
    AppSettings::SaveSetting("OtroProducto", "Settings", "UltimoArchivo", "otro producto");
    EXPECT_EQ(AppSettings::GetSetting("hatoris", "SETTINGS", "ultimoarchivo"), "/fincas/a b,c.fin");
    EXPECT_EQ(AppSettings::GetSetting("Hatoris", "Registro", "UltimoArchivo"), QString::fromUtf8("otra sección"));
    EXPECT_EQ(AppSettings::GetSetting("OtroProducto", "Settings", "UltimoArchivo"), "otro producto");
    // Replacing a value.
    AppSettings::SaveSetting("Hatoris", "Settings", "UltimoArchivo", "");
    EXPECT_EQ(AppSettings::GetSetting("Hatoris", "Settings", "UltimoArchivo", "x"), "");
    // The store lives in the settings folder, apart from the registry.
    EXPECT_TRUE(QFile::exists(m_dir.path() + "/Aplicaciones.ini"));
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/Registro.ini"));
}

TEST_F(AjustesTest, InstalacionSeLeeDelArchivo)
{
    escribirArchivo("Hatoris.ini", "; instalación de prueba\r\n"
                                   "[Finca]\r\n"
                                   "Clave = \" a,b\\c=d \"\r\n"
                                   "Modo=1\r\n"
                                   "ModoCliente=true\r\n"
                                   "[Servicios]\r\n"
                                   "Sincronizacion=https://sinc.example/com.hatoris.onlineapp/rest/\r\n"
                                   "[Correo]\r\n"
                                   "Servidor=smtp.example\r\n"
                                   "Cuenta=alertas@example\r\n"
                                   "Password=secreto;1\r\n"
                                   "[Soporte]\r\n"
                                   "Contacto=soporte@example\r\n");
    Instalacion::establecerRuta(m_dir.path() + "/Hatoris.ini");
    const Instalacion& i = Instalacion::actual();
    EXPECT_EQ(i.claveBaseDatos(), " a,b\\c=d ");
    EXPECT_EQ(i.modoFinca(), 1);
    EXPECT_TRUE(i.modoCliente());
    EXPECT_EQ(i.direccionServicio("sincronizacion"), "https://sinc.example/com.hatoris.onlineapp/rest/");
    EXPECT_EQ(i.direccionServicio("Multifinca"), "");
    EXPECT_EQ(i.correo().servidor, "smtp.example");
    EXPECT_EQ(i.correo().puerto, 465);
    EXPECT_EQ(i.correo().cuenta, "alertas@example");
    EXPECT_EQ(i.correo().password, "secreto;1");
    EXPECT_EQ(i.valor("Soporte", "Contacto"), "soporte@example");
}

TEST_F(AjustesTest, SinArchivoDeInstalacionValenLosValoresPropios)
{
    Instalacion::establecerRuta(m_dir.path() + "/NoExiste.ini");
    const Instalacion& i = Instalacion::actual();
    EXPECT_EQ(i.claveBaseDatos(), "");
    EXPECT_EQ(i.modoFinca(), 0);
    EXPECT_FALSE(i.modoCliente());
    EXPECT_EQ(i.correo().puerto, 465);
}

} // namespace
