// The breed catalogue: a breed found by name or short name in any letter case, stored as a new
// row and then updated in place, loaded by id, and an unknown id or name changing nothing.
#include "FincaPrueba.h"

#include "animals/CRaza.h"
#include "platform/core/Fecha.h"

namespace {

class CatalogoRazasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    int insertar(const QString& nombre, const QString& corto)
    {
        conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {nombre, corto});
        return static_cast<int>(conexion()->ultimoIdInsertado());
    }
};

TEST_F(CatalogoRazasTest, IdPorNombreONombreCorto)
{
    const int landrace = insertar("Landrace", "LD");
    const int duroc = insertar("Duroc d'Or", "DU");
    for (int tipo : {0, 1}) {
        CRaza& r = CRaza::Compartido();
        EXPECT_EQ(r.ObtenerIDRaza("Landrace", tipo), landrace);
        EXPECT_EQ(r.ObtenerIDRaza("ld", tipo), landrace) << "short name, letter case aside";
        EXPECT_EQ(r.ObtenerIDRaza("LANDRACE", tipo), landrace);
        EXPECT_EQ(r.ObtenerIDRaza("Duroc d'Or", tipo), duroc) << "an apostrophe is only a character";
        EXPECT_EQ(r.ObtenerIDRaza("Pietrain", tipo), 0);
        EXPECT_EQ(r.ObtenerIDRaza("", tipo), 0);
    }
    EXPECT_TRUE(CRaza::Compartido().Error().isEmpty());
}

TEST_F(CatalogoRazasTest, GuardarInsertaYLuegoActualiza)
{
    insertar("Landrace", "LD");
    CRaza r;
    r.IDRaza = 999;
    r.Nombre = "Large White";
    r.NombreCorto = "LW";
    ASSERT_TRUE(r.Guardar());
    const int nuevo = r.IDRaza;
    EXPECT_NE(nuevo, 999) << "the new row's id is read back";
    const auto fila = conexion()->consultar("SELECT Nombre, NombreCorto, Creado, Modificado, GuidListaRaza FROM Razas "
                                            "WHERE IDRaza = ?",
                                            {nuevo});
    ASSERT_EQ(fila.filas.size(), 1u);
    EXPECT_EQ(fila.filas[0][0].toString(), "Large White");
    EXPECT_EQ(fila.filas[0][1].toString(), "LW");
    EXPECT_FALSE(fila.filas[0][2].sinValor());
    EXPECT_TRUE(fila.filas[0][4].toString().startsWith("{"));

    // The second store updates that row and never touches its creation stamp.
    conexion()->ejecutar("UPDATE Razas SET Creado = ?, Modificado = ? WHERE IDRaza = ?",
                         {Fecha::crear(2020, 1, 1), Fecha::crear(2020, 1, 1), nuevo});
    r.Nombre = "Large White Ingles";
    ASSERT_TRUE(r.Guardar());
    EXPECT_EQ(r.IDRaza, nuevo);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Razas").toLong(), 2);
    const auto despues = conexion()->consultar("SELECT Nombre, Creado, Modificado FROM Razas WHERE IDRaza = ?", {nuevo});
    EXPECT_EQ(despues.filas[0][0].toString(), "Large White Ingles");
    EXPECT_EQ(despues.filas[0][1].toDate(), Fecha::crear(2020, 1, 1));
    EXPECT_GT(despues.filas[0][2].toDate(), Fecha::crear(2020, 1, 1));
}

TEST_F(CatalogoRazasTest, InitCargaYUnIdDesconocidoNoCambiaNada)
{
    const int id = insertar("Pietrain", "PI");
    CRaza r;
    r.Init(id);
    EXPECT_EQ(r.IDRaza, id);
    EXPECT_EQ(r.Nombre, "Pietrain");
    EXPECT_EQ(r.NombreCorto, "PI");
    EXPECT_FALSE(r.Creado.isEmpty());
    EXPECT_FALSE(r.GuidListaRaza.isEmpty());
    r.Init(id + 50);
    EXPECT_EQ(r.IDRaza, id);
    EXPECT_EQ(r.Nombre, "Pietrain");
}

TEST_F(CatalogoRazasTest, UnaSentenciaRechazadaEsUnGuardadoFallido)
{
    conexion()->ejecutar("CREATE TRIGGER sinAltas BEFORE INSERT ON Razas BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    CRaza r;
    r.Nombre = "Hampshire";
    r.NombreCorto = "HA";
    EXPECT_FALSE(r.Guardar());
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Razas").toLong(), 0);
}

} // namespace
