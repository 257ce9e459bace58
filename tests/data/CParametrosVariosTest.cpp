// The farm parameters holder: memory reads, writes stored at once, defaults, and the shared
// holder's life across farm files.
#include "FincaPrueba.h"

#include "data/CParametrosVarios.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

class ParametrosTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        CParametrosVarios::NullInstancia();
        abrirFincaNueva();
    }
    void TearDown() override
    {
        CParametrosVarios::NullInstancia();
        FincaPrueba::TearDown();
    }
    void insertar(const QString& nombre, const Variant& valor)
    {
        conexion()->ejecutar("INSERT INTO ParametrosVarios(Nombre, Valor) VALUES(?, ?)", {nombre, valor});
    }
    int filas(const QString& nombre)
    {
        return static_cast<int>(conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toLong());
    }
    Variant guardado(const QString& nombre)
    {
        return conexion()->valorEscalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    }
};

TEST_F(ParametrosTest, LeeDeMemoriaYGuardaAlInstante)
{
    insertar("DiasGestacion", "114");
    insertar("PuertoSensor", Variant::null());
    auto p = CParametrosVarios::Instancia();
    EXPECT_EQ(p->DiasGestacion(), "114");
    EXPECT_EQ(p->PuertoSensor(), "");          // a stored null reads as empty text
    EXPECT_EQ(p->PrefijoFinca(), "");          // a missing key reads as empty text...
    EXPECT_EQ(filas("PrefijoFinca"), 0);       // ...and writes nothing

    // A change made behind the holder's back is not seen: reads come from memory.
    conexion()->ejecutar("UPDATE ParametrosVarios SET Valor = '120' WHERE Nombre = 'DiasGestacion'");
    EXPECT_EQ(p->DiasGestacion(), "114");

    // A write creates the missing row (name only, then value and stamp) and is in memory at once.
    p->setPrefijoFinca("ABC");
    EXPECT_EQ(guardado("PrefijoFinca").toString(), "ABC");
    EXPECT_EQ(p->PrefijoFinca(), "ABC");
    const auto fila = conexion()->consultar(
        "SELECT Creado, Modificado, GuidFincaParametro FROM ParametrosVarios WHERE Nombre = 'PrefijoFinca'");
    ASSERT_EQ(fila.filas.size(), 1u);
    EXPECT_FALSE(fila.filas[0][0].esNull());
    EXPECT_FALSE(fila.filas[0][1].esNull());
    const QString guid = fila.filas[0][2].toString();
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith('{') && guid.endsWith('}'));
    EXPECT_EQ(guid, guid.toUpper());
}

TEST_F(ParametrosTest, PropiedadesUsanSuClave)
{
    auto p = CParametrosVarios::Instancia();
    p->setTitulo("Granja");
    p->setPasswordEconomia("hash$sal");
    p->setFechaUltimaCopiaExterna("2024-03-01");
    EXPECT_EQ(guardado("Titulos").toString(), "Granja");   // the title lives under "Titulos"
    EXPECT_EQ(guardado("PasswordEconomia").toString(), "hash$sal");
    EXPECT_EQ(p->Titulo(), "Granja");
    EXPECT_EQ(p->PasswordEconomia(), "hash$sal");
    EXPECT_EQ(p->FechaUltimaCopiaExterna(), "2024-03-01");
}

TEST_F(ParametrosTest, ValoresPorDefectoSeGuardanAlLeer)
{
    insertar("PeriodoCostoPromedio", Variant::null());
    auto p = CParametrosVarios::Instancia();
    EXPECT_EQ(p->FilasPorListado(), "54");
    EXPECT_EQ(guardado("FilasPorListado").toString(), "54");
    EXPECT_EQ(filas("DiasCorreoLimiteInsumo"), 0);   // only the property read stores its default
    EXPECT_EQ(p->PeriodoCostoPromedio(), "6");
    EXPECT_EQ(filas("PeriodoCostoPromedio"), 1);     // the null row is filled, not doubled
    EXPECT_EQ(guardado("PeriodoCostoPromedio").toString(), "6");
    EXPECT_EQ(p->DiasCorreoLimiteInsumo(), "3");

    // A stored value wins over the default.
    p->setFilasPorListado("40");
    EXPECT_EQ(p->FilasPorListado(), "40");
}

