// The identification record of an animal: load, store, lookups and the visible name that
// follows the farm's identification scheme.
#include "FincaPrueba.h"

#include "animals/CIdentificacion.h"

namespace {

class RegistroIdentificacionTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        auto c = conexion();
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (5, 'Viejo'), (6, 'Otro')");
        c->ejecutar("DELETE FROM TipoIdentificacion");
        c->ejecutar("INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion) VALUES "
                    "(1, 'Nombre'), (2, 'Orejera'), (3, 'IdentificacionNacional'), (4, 'IdentificacionSanitaria'), "
                    "(5, 'Tatuaje')");
        c->ejecutar("ALTER TABLE Identificacion ADD COLUMN Tatuaje VARCHAR(50)");
    }
    Variant uno(const QString& sql) { return conexion()->valorEscalar(sql); }
    void esquema(const QString& tipo)
    {
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'");
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', ?)", {tipo});
    }
};

TEST_F(RegistroIdentificacionTest, GuardarInsertaYLuegoConservaLoAjeno)
{
    CIdentificacion i;
    i.Nombre = "previo";
    i.Init(5);
    EXPECT_EQ(i.IDAnimal, 5);
    EXPECT_EQ(i.Nombre, "previo") << "without a row only the number changes";

    CIdentificacion n;
    n.Init(5);
    n.Nombre = "Viejo";
    n.Orejera = "E-5";
    n.IdentificacionNacional = "MX-1";
    ASSERT_TRUE(n.Guardar());
    EXPECT_TRUE(n.Error.isEmpty());
    EXPECT_EQ(uno("SELECT count(*) FROM Identificacion WHERE IDAnimal = 5").toLong(), 1);

    conexion()->ejecutar("UPDATE Identificacion SET Otra = 'x', Tatuaje = 'T9', Creado = '2020-01-01 00:00:00', "
                         "Modificado = '2020-01-01 00:00:00' WHERE IDAnimal = 5");
    CIdentificacion r;
    r.Init(5);
    EXPECT_EQ(r.Orejera, "E-5");
    EXPECT_EQ(r.Otra, "x");
    EXPECT_FALSE(r.GuidIdentificacion.isEmpty());
    EXPECT_TRUE(r.GuidIdentificacion.startsWith('{'));
    r.Orejera = "E-55";
    ASSERT_TRUE(r.Guardar());
    EXPECT_EQ(uno("SELECT Orejera || '|' || Otra || '|' || Tatuaje || '|' || Creado FROM Identificacion WHERE IDAnimal = 5")
                  .toString(),
              "E-55|x|T9|2020-01-01 00:00:00");
    EXPECT_NE(uno("SELECT Modificado FROM Identificacion WHERE IDAnimal = 5").toString(), "2020-01-01 00:00:00");
    EXPECT_EQ(uno("SELECT count(*) FROM Identificacion").toLong(), 1);
}

TEST_F(RegistroIdentificacionTest, AnimalCeroNoSeGuarda)
{
    CIdentificacion i;
    i.Nombre = "X";
    EXPECT_EQ(i.ValidarDatos(), "El animal no existe.\r\n");
    EXPECT_FALSE(i.Guardar());
    EXPECT_EQ(i.Error, "El animal no existe.\r\n");
    EXPECT_EQ(i.GrabarNombre("Y"), "El animal no existe.\r\n");
    EXPECT_EQ(uno("SELECT count(*) FROM Identificacion").toLong(), 0);
}

TEST_F(RegistroIdentificacionTest, Consultas)
{
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (5, 'Viejo', 'E-5'), (6, 'Otro', NULL)");
    CIdentificacion i;
    EXPECT_EQ(i.ObtenerOrejeraPorIdAnimal(5), "E-5");
    EXPECT_EQ(i.ObtenerOrejeraPorIdAnimal(6), "");
    EXPECT_EQ(i.ObtenerOrejeraPorIdAnimal(99), "");
    EXPECT_EQ(i.ObtenerNombrePorIdAnimal(6), "Otro");
    EXPECT_EQ(i.ObtenerIDAnimalPorNombre("Otro"), 6);
    EXPECT_EQ(i.ObtenerIDAnimalPorNombre("Nadie"), 0);
    EXPECT_EQ(i.ObtenerIDAnimalPorOrejera("E-5"), 5);
    EXPECT_EQ(i.ObtenerIDAnimalPorOrejera("E-0"), 0);
}

TEST_F(RegistroIdentificacionTest, GrabarPorOperacion)
{
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (6, 'Otro', 'E-6')");
    CIdentificacion i;
    i.IDAnimal = 6;
    i.Nombre = "Nuevo";
    EXPECT_EQ(i.GrabarNombreSP(), "");
    EXPECT_EQ(uno("SELECT Nombre || '|' || Orejera FROM Identificacion WHERE IDAnimal = 6").toString(), "Nuevo|E-6");
    CIdentificacion j;
    EXPECT_EQ(j.GrabarSiniigaPorId(5, "S-77"), "");
    EXPECT_EQ(j.GrabarNombrePorId(5, "Cinco"), "");
    EXPECT_EQ(uno("SELECT Nombre || '|' || IdentificacionNacional FROM Identificacion WHERE IDAnimal = 5").toString(),
              "Cinco|S-77");
}

TEST_F(RegistroIdentificacionTest, NombreVisibleSegunElEsquema)
{
    CIdentificacion i;
    i.Init(5);
    i.Nombre = "Por Nombre";
    i.Orejera = "Por Orejera";
    const struct {
        const char* tipo;
        const char* esperado;
    } casos[] = {{"2", "Por Orejera"}, {"1", "Por Nombre"}, {"4", "Por Nombre"} /* empty column: unchanged */,
                 {"5", "T-1"} /* a type the farm added */, {"9", "T-1"} /* no such type */};
    for (const auto& c : casos) {
        if (QString(c.tipo) == "5")
            conexion()->ejecutar("UPDATE Identificacion SET Tatuaje = 'T-1' WHERE IDAnimal = 5");
        esquema(c.tipo);
        i.GrabarIdentificacionCompleta();
        EXPECT_EQ(uno("SELECT Nombre FROM Animales WHERE IDAnimal = 5").toString(), c.esperado) << c.tipo;
    }
    EXPECT_EQ(uno("SELECT Nombre FROM Animales WHERE IDAnimal = 6").toString(), "Otro");

    // An animal that is not stored: its identification is kept, nothing is renamed.
    esquema("1");
    CIdentificacion sinAnimal;
    sinAnimal.Init(77);
    sinAnimal.Nombre = "Fantasma";
    sinAnimal.GrabarIdentificacionCompleta();
    EXPECT_EQ(uno("SELECT count(*) FROM Identificacion WHERE IDAnimal = 77").toLong(), 1);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE Nombre = 'Fantasma'").toLong(), 0);
}

} // namespace
