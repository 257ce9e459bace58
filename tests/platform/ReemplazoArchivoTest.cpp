// Replacing a file so that a crash anywhere leaves the old file or the new one, whole, under
// its name; and the temporary files that a crashed run leaves, removed by the next run without
// ever taking a user's file for one of them.
#include "CorridaInterrumpida.h"
#include "ArchivosPrueba.h"
#include "NumeroError.h"
#include "VigiaReemplazos.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/fs/ReemplazoArchivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fs::EtapaReemplazo;

class ReemplazoArchivoTest : public ::testing::Test {
protected:
    void SetUp() override { fs::AppPaths::establecerCarpetaDatosUsuario(dir.path() + "/usuario"); }

    QString ruta(const QString& nombre) const { return dir.path() + "/" + nombre; }
    static void escribir(const QString& ruta, const QByteArray& datos) { escribirArchivo(ruta, datos); }
    static QByteArray leer(const QString& ruta) { return bytesDe(ruta); }

    QTemporaryDir dir;
};

// A failure at each moment of the replacement, and none: whatever happened, the name held the
// old file or the new one, whole, at every moment watched; the new file keeps the old one's
// permissions, and no temporary file stays.
TEST_F(ReemplazoArchivoTest, EnCadaMomentoElNombreTieneElViejoOElNuevoEntero)
{
    const QByteArray viejo = QByteArray("viejo ").repeated(5000);
    const QByteArray nuevo = QByteArray("nuevo!").repeated(7000);
    const QString destino = ruta("Finca.fin");
    const auto permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;  // 0640
    const std::vector<std::optional<EtapaReemplazo>> cortes = {
        EtapaReemplazo::NuevoEnDisco, EtapaReemplazo::DiarioQuitado, EtapaReemplazo::Renombrado, EtapaReemplazo::Terminado,
        std::nullopt};
    for (const auto& corte : cortes) {
        const int caso = corte ? static_cast<int>(*corte) : -1;
        escribir(destino, viejo);
        ASSERT_TRUE(QFile::setPermissions(destino, permisos));
        std::vector<EtapaReemplazo> etapas;
        int numero = 0;
        {
            fs::ArchivoTemporal temporal(destino + ".nueva");
            escribir(temporal.ruta(), nuevo);
            VigiaReemplazos vigia([&](EtapaReemplazo etapa, const QString& d) {
                EXPECT_EQ(d, destino);
                const QByteArray visto = leer(destino);
                EXPECT_TRUE(visto == viejo || visto == nuevo) << caso << ": " << visto.left(20).toStdString();
                etapas.push_back(etapa);
                if (etapa == corte)
                    throw ErrorEjecucion(NumError::ErrorDisco, "corte");
            });
            numero = numeroDe([&] { fs::reemplazarArchivo(temporal.ruta(), destino); });
        }
        EXPECT_EQ(numero, corte ? NumError::ErrorDisco : 0) << caso;
        EXPECT_EQ(etapas.size(), corte ? static_cast<size_t>(caso) + 1 : 4u) << caso;
        const bool yaRenombrado = !corte || *corte >= EtapaReemplazo::Renombrado;
        EXPECT_EQ(leer(destino), yaRenombrado ? nuevo : viejo) << caso;
        EXPECT_EQ(modoDe(destino), 0640) << caso;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Finca.fin"}) << caso;
        EXPECT_FALSE(fs::ArchivosTemporales::esHuerfano(destino + ".nueva")) << caso;
    }
}

