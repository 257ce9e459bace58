// The farm-file engine: keys, error numbers, dates and bound parameters; files it refuses
// and files it protects, left whole at every moment.
#include "ArchivosPrueba.h"
#include "NumeroError.h"
#include "VigiaReemplazos.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConexionTest : public ::testing::Test {
protected:
    void SetUp() override { fs::AppPaths::establecerCarpetaDatosUsuario(dir.path() + "/usuario"); }

    QTemporaryDir dir;
    QString ruta(const QString& n = "f.fin") const { return dir.path() + "/" + n; }
    std::shared_ptr<db::Conexion> nueva(const QString& clave, const QString& n = "f.fin")
    {
        auto c = db::Conexion::abrir(ruta(n), clave, {.crear = true});
        c->ejecutarScript("CREATE TABLE T (ID INTEGER PRIMARY KEY, Nombre VARCHAR(20) UNIQUE, Fecha DATETIME, Activo BOOLEAN, Peso REAL)");
        return c;
    }
};

TEST_F(ConexionTest, ArchivoConClaveNoSeLeeSinElla)
{
    {
        auto c = nueva("secreta");
        c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {"uno"});
    }
    const QByteArray antes = [&] { QFile f(ruta()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_FALSE(antes.startsWith("SQLite format 3"));
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), "otra"); }), NumError::ClaveNoValida);
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), ""); }), NumError::ClaveNoValida);
    const QByteArray despues = [&] { QFile f(ruta()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_EQ(antes, despues) << "a failed opening must leave the file untouched";
    auto c = db::Conexion::abrir(ruta(), "secreta");
    EXPECT_EQ(c->valorEscalar("SELECT Nombre FROM T").toString(), "uno");
}

TEST_F(ConexionTest, ElProgramaSqlcipherNoLeeSinClave)
{
    if (QProcess::execute("sh", {"-c", "command -v sqlcipher >/dev/null"}) != 0)
        GTEST_SKIP() << "sqlcipher command not installed";
    { nueva("secreta"); }
    QProcess p;
    p.start("sqlcipher", {ruta(), "SELECT count(*) FROM T;"});
    p.waitForFinished();
    EXPECT_NE(p.exitCode(), 0);
    QProcess q;
    q.start("sqlcipher", {ruta()});
    q.write("PRAGMA key = 'secreta';\nSELECT count(*) FROM T;\n");
    q.closeWriteChannel();
    q.waitForFinished();
    EXPECT_EQ(q.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(q.readAllStandardOutput()).trimmed().split('\n').last(), "0");
}

TEST_F(ConexionTest, ArchivoSinClaveSeCifraAlAbrirConClave)
{
    {
        auto c = nueva("");
        c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {"uno"});
    }
    auto c = db::Conexion::abrir(ruta(), "secreta");
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM T").toLong(), 1);
    c->cerrar();
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), ""); }), NumError::ClaveNoValida);
}

TEST_F(ConexionTest, ErroresDelMotorTienenSusNumeros)
{
    auto c = nueva("");
    c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {"uno"});
    const std::vector<std::pair<QString, int>> casos = {
        {"INSERT INTO T (Nombre) VALUES ('uno')", NumError::ValorDuplicado},
        {"SELECT * FROM NoExiste", NumError::TablaEntradaNoEncontrada},
        {"DROP TABLE NoExiste", NumError::TablaNoExiste},
        {"UPDATE T SET Columna = 1", NumError::PocosParametros},
        {"CREATE TABLE T (X INTEGER)", NumError::TablaYaExiste},
        {"SELEC 1", NumError::ErrorSintaxis},
    };
    for (const auto& [sql, numero] : casos)
        EXPECT_EQ(numeroDe([&] { c->ejecutar(sql); }), numero) << sql.toStdString();
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta("no.fin"), ""); }), NumError::ArchivoBaseNoEncontrado);
}

TEST_F(ConexionTest, TextosConCaracteresDeSqlSeGuardanTalCual)
{
    auto c = nueva("");
    const QStringList textos = {"O'Brien", "a'; DROP TABLE T; --", "x\" OR 1=1 --", "ñandú ;--"};
    for (const QString& t : textos)
        c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {t});
    for (const QString& t : textos)
        EXPECT_EQ(c->valorEscalar("SELECT Nombre FROM T WHERE Nombre = ?", {t}).toString(), t);
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM T").toLong(), textos.size());
}

TEST_F(ConexionTest, FechasYBooleanosSeGuardanEnSuFormaCanonica)
{
    auto c = nueva("");
    const QDateTime f = Fecha::crear(2024, 2, 29, 13, 5, 9);
    c->ejecutar("INSERT INTO T (Nombre, Fecha, Activo, Peso) VALUES (?,?,?,?)", {"a", f, true, 12.5});
    EXPECT_EQ(c->valorEscalar("SELECT typeof(Fecha) || '|' || Fecha || '|' || Activo FROM T").toString(),
              "text|2024-02-29 13:05:09|-1");
    const db::Resultado r = c->consultar("SELECT Fecha, Activo, Peso, ID FROM T");
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][0].tipo(), Variant::Tipo::Date);
    EXPECT_EQ(r.filas[0][0].toDate(), f);
    EXPECT_EQ(r.filas[0][1].tipo(), Variant::Tipo::Boolean);
    EXPECT_TRUE(r.filas[0][1].toBool());
    EXPECT_DOUBLE_EQ(r.filas[0][2].toDouble(), 12.5);
    EXPECT_EQ(r.columnas[3].tabla, "T");
    EXPECT_EQ(r.columnas[3].columnaOrigen, "ID");
}

