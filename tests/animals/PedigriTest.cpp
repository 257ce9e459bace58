// Ancestors, families and parents on a pedigree of four generations with gaps: unknown
// parents (-1), a parent number without a row, an ancestor without a name.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"

namespace {

class PedigriTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        // number, name, sire, dam, family
        const struct {
            int id;
            const char* nombre;
            int padre, madre;
            const char* familia;
        } filas[] = {
            {1, "Nieto", 2, 3, nullptr},
            {2, "Padre", 4, 5, ""},
            {3, "Madre", 6, 7, "F-Madre"},
            {4, "AbueloP", 8, 9, nullptr},
            {5, "AbuelaP", 10, -1, nullptr},
            {6, "AbueloM", -1, 11, nullptr},
            {7, "AbuelaM", 12, 13, nullptr},  // sire 12 has no row
            {8, "BisabueloPP", -1, -1, nullptr},
            {9, "BisabuelaPP", -1, -1, nullptr},
            {10, "BisabueloMP", -1, -1, nullptr},
            {11, "BisabuelaPM", -1, -1, nullptr},
            {13, "", -1, -1, nullptr},  // a great-grandmother without a name
            {20, "SinPadre", -1, 3, nullptr},
            {21, "MadreInexistente", -1, 999, nullptr},
        };
        for (const auto& f : filas)
            conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDPadre, IDMadre, Familia) VALUES (?,?,?,?,?)",
                                 {f.id, QString::fromUtf8(f.nombre), f.padre, f.madre,
                                  f.familia ? Variant(QString::fromUtf8(f.familia)) : Variant::null()});
    }
    Variant uno(const QString& sql) { return conexion()->valorEscalar(sql); }
};

TEST_F(PedigriTest, AntepasadosPorPosicion)
{
    const struct {
        double animal;
        int posicion;
        const char* esperado;
    } casos[] = {
        {1, 1, "AbueloP"},      {1, 2, "AbuelaP"},     {1, 3, "AbueloM"},      {1, 4, "AbuelaM"},
        {1, 5, "BisabueloPP"},  {1, 6, "BisabuelaPP"}, {1, 7, "BisabueloMP"},  {1, 8, "-"},  // dam unknown
        {1, 9, "-"},            {1, 10, "BisabuelaPM"}, {1, 11, "-"},          {1, 12, "-"},  // no row; no name
        {1, 0, "-"},            {1, 13, "-"},          {1, -1, "-"},
        {0.5, 1, "-"},          {1.5, 1, "BisabueloPP"},        {2.5, 1, "BisabueloPP"},  // halves to even: 0, 2, 2
        {777, 1, "-"},                                                         // no such animal
        {20, 1, "-"},           {20, 2, "-"},          {20, 5, "-"},           {20, 8, "-"},
        {20, 3, "AbueloM"},     {20, 4, "AbuelaM"},    {20, 10, "BisabuelaPM"},
        {2, 1, "BisabueloPP"},  {2, 3, "BisabueloMP"}, {2, 4, "-"},            {2, 5, "-"},
    };
    for (const auto& c : casos) {
        CAnimal a;  // made for the purpose, as the listings do
        EXPECT_EQ(a.buscarAntepasado(c.animal, c.posicion), QString::fromUtf8(c.esperado))
            << "animal " << c.animal << " position " << c.posicion;
    }
}

TEST_F(PedigriTest, FamiliaDeLaMadre)
{
    CAnimal& p = CAnimal::Predeterminado();
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(1, "X"), "F-Madre");
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(2, "X"), "X") << "dam without family (null)";
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(20, ""), "F-Madre");
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(21, "Prop"), "Prop") << "dam number without a row";
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(8, "Prop"), "Prop") << "no dam recorded";
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(777, "Prop"), "Prop") << "no such animal";
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(777, ""), "");
    // Only the dam's own family counts, not her dam's.
    conexion()->ejecutar("UPDATE Animales SET Familia = '' WHERE IDAnimal = 3");
    conexion()->ejecutar("UPDATE Animales SET Familia = 'F-Abuela' WHERE IDAnimal = 7");
    EXPECT_EQ(p.ObtenerFamiliaAnimalPorIDAnimal(1, "Prop"), "Prop");

    CAnimal propio;
    propio.Init(3);
    EXPECT_EQ(propio.ObtenerFamiliaAnimal("Prop"), "F-Abuela");
    CAnimal nuevo;
    EXPECT_EQ(nuevo.ObtenerFamiliaAnimal("Prop"), "Prop") << "a new object has number -1";
}

