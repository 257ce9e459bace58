// Finding animals, proposing numbers and the first stay of a saved animal.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "platform/core/Fecha.h"

namespace {

class BuscarAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    void animal(int id, const QString& nombre, const Variant& madre = Variant::null(), const QString& chip = QString())
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDMadre, NumeroMicrochip, Sexo) VALUES (?,?,?,?,-1)",
                             {id, nombre, madre, chip.isEmpty() ? Variant::null() : Variant(chip)});
    }
};

TEST_F(BuscarAnimalTest, BusquedaSinResultadoProponeNumeroSoloConNombre)
{
    CAnimal buscador;
    buscador.EsNuevoAnimal = false;
    auto r = buscador.BuscarAnimal(42, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->IDAnimal, -1);
    EXPECT_TRUE(r->NombreAnimal.isEmpty());
    EXPECT_TRUE(r->EsNuevoAnimal);
    EXPECT_TRUE(gAnimalNuevo);
    EXPECT_FALSE(buscador.EsNuevoAnimal) << "an unnamed searcher keeps its flag";

    buscador.NombreAnimal = "Luna";
    EXPECT_EQ(buscador.BuscarAnimalChip("999", false)->IDAnimal, -1) << "empty table: no number proposed";
    EXPECT_EQ(buscador.BuscarConsecutivoAnimal(), 1);

    animal(5001, "Sol");
    auto nuevo = buscador.BuscarAnimalChip("999", false);
    EXPECT_EQ(nuevo->IDAnimal, 6001);
    EXPECT_TRUE(buscador.EsNuevoAnimal);
    EXPECT_TRUE(gAnimalNuevo);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Animales").toLong(), 1);
}

TEST_F(BuscarAnimalTest, ConsecutivoDeUnNombreGuardado)
{
    animal(3000, "Luna");
    CAnimal a;
    a.NombreAnimal = "LUNA";
    EXPECT_EQ(a.BuscarConsecutivoAnimal(), 3000);
    EXPECT_FALSE(a.EsNuevoAnimal);
    EXPECT_FALSE(gAnimalNuevo);
    CAnimal vacio;
    EXPECT_EQ(vacio.BuscarConsecutivoAnimal(), 0);
}

TEST_F(BuscarAnimalTest, CargaCompletaYCortaConPadres)
{
    animal(10, "Madre");
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDPadre, IDMadre, Presente) VALUES (20, 'Cria', 0, 10, 0)");
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (20, 'Cria', 'OR-7')");
    CAnimal b;
    auto completa = b.BuscarAnimal(20, true);
    EXPECT_EQ(completa->NombreAnimal, "Cria");
    EXPECT_EQ(completa->NombreFamiliar, "OR-7");
    EXPECT_EQ(completa->Madre, "Madre");
    EXPECT_TRUE(completa->Padre.isEmpty());
    EXPECT_FALSE(completa->Presente);
    EXPECT_FALSE(completa->EsNuevoAnimal);
    auto corta = b.BuscarAnimalCorto(20, false);
    EXPECT_TRUE(corta->NombreFamiliar.isEmpty());
    EXPECT_TRUE(corta->Madre.isEmpty());
}

TEST_F(BuscarAnimalTest, NombreConSufijoYMadre)
{
    animal(1000, "Luna (2)", 7);
    animal(2000, "Luna (2)", 8);
    animal(3000, "Lunares", 7);
    CAnimal b;
    EXPECT_EQ(b.BuscarAnimalNombreYMadre("Luna", 7, false)->IDAnimal, 1000);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre("Luna", 9, false)->IDAnimal, -1);
    EXPECT_EQ(b.BuscarAnimalNombreYMadre("Lun", 7, false)->IDAnimal, -1);
    // Characters that LIKE would take as wildcards are plain text here.
    EXPECT_EQ(b.BuscarAnimalNombreYMadre("L_na", 7, false)->IDAnimal, -1);
}

TEST_F(BuscarAnimalTest, NombreOMicrochip)
{
    animal(1000, "Luna", Variant::null(), "CHIP1");
    animal(2000, "Sol", Variant::null(), "CHIP2");
    CAnimal b;
    EXPECT_EQ(b.BuscarAnimalNombreYMicrochip("Sol", "", false)->IDAnimal, 2000);
    EXPECT_EQ(b.BuscarAnimalNombreYMicrochip("Nadie", "CHIP1", false)->IDAnimal, 1000);
    EXPECT_EQ(b.BuscarAnimalChip("chip2", false)->NombreAnimal, "Sol");
    EXPECT_TRUE(b.BuscarAnimalNombreExiste("luna"));
    EXPECT_FALSE(b.BuscarAnimalNombreExiste("Lun"));
}

TEST_F(BuscarAnimalTest, CuentaDeNombres)
{
    for (const char* n : {"Luna", "Luna (1)", "Luna-", "Lunar"})
        animal(static_cast<int>(conexion()->valorEscalar("SELECT coalesce(max(IDAnimal), 0) + 1 FROM Animales").toLong()), n);
    CAnimal b;
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta("Luna"), 3);
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (1, 'Luna (a)')");
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta("Luna"), 3);
    conexion()->ejecutar("DELETE FROM Identificacion");
    conexion()->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre) VALUES (1, 'Luna (4)')");
    EXPECT_EQ(b.BuscarAnimalNombreExisteCuenta("Luna"), 5);
}

TEST_F(BuscarAnimalTest, InitSinFilaDejaElNumero)
{
    CAnimal a;
    a.Init(77);
    EXPECT_EQ(a.IDAnimal, -1);
    EXPECT_FALSE(a.EsNuevoAnimal);
}

TEST_F(BuscarAnimalTest, PrimeraEstancia)
{
    conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, TipoInstalacion) VALUES (4, 'Granja', 1)");
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'Ausente', 0), (2, 'Nueva', -1), (3, 'Vieja', -1)");
    CAnimal ausente;
    ausente.IDAnimal = 1;
    EXPECT_FALSE(ausente.cargarLocalizacion());

    CAnimal nueva;
    nueva.IDAnimal = 2;
    nueva.setFechaEntrada(Fecha::crear(2024, 1, 15));
    EXPECT_TRUE(nueva.cargarLocalizacion());
    EXPECT_EQ(conexion()->valorEscalar("SELECT IDPotrero || '|' || FechaEntrada FROM Pastoreo WHERE IDAnimal = 2").toString(),
              "4|2024-01-15 00:00:00");

    conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (4, 3, '2024-03-01 00:00:00')");
    conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (4, 3, '2024-05-01 00:00:00')");
    CAnimal vieja;
    vieja.IDAnimal = 3;
    vieja.setFechaIngresoGranja(Fecha::crear(2024, 2, 20));
    EXPECT_TRUE(vieja.cargarLocalizacion());
    EXPECT_EQ(conexion()->valorEscalar("SELECT group_concat(FechaEntrada, '|') FROM (SELECT FechaEntrada FROM Pastoreo "
                                       "WHERE IDAnimal = 3 ORDER BY FechaEntrada)").toString(),
              "2024-02-20 00:00:00|2024-05-01 00:00:00");
}

} // namespace
