// The program's folders: the installed static files are only read; the program folder is a
// per-user copy of them under the user's data folder, refreshed from a new installation and
// never mixed with what the program writes there.
#include "platform/fs/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fs::AppPaths;

namespace {

class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        instalado = m_dir.path() + "/instalado";
        datos = m_dir.path() + "/datos";
        escribir(instalado + "/pFinca.bkp", "plantilla 1");
        escribir(instalado + "/styles/Estilos.css", "body {}");
        for (const QString& f : {instalado + "/pFinca.bkp", instalado + "/styles/Estilos.css"})
            QFile::setPermissions(f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        AppPaths::establecerCarpetaRecursos(instalado);
        AppPaths::establecerCarpetaDatosUsuario(datos);
        AppPaths::establecerCarpetaPrograma(QString());
    }
    void TearDown() override
    {
        AppPaths::establecerCarpetaRecursos(QString());
        AppPaths::establecerCarpetaDatosUsuario(QString());
        QFile::setPermissions(instalado + "/pFinca.bkp", QFile::ReadOwner | QFile::WriteOwner);
    }
    static void escribir(const QString& ruta, const QByteArray& texto)
    {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    static QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList archivos(const QString& carpeta)
    {
        QStringList r;
        for (const QFileInfo& i : QDir(carpeta).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            r << i.fileName();
        return r;
    }

    QTemporaryDir m_dir;
    QString instalado;
    QString datos;
};

TEST_F(AppPathsTest, LaCarpetaDelProgramaEsUnaCopiaDelUsuarioDeLoInstalado)
{
    const QString programa = AppPaths::carpetaPrograma();
    EXPECT_EQ(programa, datos + "/programa");
    EXPECT_EQ(AppPaths::plantillaFinca(), programa + "/pFinca.bkp");
    EXPECT_EQ(leer(AppPaths::plantillaFinca()), "plantilla 1");
    EXPECT_EQ(leer(AppPaths::enCarpetaPrograma("styles/Estilos.css")), "body {}");
    EXPECT_TRUE(QFileInfo(AppPaths::plantillaFinca()).isWritable()) << "the user's own copy";

    // What the program writes stays in the user's folder; the installation is left as it was.
    escribir(AppPaths::enCarpetaPrograma("ErrCrit.txt"), "una falla");
    escribir(AppPaths::enCarpetaPrograma("Informe.htm"), "<html/>");
    EXPECT_EQ(archivos(instalado), QStringList({"pFinca.bkp", "styles"}));
    EXPECT_EQ(AppPaths::carpetaBackup(), datos + "/BackupKimbra");
}

TEST_F(AppPathsTest, UnaInstalacionNuevaRenuevaLasCopiasSinTocarLoEscrito)
{
    AppPaths::carpetaPrograma();
    escribir(AppPaths::enCarpetaPrograma("ErrCrit.txt"), "una falla");
    escribir(AppPaths::enCarpetaPrograma("styles/Estilos.css"), "cambiado por el usuario");

    // A new installation: a new template; the style sheet as it was.
    QFile::setPermissions(instalado + "/pFinca.bkp", QFile::ReadOwner | QFile::WriteOwner);
    escribir(instalado + "/pFinca.bkp", "plantilla 2");
    QFile nueva(instalado + "/pFinca.bkp");
    ASSERT_TRUE(nueva.open(QIODevice::ReadWrite));
    ASSERT_TRUE(nueva.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    nueva.close();
    AppPaths::establecerCarpetaRecursos(instalado);  // the next run

    EXPECT_EQ(leer(AppPaths::plantillaFinca()), "plantilla 2");
    EXPECT_EQ(leer(AppPaths::enCarpetaPrograma("ErrCrit.txt")), "una falla");
    // A copy written since its installation is the user's.
    EXPECT_EQ(leer(AppPaths::enCarpetaPrograma("styles/Estilos.css")), "cambiado por el usuario");
}

TEST_F(AppPathsTest, NuncaSeEscribeEnLaCarpetaDeLaCompilacion)
{
    // A build's folder holds the static files and can be written; it is still only read.
    AppPaths::establecerCarpetaRecursos(QString());
    const QString recursos = AppPaths::carpetaRecursos();
    EXPECT_NE(AppPaths::carpetaPrograma(), recursos);
    EXPECT_TRUE(AppPaths::carpetaPrograma().startsWith(datos + "/"));
}

} // namespace
