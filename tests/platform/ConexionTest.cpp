// The farm-file engine: keys, error numbers, dates and bound parameters.
#include "NumeroError.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {


class ConexionTest : public ::testing::Test {
protected:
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

} // namespace
