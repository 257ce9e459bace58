// Loading an animal (columns, parents' names, ear tag and breed composition) and storing a
// semen sire.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "data/basDatosRaza.h"
#include "platform/core/Fecha.h"

namespace {

class PajillaYCargaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gSQLRazaPendiente.limpiar();
    }
    void TearDown() override
    {
        gSQLRazaPendiente.limpiar();
        FincaPrueba::TearDown();
    }
    Variant uno(const QString& sql) { return conexion()->valorEscalar(sql); }
    static void fechas(CAnimal& a)
    {
        a.setFechaNacimiento(Fecha::crear(2020, 3, 5));
        a.setFechaIngresoSistema(Fecha::crear(2021, 1, 2));
    }
};

TEST_F(PajillaYCargaTest, CargaDeColumnasYPadres)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Color, IDPadre, IDMadre, Motivodeingreso, Fechadesalida, "
                         "FechaCastracion, Presente) VALUES (1, 'Padre', NULL, 77, -1, NULL, NULL, NULL, -1), "
                         "(2, 'Madre', 'Rojo', 0, 0, 3, '2024-03-05 00:00:00', '2023-01-02 00:00:00', 0), "
                         "(3, 'Cria', 'Negro', 1, 2, 1, NULL, NULL, -1)");
    CAnimal buscador;
    auto cria = buscador.BuscarAnimal(3, true);
    EXPECT_EQ(cria->Padre, "Padre");
    EXPECT_EQ(cria->Madre, "Madre");
    EXPECT_EQ(cria->Color, "Negro");
    auto padre = buscador.BuscarAnimal(1, true);
    EXPECT_TRUE(padre->Padre.isEmpty()) << "a sire number without a row";
    EXPECT_TRUE(padre->Madre.isEmpty());
    EXPECT_TRUE(padre->Color.isEmpty());
    EXPECT_TRUE(padre->sFechaSalidaGranja.isEmpty());
    auto madre = buscador.BuscarAnimal(2, true);
    EXPECT_TRUE(madre->Padre.isEmpty()) << "sire 0";
    EXPECT_EQ(madre->sFechaSalidaGranja, "05/03/2024");
    EXPECT_EQ(madre->textoFechaCastrado(), "02/01/2023");
    EXPECT_EQ(madre->idMotivoIngreso, 3);
    EXPECT_EQ(madre->MotivoIngreso(), "Donación");
    EXPECT_TRUE(buscador.sFechaSalidaGranja.isEmpty()) << "the finder's own values are not touched";
}

TEST_F(PajillaYCargaTest, ComposicionDeRaza)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1, 'Uno'), (2, 'Dos')");
    conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) "
                         "VALUES (1, 4, 1, 2, NULL, NULL, NULL)");
    CAnimal buscador;
    auto a = buscador.BuscarAnimal(1, false);
    EXPECT_EQ(a->IDRaza[0], 4);
    EXPECT_EQ(a->Num[0], 1);
    EXPECT_EQ(a->Den[0], 2);
    EXPECT_EQ(a->IDRaza[1], -1);
    EXPECT_EQ(a->Num[1], -1) << "a null fraction loads as -1";
    EXPECT_EQ(a->Den[1], -1);
    auto b = buscador.BuscarAnimal(2, false);
    EXPECT_EQ(b->IDRaza[0], -1) << "no composition: construction values";
    EXPECT_EQ(b->Num[0], 0);
    CAnimal i;
    i.Init(1);
    EXPECT_EQ(i.IDRaza[0], -1) << "Init loads no composition";
}

TEST_F(PajillaYCargaTest, PajillaNuevaYLaMismaOtraVez)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1000, 'Existente')");
    CAnimal p;
    p.NombreAnimal = "Toro X";
    p.EsPajilla = true;
    p.EsReproductor = true;
    fechas(p);
    ASSERT_TRUE(p.GrabarPajilla());
    EXPECT_EQ(p.IDAnimal, 2000);
    EXPECT_EQ(uno("SELECT Presente || Vivo || EsPajilla || Rep || Sexo || '|' || Nacimiento || '|' || IngresoSistema "
                  "FROM Animales WHERE IDAnimal = 2000")
                  .toString(),
              "00-1-10|2020-03-05 00:00:00|2021-01-02 00:00:00");
    EXPECT_FALSE(uno("SELECT Modificado FROM Animales WHERE IDAnimal = 2000").esNull());

    CAnimal q;
    q.NombreAnimal = "Toro X";
    fechas(q);
    ASSERT_TRUE(q.GrabarPajilla());
    EXPECT_EQ(q.IDAnimal, 2000) << "the same name updates the same row";
    EXPECT_EQ(uno("SELECT count(*) FROM Animales").toLong(), 2);
    EXPECT_EQ(uno("SELECT EsPajilla || Rep FROM Animales WHERE IDAnimal = 2000").toString(), "00")
        << "the update writes the object's own values over the insert's";
}