TEST_F(ConexionTest, ArchivoExclusivoRechazaUnaSegundaApertura)
{
    { nueva(""); }
    auto a = db::Conexion::abrir(ruta(), "", {.exclusiva = true});
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), ""); }), NumError::ArchivoEnUso);
}

// A read-only file would open for reading only and fail later; it is refused at once, with
// nothing left beside it, whether it has a key or would get one.
TEST_F(ConexionTest, ArchivoDeSoloLecturaSeRechazaSinDejarNada)
{
    for (const QString& clave : {QString(), QString("secreta")}) {
        const QString r = ruta(clave.isEmpty() ? "plano.fin" : "cifrado.fin");
        {
            auto c = nueva(clave, QFileInfo(r).fileName());
            c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {"uno"});
        }
        ASSERT_TRUE(QFile::setPermissions(r, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray antes = bytesDe(r);
        for (const QString& intento : {clave, QString("secreta")}) {
            try {
                db::Conexion::abrir(r, intento);
                ADD_FAILURE() << "opened a read-only file";
            } catch (const ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), NumError::NoActualizable);
                EXPECT_TRUE(e.descripcion().contains(r)) << e.descripcion().toStdString();
                EXPECT_TRUE(e.descripcion().contains("solo lectura")) << e.descripcion().toStdString();
            }
        }
        EXPECT_EQ(bytesDe(r), antes);
        EXPECT_EQ(archivosAlLado(r), QStringList());
    }
}

// A check that refuses the file runs before anything is written: another program's database,
// in either journal mode, keeps every byte, gets no key and no journal change, and nothing is
// left beside it.
TEST_F(ConexionTest, UnaComprobacionQueRechazaDejaElArchivoComoEstaba)
{
    const db::Conexion::Opciones soloFincas{.comprobar = [](db::Conexion& c) {
        if (!c.existeTabla("T"))
            throw ErrorEjecucion(3343, "no es de las nuestras");
    }};
    for (const char* modo : {"DELETE", "WAL"}) {
        const QString r = ruta(QString("ajena-%1.db").arg(modo));
        baseAjena(r, modo);
        const QByteArray antes = bytesDe(r);
        for (const QString& clave : {QString(), QString("secreta")}) {
            EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(r, clave, soloFincas); }), 3343) << modo;
            EXPECT_EQ(bytesDe(r), antes) << modo;
            EXPECT_EQ(archivosAlLado(r), QStringList()) << modo;
        }
    }
}

// The first opening with a key of a plain file writes the keyed copy beside it and moves it in
// with one rename: at every moment the name holds the plain file or the keyed one, whole. The
// file keeps its permissions and no temporary file stays.
TEST_F(ConexionTest, LaPrimeraAperturaConClaveNuncaDejaElNombreSinUnArchivoEntero)
{
    {
        auto c = nueva("");
        for (int i = 0; i < 300; ++i)
            c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {QString("animal %1").arg(i)});
    }
    ASSERT_TRUE(QFile::setPermissions(ruta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    int vistos = 0;
    {
        const auto esElArchivo = [&](const QString& destino) { return destino == ruta(); };
        // What a crash now leaves, opened as the next run would: plain before the rename, keyed
        // after it, with every row either way.
        VigiaReemplazos vigia(loQueQueda(esElArchivo, ruta("queda.fin"), [&](fs::EtapaReemplazo etapa, const QString& queda) {
            const bool plano = bytesDe(queda).startsWith("SQLite format 3");
            EXPECT_EQ(plano, etapa < fs::EtapaReemplazo::Renombrado) << static_cast<int>(etapa);
            auto c = db::Conexion::abrir(queda, plano ? QString() : QString("secreta"));
            EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM T").toLong(), 300) << static_cast<int>(etapa);
            ++vistos;
        }));
        auto c = db::Conexion::abrir(ruta(), "secreta");
        EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM T").toLong(), 300);
    }
    EXPECT_EQ(vistos, 4);
    EXPECT_EQ(modoDe(ruta()), 0640);
    QFile::remove(ruta("queda.fin"));
    EXPECT_EQ(archivosAlLado(ruta()), QStringList());
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), ""); }), NumError::ClaveNoValida);
}

// A plain file that another program holds open is not given the key behind its back: the
// opening is refused and the file stays plain and whole.
TEST_F(ConexionTest, ArchivoSinClaveEnUsoNoSeCifra)
{
    {
        auto c = nueva("");
        c->ejecutar("INSERT INTO T (Nombre) VALUES (?)", {"uno"});
    }
    auto otroPrograma = db::Conexion::abrir(ruta(), "");
    EXPECT_EQ(numeroDe([&] { db::Conexion::abrir(ruta(), "secreta"); }), NumError::ArchivoEnUso);
    EXPECT_TRUE(bytesDe(ruta()).startsWith("SQLite format 3"));
    EXPECT_EQ(otroPrograma->valorEscalar("SELECT Nombre FROM T").toString(), "uno");
    otroPrograma->cerrar();
    EXPECT_EQ(archivosAlLado(ruta()), QStringList());
    EXPECT_EQ(db::Conexion::abrir(ruta(), "secreta")->valorEscalar("SELECT count(*) FROM T").toLong(), 1);
}

} // namespace
