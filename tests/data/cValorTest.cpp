// The valuation price record: load by key, insert of a new key with its GUID read back, update
// by GUID, and a refused statement reported as a failed save.
#include "FincaPrueba.h"

#include "data/cValor.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QRegularExpression>

class ValorTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    int filas() { return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM ParamValor").toLong()); }
    db::Resultado fila(const QString& guid)
    {
        return conexion()->consultar("SELECT Fecha, Edad, Valor, PorKilo, Sexo, Modificado FROM ParamValor "
                                     "WHERE GuidValorizacionParametro = ?",
                                     {guid});
    }
    QString insertarFila(double valor)
    {
        conexion()->ejecutar("INSERT INTO ParamValor (Fecha, Edad, Valor, PorKilo, Sexo, Modificado) VALUES (?, 6, ?, 0, -1, ?)",
                             {Fecha::crear(2024, 3, 1), valor, Fecha::crear(2020, 1, 1)});
        return conexion()->valorEscalar("SELECT GuidValorizacionParametro FROM ParamValor").toString();
    }
};

TEST_F(ValorTest, ClaveNuevaSeInsertaYLeeSuGuid)
{
    cValor v;
    v.setFecha("2024-03-01");
    v.setEdad(6);
    v.setValor(1250.123456);
    v.setPorKilo(true);
    v.setSexo(true);
    EXPECT_TRUE(v.Guardar());
    EXPECT_EQ(filas(), 1);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(v.GuidValorizacionParametro())
                    .hasMatch())
        << v.GuidValorizacionParametro().toStdString();
    EXPECT_FALSE(v.Creado().isEmpty());
    const auto r = fila(v.GuidValorizacionParametro());
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][0].toDate(), Fecha::crear(2024, 3, 1));
    EXPECT_EQ(r.filas[0][1].toLong(), 6);
    EXPECT_DOUBLE_EQ(r.filas[0][2].toDouble(), 1250.1235);   // currency keeps four decimals
    EXPECT_TRUE(r.filas[0][3].toBool());
    EXPECT_TRUE(r.filas[0][4].toBool());
    EXPECT_GE(r.filas[0][5].toDate(), Fecha::hoy());
}

TEST_F(ValorTest, InitEncuentraLaFilaComparandoLaFechaComoFecha)
{
    const QString guid = insertarFila(900);
    cValor v;
    v.setValor(5);
    v.Init("2024-03-01", 6, false, true);
    EXPECT_DOUBLE_EQ(v.Valor(), 900);
    EXPECT_EQ(v.GuidValorizacionParametro(), guid);
    EXPECT_EQ(Fecha::desdeTexto(v.Fecha()), Fecha::crear(2024, 3, 1));
    EXPECT_EQ(Fecha::desdeTexto(v.Modificado()), Fecha::crear(2020, 1, 1));

    // Another key: only the four key values change.
    cValor otro;
    otro.setValor(77);
    otro.setGuidValorizacionParametro("{X}");
    otro.Init("2024-03-01", 6, true, true);
    EXPECT_DOUBLE_EQ(otro.Valor(), 77);
    EXPECT_EQ(otro.GuidValorizacionParametro(), "{X}");
    EXPECT_TRUE(otro.PorKilo());
}

TEST_F(ValorTest, MismosCincoValoresActualizanSoloLaFilaDeSuGuid)
{
    const QString guid = insertarFila(900);
    // A record loaded by Init updates its own row's stamp; nothing is inserted.
    cValor cargado;
    cargado.Init("2024-03-01", 6, false, true);
    EXPECT_TRUE(cargado.Guardar());
    EXPECT_EQ(filas(), 1);
    EXPECT_GE(fila(guid).filas[0][5].toDate(), Fecha::hoy());

    // A fresh record with the same five values and no GUID changes no row, and still succeeds.
    conexion()->ejecutar("UPDATE ParamValor SET Modificado = ?", {Fecha::crear(2020, 1, 1)});
    cValor fresco;
    fresco.setFecha("2024-03-01");
    fresco.setEdad(6);
    fresco.setValor(900);
    fresco.setSexo(true);
    EXPECT_TRUE(fresco.Guardar());
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(fila(guid).filas[0][5].toDate(), Fecha::crear(2020, 1, 1));
}

TEST_F(ValorTest, PrecioNuevoParaUnaClaveExistenteCambiaEsaFila)
{
    const QString guid = insertarFila(900);
    cValor v;
    v.Init("2024-03-01", 6, false, true);
    v.setValor(1000);
    v.setGuidValorizacionParametro(QString());
    EXPECT_TRUE(v.Guardar());
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(v.GuidValorizacionParametro(), guid);
    EXPECT_DOUBLE_EQ(fila(guid).filas[0][2].toDouble(), 1000);
}

TEST_F(ValorTest, InitSinFilaYLuegoGuardarInsertaLaClave)
{
    cValor v;
    v.setValor(321);
    v.Init("2023-12-31", 12, true, false);
    EXPECT_DOUBLE_EQ(v.Valor(), 321);
    EXPECT_TRUE(v.Guardar());
    EXPECT_EQ(filas(), 1);
    EXPECT_DOUBLE_EQ(fila(v.GuidValorizacionParametro()).filas[0][2].toDouble(), 321);
}

TEST_F(ValorTest, SentenciaRechazadaEsUnGuardadoFallido)
{
    conexion()->ejecutar("CREATE TRIGGER sinCambios BEFORE UPDATE ON ParamValor BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    cValor v;
    v.setFecha("2024-03-01");
    v.setEdad(6);
    v.setValor(10);
    EXPECT_FALSE(v.Guardar());   // the key would go in, the price does not
    EXPECT_EQ(filas(), 0) << "a refused save leaves no row without its price";

    conexion()->ejecutar("CREATE TRIGGER sinAltas BEFORE INSERT ON ParamValor BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    cValor otro;
    otro.setFecha("2024-04-01");
    otro.setEdad(6);
    EXPECT_FALSE(otro.Guardar());
    EXPECT_EQ(filas(), 0);
}

TEST_F(ValorTest, FechaQueNoEsFechaEsUnGuardadoFallido)
{
    // The handler passes a type mismatch over without asking; the steps go on, but nothing was
    // stored, so the caller must hear of it.
    cValor v;
    v.setFecha("no es fecha");
    v.setEdad(6);
    v.setValor(10);
    EXPECT_FALSE(v.Guardar());
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}