TEST_F(PajillaYCargaTest, NombreEnBlancoYRegistrosDeLosPadres)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NumAsoc) VALUES (12, 'Abuelo', 'R-12'), (13, 'Abuela', 'R-13')");
    CAnimal p;
    p.IDAnimal = 3000;
    p.NombreAnimal = "   ";
    p.IDPadre = 12;
    p.IDMadre = 13;
    p.NumeroAsociacionMadre = "R-13b";
    fechas(p);
    ASSERT_TRUE(p.GrabarPajilla());
    EXPECT_EQ(uno("SELECT Nombre || '|' || IDPadre || '|' || IDMadre FROM Animales WHERE IDAnimal = 3000").toString(),
              "3000|12|13");
    EXPECT_EQ(uno("SELECT coalesce(NumAsoc, 'nulo') FROM Animales WHERE IDAnimal = 12").toString(), "")
        << "an empty registry number clears the sire's";
    EXPECT_EQ(uno("SELECT NumAsoc FROM Animales WHERE IDAnimal = 13").toString(), "R-13b");

    CAnimal sinNombre;
    fechas(sinNombre);
    EXPECT_FALSE(sinNombre.GrabarPajilla()) << "no name, no number: nothing is stored";
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE IDAnimal = 0").toLong(), 0);
}

TEST_F(PajillaYCargaTest, EscrituraDeRazaPendienteParaElNuevoNumero)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1001, 'Uno')");
    gSQLRazaPendiente.sql = "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, ?, ?, ?)";
    gSQLRazaPendiente.valores = {-1, 7, 1.0, 1.0};
    CAnimal p;
    p.NombreAnimal = "Toro Y";
    fechas(p);
    ASSERT_TRUE(p.GrabarPajilla());
    EXPECT_EQ(p.IDAnimal, 2001);
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
    EXPECT_EQ(uno("SELECT IDRaza1 FROM RazaAnimales WHERE IDAnimal = 2001").toLong(), 7);
    EXPECT_EQ(uno("SELECT count(*) FROM RazaAnimales WHERE IDAnimal = -1").toLong(), 0);
}

} // namespace

namespace {

// Only the animal of a pending breed write is renamed: the insert names it first and the update
// last, and a -1 among its other values stays a value.
TEST_F(PajillaYCargaTest, EscrituraPendienteSoloRenombraAlAnimal)
{
    struct Caso {
        const char* nombre;
        bool actualizar;
    };
    for (const Caso c : {Caso{"insert", false}, Caso{"update", true}}) {
        // Each case starts from a farm that never held a number above 1001.
        conexion()->ejecutar("DELETE FROM Animales");
        conexion()->ejecutar("DELETE FROM sqlite_sequence WHERE name = 'Animales'");
        conexion()->ejecutar("DELETE FROM RazaAnimales");
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (1001, 'Uno')");
        if (c.actualizar) {
            conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (2001, 1, 1, 1)");
            gSQLRazaPendiente.sql = "UPDATE RazaAnimales SET IDRaza1 = ?, Num1 = ?, Den1 = ? WHERE IDAnimal = ?";
            gSQLRazaPendiente.valores = {7, -1.0, 1.0, -1};
        } else {
            gSQLRazaPendiente.sql = "INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?, ?, ?, ?)";
            gSQLRazaPendiente.valores = {-1, 7, -1.0, 1.0};
        }
        CAnimal p;
        p.NombreAnimal = "Toro Z";
        fechas(p);
        ASSERT_TRUE(p.GrabarPajilla()) << c.nombre;
        ASSERT_EQ(p.IDAnimal, 2001) << c.nombre;
        EXPECT_EQ(uno("SELECT IDRaza1 FROM RazaAnimales WHERE IDAnimal = 2001").toLong(), 7) << c.nombre;
        EXPECT_EQ(uno("SELECT Num1 FROM RazaAnimales WHERE IDAnimal = 2001").toDouble(), -1.0) << c.nombre;
        EXPECT_EQ(uno("SELECT count(*) FROM RazaAnimales").toLong(), 1) << c.nombre;
    }
}

} // namespace

namespace {

// With sire and dam known the stored composition is the one derived from theirs, whatever
// fractions the object holds; with a parent unknown it is the object's own.
TEST_F(PajillaYCargaTest, ComposicionDeUnaPajillaConPadresEsLaDerivada)
{
    conexion()->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (10, 'Padre'), (11, 'Madre')");
    conexion()->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (10, 1, 1, 1), (11, 2, 1, 1)");
    CAnimal p;
    p.NombreAnimal = "Toro D";
    p.EsPajilla = true;
    p.IDPadre = 10;
    p.IDMadre = 11;
    p.IDRaza = {2, -1, -1, -1};
    p.Num = {1, 0, 0, 0};
    p.Den = {1, 0, 0, 0};
    fechas(p);
    ASSERT_TRUE(p.GrabarPajilla());
    EXPECT_EQ(uno("SELECT IDRaza1 || '/' || Num1 || '/' || Den1 || ' ' || IDRaza2 || '/' || Num2 || '/' || Den2 "
                  "FROM RazaAnimales WHERE IDAnimal = " + QString::number(p.IDAnimal, 'f', 0))
                  .toString(),
              "1/1.0/2.0 2/1.0/2.0");
    EXPECT_TRUE(gSQLRazaPendiente.vacia());

    CAnimal q;
    q.NombreAnimal = "Toro E";
    q.EsPajilla = true;
    q.IDPadre = 10;
    q.IDRaza = {2, -1, -1, -1};
    q.Num = {1, 0, 0, 0};
    q.Den = {1, 0, 0, 0};
    fechas(q);
    ASSERT_TRUE(q.GrabarPajilla());
    EXPECT_EQ(uno("SELECT IDRaza1 || '/' || Num1 || '/' || Den1 || ' ' || IDRaza2 FROM RazaAnimales WHERE IDAnimal = "
                  + QString::number(q.IDAnimal, 'f', 0))
                  .toString(),
              "2/1.0/1.0 0");
    EXPECT_TRUE(gSQLRazaPendiente.vacia());
}

} // namespace