TEST_F(ParametrosTest, FechaCruceSiempreVuelveASuValorFijo)
{
    auto p = CParametrosVarios::Instancia();
    p->setFechaCruceValidoLM("2020/01/01");
    EXPECT_EQ(guardado("FechaCruceValidoLM").toString(), "2020/01/01");
    EXPECT_EQ(p->FechaCruceValidoLM(), "2015/12/31");
    EXPECT_EQ(guardado("FechaCruceValidoLM").toString(), "2015/12/31");
}

TEST_F(ParametrosTest, TextosConCaracteresDeSqlSeGuardanTalCual)
{
    auto p = CParametrosVarios::Instancia();
    const QStringList casos = {"O'Brien", "x'; DROP TABLE ParametrosVarios; --", "a -- b", "\"comillas\""};
    for (const QString& v : casos) {
        p->setMiembroClave(v);
        EXPECT_EQ(guardado("MiembroClave").toString(), v);
    }
    // An odd name reaches the statements as a value too.
    p->GuardarParametro("Raro'; --", "v");
    EXPECT_EQ(guardado("Raro'; --").toString(), "v");
    EXPECT_TRUE(conexion()->existeTabla("ParametrosVarios"));
    CParametrosVarios::NullInstancia();
    EXPECT_EQ(CParametrosVarios::Instancia()->MiembroClave(), casos.last());
}

TEST_F(ParametrosTest, NombresRepetidosYMayusculas)
{
    insertar("EdadVentaCerdo", "150");
    insertar("EdadVentaCerdo", "160");
    insertar("titulos", "minusculas");
    auto p = CParametrosVarios::Instancia();
    EXPECT_EQ(p->EdadVentaCerdo(), "160");    // the row read last wins
    EXPECT_EQ(p->Titulo(), "");               // memory compares keys exactly
    p->setEdadVentaCerdo("170");              // a write updates both rows
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Valor = '170'").toLong(), 2);
    p->setTitulo("T");                        // the database ignores letter case
    EXPECT_EQ(filas("Titulos"), 1);
    EXPECT_EQ(guardado("titulos").toString(), "T");
}

// A value the file refuses is reported, and memory keeps the value the file holds; a new
// parameter's row is not left behind without its value.
TEST_F(ParametrosTest, UnValorQueLaFincaRechazaNoLlegaALaMemoria)
{
    insertar("DiasGestacion", "114");
    conexion()->ejecutar("CREATE TRIGGER sinCambios BEFORE UPDATE ON ParametrosVarios BEGIN SELECT RAISE(ABORT, 'no'); END");
    auto p = CParametrosVarios::Instancia();
    for (int respuesta : {dialogs::vbIgnore, dialogs::vbAbort}) {
        dialogs::Guion::responder(respuesta);
        p->setDiasGestacion("120");
        EXPECT_EQ(p->DiasGestacion(), "114") << respuesta;
        EXPECT_EQ(guardado("DiasGestacion").toString(), "114") << respuesta;
        dialogs::Guion::responder(respuesta);
        p->setPuertoBascula("3");
        EXPECT_EQ(p->PuertoBascula(), "") << respuesta;
        EXPECT_EQ(filas("PuertoBascula"), 0) << respuesta;
    }
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 4u);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores WHERE Procedimiento = 'GuardarParametro'").toLong(),
              4);
}

TEST_F(ParametrosTest, InstanciaCompartidaYPrivadas)
{
    insertar("ZoomPotrero", "5");
    auto compartida = CParametrosVarios::Instancia();
    EXPECT_EQ(CParametrosVarios::Instancia(), compartida);

    // A private holder writes the table and its own map only.
    CParametrosVarios privada;
    privada.setZoomPotrero("7");
    EXPECT_EQ(privada.ZoomPotrero(), "7");
    EXPECT_EQ(compartida->ZoomPotrero(), "5");

    // Dropping the shared holder makes the next use read the table again; a kept holder keeps
    // its old values.
    CParametrosVarios::NullInstancia();
    auto nueva = CParametrosVarios::Instancia();
    EXPECT_NE(nueva, compartida);
    EXPECT_EQ(nueva->ZoomPotrero(), "7");
    EXPECT_EQ(compartida->ZoomPotrero(), "5");
}

TEST_F(ParametrosTest, OtraFincaDaOtrosValoresTrasNullInstancia)
{
    CParametrosVarios::Instancia()->setVelocidadSensor("9600");
    ConexionFinca::cerrar();
    abrirFinca(crearFinca("Otra.fin"));
    CParametrosVarios::NullInstancia();
    EXPECT_EQ(CParametrosVarios::Instancia()->VelocidadSensor(), "");
}
