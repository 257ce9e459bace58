// The animal record: construction, rule properties, lookups and the validation of a new one.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

namespace {

class CAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
    void animal(int id, const QString& nombre, bool hembra = true)
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (?,?,?,?)",
                             {id, nombre, hembra, QDate(2022, 1, 1)});
    }
};

TEST_F(CAnimalTest, RegistroNuevoTieneSusValoresIniciales)
{
    gAnimalNuevo = false;
    CAnimal a;
    EXPECT_TRUE(gAnimalNuevo);
    EXPECT_EQ(a.IDAnimal, -1);
    EXPECT_TRUE(a.Presente);
    EXPECT_TRUE(a.EsNuevoAnimal);
    EXPECT_EQ(a.PorcentajeRaza(1), -1);
    EXPECT_EQ(a.Num[0], 0);
    EXPECT_EQ(a.Den[0], 0);
    EXPECT_EQ(a.SexoNombre(), "Macho");
    EXPECT_EQ(a.FechaEntrada(), QDate::currentDate());
    EXPECT_EQ(a.FechaIngresoGranja(), QDate::currentDate());
    EXPECT_THROW(a.FechaNacimiento(), ErrorEjecucion);
    a.setFechaNacimiento(Fecha::crear(2024, 5, 6, 14, 30, 0));
    EXPECT_EQ(a.FechaNacimiento(), QDate(2024, 5, 6));
    a.Sexo = true;
    EXPECT_EQ(a.SexoNombre(), "Hembra");
}

TEST_F(CAnimalTest, PresenciaDesdeTexto)
{
    CAnimal a;
    const std::pair<const char*, bool> casos[] = {{"p", true}, {"Presente", true}, {"P ", false}, {"Sí", false}, {"", false}};
    for (const auto& [texto, presente] : casos) {
        a.Presente = !presente;
        a.setPresenteTexto(QString::fromUtf8(texto));
        EXPECT_EQ(a.Presente, presente) << texto;
    }
}

TEST_F(CAnimalTest, BusquedasEnCatalogos)
{
    conexion()->ejecutarScript("CREATE TABLE IF NOT EXISTS Razas (IDRaza INTEGER PRIMARY KEY, Nombre VARCHAR(50) COLLATE NOCASE, "
                               "NombreCorto VARCHAR(10) COLLATE NOCASE)");
    conexion()->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (7, 'Landrace', 'LD')");
    conexion()->ejecutar("INSERT INTO Prefijo (IDRaza, Prefijo) VALUES (7, 'ld')");
    CAnimal a;
    EXPECT_EQ(a.MotivoIngreso(), "");
    a.setMotivoIngreso("Compra");
    EXPECT_EQ(a.idMotivoIngreso, 2);
    a.setMotivoIngreso("No existe");
    EXPECT_EQ(a.idMotivoIngreso, -1);
    a.idTipoDestete = 99;
    EXPECT_EQ(a.TipoDestete(), "-1");
    a.setTipoDestete("precoz");
    EXPECT_EQ(a.TipoDestete(), "Precoz");
    a.setRaza(1, "LD");
    EXPECT_EQ(a.IDRaza[0], 7);
    EXPECT_EQ(a.Raza(1), "Landrace");
    a.Num[0] = 1;
    a.Den[0] = 2;
    a.setRaza(1, "Ninguna");
    EXPECT_EQ(a.IDRaza[0], -1);
    EXPECT_EQ(a.Num[0], 1) << "a breed setter leaves the fraction alone";
    a.setRazaPrefijo(2, "LD");
    EXPECT_EQ(a.IDRaza[1], 7);
    EXPECT_EQ(a.RazaPrefijo(2), "ld");
    a.setPorcentajeRaza(3, 25);
    EXPECT_EQ(a.Num[2], 25);
    EXPECT_EQ(a.Den[2], 100);
    EXPECT_EQ(a.PorcentajeRaza(3), 25);
}

TEST_F(CAnimalTest, ValidacionDeUnAnimalNuevo)
{
    CAnimal vacio;
    EXPECT_EQ(vacio.validarDatosAnimal("x", false, "Landrace", "", false), "Debe asignar un número al animal.\r\n");

    animal(1000, "Luna");
    CAnimal a;
    a.NombreAnimal = "Sol";
    EXPECT_EQ(a.validarDatosAnimal(" Luna ", false, "", "", true), "Ya Existe un animal con el nombre Luna en la finca.\r\n");
    EXPECT_EQ(a.validarDatosAnimal("Sol", false, "L", "31/02/2021", true), "La fecha de destete no es válida.\r\n");
    EXPECT_EQ(a.validarDatosAnimal("Sol", false, "", "", true),
              "Debe especificar la raza del animal para poderlo crear o modificar.\r\n");
    gDatosModificados = true;
    EXPECT_EQ(a.validarDatosAnimal("Sol", false, "L", "15/02/2021", false), "");
    EXPECT_FALSE(a.EsNuevoAnimal);
    EXPECT_FALSE(gAnimalNuevo);
    EXPECT_FALSE(gDatosModificados);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Animales").toLong(), 1) << "a live animal is not saved here";

    CAnimal pajilla;
    pajilla.NombreAnimal = "Toro";
    // A straw is stored with its own dates; the update after the insert writes the object's
    // own flags, so a straw flag left false stays false.
    pajilla.setFechaNacimiento(Fecha::crear(2020, 1, 1));
    pajilla.setFechaIngresoSistema(Fecha::crear(2020, 1, 1));
    EXPECT_EQ(pajilla.validarDatosAnimal("Toro", true, "", "", false), "Debe especificar la raza del animal.\r\n");
    EXPECT_EQ(pajilla.validarDatosAnimal("Toro", true, "Landrace", "", false), "");
    EXPECT_EQ(conexion()->valorEscalar("SELECT EsPajilla || '|' || IDAnimal FROM Animales WHERE Nombre = 'Toro'").toString(),
              "0|2000");
}

TEST_F(CAnimalTest, PeriodoDeRegistroSonLosUltimos1825Dias)
{
    conexion()->ejecutarScript("CREATE TABLE IF NOT EXISTS Personalizado (Animal TEXT, Nombre TEXT); "
                               "INSERT INTO Personalizado VALUES ('1', 'Luna');");
    CAnimal a;
    auto rs = a.AnimalesParaRegistroUNO();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
    const QDate hoy = QDate::currentDate();
    EXPECT_EQ(conexion()->valorEscalar("SELECT Inicial FROM FechasListados").toDate().date(), hoy.addDays(-1825));
    EXPECT_EQ(conexion()->valorEscalar("SELECT Final FROM FechasListados").toDate().date(), hoy);
}

} // namespace