// Pages of a journal belong to the file they were written for: a journal that holds some stops
// the replacement; an empty or finished one goes with the old file.
TEST_F(ReemplazoArchivoTest, UnDiarioConPaginasDetieneElReemplazo)
{
    const QByteArray cabeceraViva("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    const struct {
        const char* diario;
        QByteArray contenido;
        bool rechazado;
    } casos[] = {
        {"-wal", QByteArray(4096, 'w'), true},
        {"-journal", cabeceraViva + QByteArray(504, 'j'), true},
        {"-wal", QByteArray(), false},
        {"-journal", QByteArray(512, '\0'), false},
        {"-shm", QByteArray(32768, 's'), false},
    };
    const QString destino = ruta("Finca.fin");
    for (const auto& c : casos) {
        escribir(destino, "viejo");
        escribir(destino + c.diario, c.contenido);
        escribir(ruta("nuevo"), "nuevo");
        const int numero = numeroDe([&] { fs::reemplazarArchivo(ruta("nuevo"), destino); });
        EXPECT_EQ(numero, c.rechazado ? NumError::ArchivoEnUso : 0) << c.diario;
        EXPECT_EQ(leer(destino), c.rechazado ? QByteArray("viejo") : QByteArray("nuevo")) << c.diario;
        EXPECT_EQ(QFile::exists(destino + c.diario), c.rechazado) << c.diario;
        QFile::remove(destino + c.diario);
    }
}

TEST_F(ReemplazoArchivoTest, UnArchivoNuevoEsSoloDeSuDuenoYLaCopiaEsIgualAlOrigen)
{
    const QString origen = ruta("origen.fin");
    escribir(origen, QByteArray("\x01\x02\x00\x03", 4).repeated(300000));
    QFile::setPermissions(origen, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    fs::copiarBytes(origen, ruta("copia"));
    fs::reemplazarArchivo(ruta("copia"), ruta("Nueva.fin"));
    EXPECT_EQ(leer(ruta("Nueva.fin")), leer(origen));
    EXPECT_EQ(modoDe(ruta("Nueva.fin")), 0600);
    EXPECT_EQ(numeroDe([&] { fs::copiarBytes(ruta("no-existe"), ruta("otra")); }), NumError::ErrorDisco);
}

// A run that dies while it writes a temporary file leaves it noted: the next run removes it
// with its journal. A user's file of the same kind of name, and the file of a run that is
// still going, stay; so does a file that cannot be removed, which is named instead.
TEST_F(ReemplazoArchivoTest, LaSiguienteCorridaQuitaLosTemporalesDeUnaCorridaMuerta)
{
    const QString huerfano = ruta("Finca.fin.cifrando");
    const QString carpetaHuerfana = ruta("copia-en-carpeta");
    corridaQueMuere([&] {
        fs::ArchivoTemporal t(huerfano);
        escribir(t.ruta(), "a medias");
        escribir(t.ruta() + "-wal", "paginas");
        fs::ArchivoTemporal otro(carpetaHuerfana);
        QDir().mkpath(carpetaHuerfana + "/dentro");
        morirAqui();
    });
    ASSERT_TRUE(QFile::exists(huerfano));
    EXPECT_TRUE(fs::ArchivosTemporales::esHuerfano(huerfano));

    const QString delUsuario = ruta("BaseDeDatos_Compactada.fin");
    escribir(delUsuario, "datos del usuario");
    fs::ArchivoTemporal vivo(ruta("Otra.fin.copiando"));
    escribir(vivo.ruta(), "en curso");
    EXPECT_FALSE(fs::ArchivosTemporales::esHuerfano(delUsuario));
    EXPECT_FALSE(fs::ArchivosTemporales::esHuerfano(vivo.ruta()));

    EXPECT_EQ(fs::ArchivosTemporales::limpiarHuerfanos(), QStringList{carpetaHuerfana});
    EXPECT_FALSE(QFile::exists(huerfano));
    EXPECT_FALSE(QFile::exists(huerfano + "-wal"));
    EXPECT_EQ(leer(delUsuario), "datos del usuario");
    EXPECT_EQ(leer(vivo.ruta()), "en curso");
    // What could not be removed stays noted, and is named again at the next run.
    EXPECT_EQ(fs::ArchivosTemporales::limpiarHuerfanos(), QStringList{carpetaHuerfana});

    // A file that nobody noted, or that a running process writes, is never taken over.
    EXPECT_EQ(numeroDe([&] { fs::ArchivoTemporal t(delUsuario, fs::ArchivoTemporal::Previo::Respetar); }), 3204);
    EXPECT_EQ(leer(delUsuario), "datos del usuario");
    EXPECT_EQ(numeroDe([&] { fs::ArchivoTemporal t(vivo.ruta()); }), 3204);
    EXPECT_EQ(leer(vivo.ruta()), "en curso");
}

} // namespace