TEST_F(PedigriTest, AsignarFamiliaSinTocarElSello)
{
    conexion()->ejecutar("UPDATE Animales SET Modificado = '2020-01-01 00:00:00'");
    CAnimal::Predeterminado().AsignarFamilia(1, "X");
    EXPECT_EQ(uno("SELECT Familia || '|' || Modificado FROM Animales WHERE IDAnimal = 1").toString(),
              "F-Madre|2020-01-01 00:00:00");
    CAnimal::Predeterminado().AsignarFamilia(8, "Propia");
    EXPECT_EQ(uno("SELECT Familia FROM Animales WHERE IDAnimal = 8").toString(), "Propia");
    const long long antes = uno("SELECT count(*) FROM Animales").toLong();
    CAnimal::Predeterminado().AsignarFamilia(777, "X");
    EXPECT_EQ(uno("SELECT count(*) FROM Animales").toLong(), antes);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE Familia = 'X'").toLong(), 0);
}

TEST_F(PedigriTest, NumerosDeLosPadres)
{
    CAnimal& p = CAnimal::Predeterminado();
    EXPECT_EQ(p.ObtenerIDPadre(1), 2);
    EXPECT_EQ(p.ObtenerIDMadre(1), 3);
    EXPECT_EQ(p.ObtenerIDPadre(7), 12) << "a number without a row is still the stored number";
    EXPECT_EQ(p.ObtenerIDMadre(5), -1);
    EXPECT_EQ(p.ObtenerIDPadre(777), 0);
    EXPECT_EQ(p.ObtenerIDMadre(777), 0);
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (30, 'SinDatos')");
    EXPECT_EQ(p.ObtenerIDPadre(30), -1) << "an empty column counts as not recorded";
}

TEST_F(PedigriTest, BuscarPorNombreOrejeraORegistro)
{
    auto c = conexion();
    c->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (1, 'Nieto', 'E-1'), (2, 'AliasPadre', 'E-2'), "
                "(3, 'Madre', 'E-3')");
    c->ejecutar("UPDATE Animales SET NumAsoc = 'R-3' WHERE IDAnimal = 3");
    c->ejecutar("UPDATE Animales SET NumAsoc = 'R-4' WHERE IDAnimal = 4");
    const struct {
        const char* nombre;
        const char* orejera;
        const char* registro;
        double esperado;
    } casos[] = {
        {"Nieto", "E-2", "R-3", 3},        // the registry number wins
        {"Nieto", "E-2", "", 1},           // then the identification name
        {"", "E-2", "", 2},                // then the ear tag
        {"AliasPadre", "", "", 2},         // the identification's own name
        {"Padre", "", "", 2},              // or the animal's name, with an identification row
        {"AbueloP", "", "", -1},           // no identification row: not found by name
        {"", "", "R-4", 4},                // the registry number needs no identification row
        {"Nadie", "E-9", "R-9", -1},
        {"", "", "", -1},
    };
    for (const auto& k : casos) {
        CAnimal buscador;
        auto r = buscador.BuscarAnimalIdAnimalNombreYRegistroA(k.nombre, k.orejera, k.registro);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IDAnimal, k.esperado) << k.nombre << "/" << k.orejera << "/" << k.registro;
        EXPECT_EQ(buscador.IDAnimal, k.esperado);
        if (k.esperado > 0)
            EXPECT_FALSE(r->EsNuevoAnimal);
    }
    CAnimal cargado;
    auto r = cargado.BuscarAnimalIdAnimalNombreYRegistroA("", "E-1", "");
    EXPECT_EQ(r->NombreAnimal, "Nieto");
    EXPECT_EQ(r->NombreFamiliar, "E-1") << "fully loaded";
    EXPECT_TRUE(r->Padre.isEmpty()) << "without the parents' names";
}

} // namespace
