// The installation record: composite names by the parent's type, the refresh of the whole
// hierarchy after a rename or a move of a parent, the main installation, loading and storing.
#include "InstalacionesPrueba.h"

#include "installations/CPotrero.h"
#include "platform/core/Fecha.h"

namespace {

class CPotreroTest : public InstalacionesPrueba {
protected:
    QString compuesto(int id)
    {
        return conexion()->valorEscalar("SELECT IDNombreCompuesto FROM Potreros WHERE IDPotrero = ?", {id}).toString();
    }
    QString modificado(int id)
    {
        return conexion()->valorEscalar("SELECT Modificado FROM Potreros WHERE IDPotrero = ?", {id}).toString();
    }
    void antiguo(int id)
    {
        conexion()->ejecutar("UPDATE Potreros SET Modificado = '2000-01-01 00:00:00' WHERE IDPotrero = ?", {id});
    }
};

} // namespace

TEST_F(CPotreroTest, NombreCompuestoSegunElTipoDelPadre)
{
    const int jaulaSuelta = potrero("Jaula 9", 4, corral2);
    const struct {
        const char* nombre;
        int padre;
        const char* esperado;
    } casos[] = {
        {"Galpón A", porvenir, "El Porvenir / Galpón A"},
        {"Corral 1", galponA, "El Porvenir / Galpón A / Corral 1"},
        {"Jaula 3", corral1, "El Porvenir / Galpón A / Corral 1 / Jaula 3"},
        // Under a second farm a shed takes that farm's name, but a pen starts with the main one.
        {"Galpón B", sanJose, "San José / Galpón B"},
        {"Corral 2", galponB, "El Porvenir / Galpón B / Corral 2"},
        {"Jaula 9", corral2, "El Porvenir / Galpón B / Corral 2 / Jaula 9"},
        // A cage as parent, or a parent that is not in the table: no name.
        {"Jaula 10", jaulaSuelta, ""},
        {"Corral 5", 9999, ""},
        // Names go in as given, blanks included.
        {" Corral 7 ", galponA, "El Porvenir / Galpón A /  Corral 7 "},
    };
    CPotrero p;
    for (const auto& c : casos)
        EXPECT_EQ(p.ArmarJerarquia(c.nombre, c.padre), c.esperado) << c.nombre;

    // A pen whose shed is gone: the missing grandparent is left out with its separator.
    const int corralHuerfano = potrero("Corral H", 3, 9999);
    EXPECT_EQ(p.ArmarJerarquia("Jaula H", corralHuerfano), "El Porvenir / Corral H / Jaula H");
}

TEST_F(CPotreroTest, SinGranjaNoHayPrincipalNiNombreBajoGalponesYCorrales)
{
    conexion()->ejecutar("UPDATE Potreros SET TipoInstalacion = NULL WHERE TipoInstalacion = 1");
    CPotrero p;
    EXPECT_EQ(CPotrero::ObtenerIDPotreroPrincipal(), -1);
    EXPECT_EQ(p.ArmarJerarquia("Corral 9", galponA), "");
    EXPECT_EQ(p.ArmarJerarquia("Jaula 9", corral1), "");
}

TEST_F(CPotreroTest, LaPrincipalEsLaPrimeraGranjaActivaONo)
{
    EXPECT_EQ(CPotrero::ObtenerIDPotreroPrincipal(), porvenir);
    conexion()->ejecutar("UPDATE Potreros SET Activo = 0 WHERE IDPotrero = ?", {porvenir});
    EXPECT_EQ(CPotrero::ObtenerIDPotreroPrincipal(), porvenir);
}

TEST_F(CPotreroTest, RenombrarOMoverUnPadreReconstruyeTodaLaJerarquia)
{
    const int jaula9 = potrero("Jaula 9", 4, corral2);
    CPotrero p;
    ASSERT_TRUE(p.ActualizarJerarquias());
    // Names stored as null are left alone by the refresh; give every row a stale one first.
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'viejo' WHERE IDPotreroPadre IS NOT NULL");
    ASSERT_TRUE(p.ActualizarJerarquias());
    EXPECT_EQ(compuesto(jaula3), "El Porvenir / Galpón A / Corral 1 / Jaula 3");

    // The shed is renamed and the pen of the other farm moves into it: the stored names of the
    // descendants stay until the refresh, which rebuilds all of them.
    conexion()->ejecutar("UPDATE Potreros SET Nombre = 'Galpón Norte' WHERE IDPotrero = ?", {galponA});
    conexion()->ejecutar("UPDATE Potreros SET IDPotreroPadre = ? WHERE IDPotrero = ?", {galponA, corral2});
    EXPECT_EQ(compuesto(jaula3), "El Porvenir / Galpón A / Corral 1 / Jaula 3");
    for (int id : {galponA, corral1, jaula3, corral2, jaula9, galponB})
        antiguo(id);
    ASSERT_TRUE(p.ActualizarJerarquias());
    const struct {
        int id;
        const char* nombre;
    } esperados[] = {
        {galponA, "El Porvenir / Galpón Norte"},
        {corral1, "El Porvenir / Galpón Norte / Corral 1"},
        {jaula3, "El Porvenir / Galpón Norte / Corral 1 / Jaula 3"},
        {corral2, "El Porvenir / Galpón Norte / Corral 2"},
        {jaula9, "El Porvenir / Galpón Norte / Corral 2 / Jaula 9"},
        {galponB, "San José / Galpón B"},
    };
    for (const auto& e : esperados)
        EXPECT_EQ(compuesto(e.id), e.nombre) << e.nombre;
    // Only the rows whose name changed get a new stamp; the farms keep theirs.
    EXPECT_EQ(modificado(galponB), "2000-01-01 00:00:00");
    EXPECT_NE(modificado(jaula3), "2000-01-01 00:00:00");
    EXPECT_EQ(compuesto(porvenir), "");
}

