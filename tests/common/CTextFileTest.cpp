// Line-by-line text files in Windows-1252 with CR LF: writing, reading, files in use, write
// failures through the central handler, and showing a file without any command line.
#include "common/CTextFile.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class CTextFilePrueba : public ::testing::Test {
protected:
    void SetUp() override { dialogs::Guion::limpiar(); }
    void TearDown() override { CTextFile::establecerVisor({}); }

    QString ruta(const QString& nombre) const { return m_dir.filePath(nombre); }
    QByteArray leer(const QString& r) const
    {
        QFile f(r);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void escribir(const QString& r, const QByteArray& bytes) const
    {
        QFile f(r);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(CTextFilePrueba, EscribeEnWindows1252ConFinDeLineaCRLF)
{
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(ruta("Log.txt"), false));
    EXPECT_FALSE(f.Eof());
    f.AddContinuousLine("Año ");
    f.AddContinuousLine("5 € ");
    f.AddLine("fin");
    f.AddLine("segunda");
    f.CloseFile();
    EXPECT_EQ(leer(ruta("Log.txt")), QByteArray("A\xF1o 5 \x80 fin\r\nsegunda\r\n"));
    EXPECT_TRUE(f.Error().isEmpty());
}

TEST_F(CTextFilePrueba, AbrirParaEscribirVaciaElArchivo)
{
    escribir(ruta("a.txt"), "contenido anterior");
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(ruta("a.txt"), false));
    f.CloseFile();
    EXPECT_EQ(leer(ruta("a.txt")), QByteArray());
}

TEST_F(CTextFilePrueba, LeeLineasTerminadasEnCR)
{
    // CR LF, a lone CR, a lone LF (kept in the line), a last line without an end.
    escribir(ruta("datos.csv"), QByteArray("uno;1\r\ndos\rtres\ncuatro\r\n\r\n\xF1" "and\xFA"));
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(ruta("datos.csv"), true));
    QStringList lineas;
    while (!f.Eof())
        lineas << f.ReadLine();
    EXPECT_EQ(lineas, QStringList({"uno;1", "dos", "tres\ncuatro", "", "ñandú"}));
    try {
        f.ReadLine();
        FAIL() << "leer pasado el final debe fallar";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 62);
    }
    f.CloseFile();
}

TEST_F(CTextFilePrueba, LineasSoloConLFSeLeenComoUnaSola)
{
    escribir(ruta("unix.txt"), "a\nb\nc\n");
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(ruta("unix.txt"), true));
    EXPECT_EQ(f.ReadLine(), "a\nb\nc\n");
    EXPECT_TRUE(f.Eof());
}

TEST_F(CTextFilePrueba, UnArchivoVacioNoTieneLineas)
{
    escribir(ruta("vacio.txt"), "");
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(ruta("vacio.txt"), true));
    EXPECT_TRUE(f.Eof());
}

TEST_F(CTextFilePrueba, UnArchivoAbiertoNoSeAbreOtraVez)
{
    const QString r = ruta("Informe.htm");
    const QString mensaje = "El archivo " + r + " está abierto. Por favor, ciérrelo antes de continuar.";

    CTextFile escritor;
    ASSERT_TRUE(escritor.OpenFile(r, false));
    // The same object without closing.
    EXPECT_FALSE(escritor.OpenFile(r, false));
    EXPECT_EQ(escritor.Error(), mensaje);

    // Another object, for writing or for reading.
    CTextFile otro;
    EXPECT_FALSE(otro.OpenFile(r, false));
    EXPECT_EQ(otro.Error(), mensaje);
    CTextFile lector;
    EXPECT_FALSE(lector.OpenFile(r, true));

    escritor.AddLine("hola");
    escritor.CloseFile();
    ASSERT_TRUE(otro.OpenFile(r, true));
    EXPECT_EQ(otro.ReadLine(), "hola");
    // Two readers may share a file; a writer may not join them.
    ASSERT_TRUE(lector.OpenFile(r, true));
    CTextFile tercero;
    EXPECT_FALSE(tercero.OpenFile(r, false));
    EXPECT_EQ(tercero.Error(), mensaje);
}

TEST_F(CTextFilePrueba, OtraFallaAlAbrirNoCambiaElMensaje)
{
    CTextFile f;
    EXPECT_FALSE(f.OpenFile(ruta("no/existe/Log.txt"), false));
    EXPECT_TRUE(f.Error().isEmpty());
    EXPECT_FALSE(f.OpenFile(ruta("tampoco.txt"), true));
    EXPECT_TRUE(f.Error().isEmpty());
}

TEST_F(CTextFilePrueba, PermisoDenegadoDaElMensajeDeArchivoEnUso)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens any file";
    const QString r = ruta("bloqueado.txt");
    escribir(r, "x");
    QFile::setPermissions(r, QFile::ReadOwner);
    CTextFile f;
    EXPECT_FALSE(f.OpenFile(r, false));
    EXPECT_EQ(f.Error(), "El archivo " + r + " está abierto. Por favor, ciérrelo antes de continuar.");
}

TEST_F(CTextFilePrueba, UnaEscrituraFallidaVaAlManejadorYReintentaSiSeLePide)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    CTextFile f;
    ASSERT_TRUE(f.OpenFile("/dev/full", false));
    // Without a farm file the handler asks: retry once, then abort.
    dialogs::Guion::responder(dialogs::vbRetry);
    dialogs::Guion::responder(dialogs::vbAbort);
    f.AddLine("no cabe");
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 2u);
    EXPECT_EQ(dialogs::Guion::pendientes(), 0);
    f.CloseFile();
}

TEST_F(CTextFilePrueba, EscribirEnUnArchivoCerradoVaAlManejador)
{
    CTextFile f;
    dialogs::Guion::responder(dialogs::vbIgnore);
    f.AddContinuousLine("x");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
}

TEST_F(CTextFilePrueba, ShowFileEntregaLaRutaAlVisorSinLineaDeOrdenes)
{
    QStringList mostrados;
    CTextFile::establecerVisor([&](const QString& r) { mostrados << r; });
    const QString r = ruta("Log Carga; rm -rf x & \"raro\".txt");
    CTextFile f;
    ASSERT_TRUE(f.OpenFile(r, false));
    f.AddLine("línea");
    f.CloseFile();
    f.ShowFile();
    EXPECT_EQ(mostrados, QStringList({r}));
}
