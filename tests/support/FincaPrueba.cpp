#include "FincaPrueba.h"

#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"

#include <QDir>
#include <QFile>

QString carpetaRecursos()
{
    return QStringLiteral(HATORIS_CARPETA_RECURSOS);
}

QString rutaPlantilla()
{
    return carpetaRecursos() + "/pFinca.bkp";
}

void FincaPrueba::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    fs::AppPaths::establecerCarpetaPrograma(m_dir.path());
    fs::AppPaths::establecerCarpetaDatosUsuario(m_dir.path() + "/usuario");
    // Workstation settings and the installation file live in the test's folder too.
    settings::establecerCarpetaAjustes(m_dir.path() + "/ajustes");
    settings::Instalacion::establecerRuta(m_dir.path() + "/Hatoris.ini");
    dialogs::Guion::limpiar();
    gClaveBaseDatos.clear();
    gModoFinca = 0;
}

void FincaPrueba::TearDown()
{
    ConexionFinca::cerrar();
    EXPECT_EQ(dialogs::Guion::pendientes(), 0) << "respuestas del guion sin usar";
    dialogs::Guion::limpiar();
    gClaveBaseDatos.clear();
    settings::Instalacion::establecerRuta(QString());
}

QString FincaPrueba::crearFinca(const QString& nombre)
{
    const QString ruta = m_dir.path() + "/" + nombre;
    QFile::remove(ruta);
    if (!QFile::copy(rutaPlantilla(), ruta))
        ADD_FAILURE() << "no se pudo copiar la plantilla " << rutaPlantilla().toStdString();
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
    return ruta;
}

void FincaPrueba::abrirFinca(const QString& ruta)
{
    ConexionFinca::abrir(ruta);
    m_ruta = ruta;
}

void FincaPrueba::abrirFincaNueva(const QString& clave)
{
    gClaveBaseDatos = clave;
    abrirFinca(crearFinca());
}