TEST_F(CPotreroTest, LaActualizacionRespetaRaicesYNombresNulosYDistingueMayusculas)
{
    const int miembro = potrero("Rancho del socio", 0, 0, true, "nombre propio");
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'el porvenir / galpón a' WHERE IDPotrero = ?", {galponA});
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'viejo' WHERE IDPotrero = ?", {galponB});
    const int huerfano = potrero("Corral H", 3, 9999, true, "algo");
    for (int id : {galponA, corral1, huerfano, galponB})
        antiguo(id);
    CPotrero p;
    ASSERT_TRUE(p.ActualizarJerarquias());
    EXPECT_EQ(compuesto(galponA), "El Porvenir / Galpón A") << "a difference of letter case is a difference";
    EXPECT_NE(modificado(galponA), "2000-01-01 00:00:00");
    EXPECT_TRUE(conexion()->valorEscalar("SELECT IDNombreCompuesto FROM Potreros WHERE IDPotrero = ?", {corral1}).esNull());
    EXPECT_EQ(modificado(corral1), "2000-01-01 00:00:00");
    EXPECT_EQ(compuesto(huerfano), "") << "an empty rebuilt name is stored over a stale one";
    EXPECT_EQ(compuesto(miembro), "nombre propio");
}

TEST_F(CPotreroTest, InitCargaLaFilaYUnIdAusenteSoloCambiaElId)
{
    conexion()->ejecutar("UPDATE Potreros SET Area = 12.5, TipoPiso = 'Cemento', IDDispositivoITH = 4, "
                         "IDNombreCompuesto = 'El Porvenir / Galpón A' WHERE IDPotrero = ?",
                         {galponA});
    CPotrero p;
    p.Init(galponA);
    EXPECT_EQ(p.Nombre, "Galpón A");
    EXPECT_DOUBLE_EQ(p.Area, 12.5);
    EXPECT_EQ(p.TipoPiso, "Cemento");
    EXPECT_EQ(p.IDDispositivoITH, 4);
    EXPECT_EQ(p.IDPotreroPadre, porvenir);
    EXPECT_EQ(p.TipoInstalacion, 2);
    EXPECT_TRUE(p.Activo);
    EXPECT_EQ(p.NombreCompuesto, "El Porvenir / Galpón A");
    EXPECT_EQ(p.IDPastoreo, -1) << "a null number loads as -1";
    EXPECT_FALSE(p.GuidListaPotrero.isEmpty());
    EXPECT_EQ(p.ObtenerNombreCompuestoPotreroById(galponA), "El Porvenir / Galpón A");

    CPotrero nadie;
    nadie.Init(4242);
    EXPECT_EQ(nadie.IDPotrero, 4242);
    EXPECT_TRUE(nadie.GuidListaPotrero.isEmpty());
    EXPECT_EQ(nadie.ObtenerNombreCompuestoPotreroById(4242), "");
}

TEST_F(CPotreroTest, GuardarInsertaConElIdMayorYLuegoActualiza)
{
    CPotrero p;
    p.Nombre = "Galpón C";
    p.TipoInstalacion = 2;
    p.IDPotreroPadre = porvenir;
    p.Activo = true;
    p.NombreCompuesto = p.ArmarJerarquia(p.Nombre, porvenir);
    p.Area = 300;
    ASSERT_TRUE(p.Guardar());
    const int maximo = filas("SELECT max(IDPotrero) FROM Potreros");
    EXPECT_EQ(p.IDPotrero, maximo);
    CPotrero leido;
    leido.Init(p.IDPotrero);
    EXPECT_EQ(leido.Nombre, "Galpón C");
    EXPECT_EQ(leido.NombreCompuesto, "El Porvenir / Galpón C");
    EXPECT_DOUBLE_EQ(leido.Area, 300);
    EXPECT_LE(Fecha::desdeTexto(leido.Creado), Fecha::desdeTexto(leido.Modificado));

    // Stored again: the same row, no second one.
    leido.Nombre = "Galpón Sur";
    ASSERT_TRUE(leido.Guardar());
    EXPECT_EQ(filas("SELECT count(*) FROM Potreros WHERE Nombre LIKE 'Galpón %' AND IDPotreroPadre = ?", {porvenir}), 2);

    // A root loaded with its null parent (-1) stays a root when stored back.
    CPotrero raiz;
    raiz.Init(sanJose);
    ASSERT_EQ(raiz.IDPotreroPadre, -1);
    ASSERT_TRUE(raiz.Guardar());
    EXPECT_TRUE(conexion()->valorEscalar("SELECT IDPotreroPadre FROM Potreros WHERE IDPotrero = ?", {sanJose}).esNull());
    EXPECT_TRUE(conexion()->valorEscalar("SELECT IDPastoreo FROM Potreros WHERE IDPotrero = ?", {sanJose}).esNull());
}
