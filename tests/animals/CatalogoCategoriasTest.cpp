// The category catalogue and the two lookups by age.
#include "FincaPrueba.h"

#include "animals/CCategoria.h"

namespace {

class CatalogoCategoriasTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
    }
};

TEST_F(CatalogoCategoriasTest, BusquedaPorEdadYSexo)
{
    // Template limits: 1 and 2 up to 1, 3 and 4 up to 3, 5 and 6 up to 6, 7 to 10 up to 240.
    CCategoria c;
    const struct {
        int edad, sexo, esperado;
    } casos[] = {
        {0, -1, 1}, {1, -1, 1}, {2, -1, 3}, {3, -1, 3}, {4, -1, 5}, {7, -1, 7}, {240, -1, 7}, {241, -1, 0},
        {1, 0, 2},  {3, 0, 4},  {6, 0, 6},  {7, 0, 8},  {241, 0, 0},
    };
    for (const auto& k : casos) {
        auto r = c.ObtenerCategoriaPorEdadSexo(static_cast<int16_t>(k.edad), k.sexo);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IDCategoria, k.esperado) << k.edad << "/" << k.sexo;
        if (k.esperado == 0)
            EXPECT_TRUE(r->Nombre.isEmpty());
    }
    auto macho = c.ObtenerCategoriaPorEdadSexo(2, 0);
    EXPECT_EQ(macho->Nombre, "Macho Crecimiento I");
    EXPECT_FALSE(macho->Sexo);
    EXPECT_EQ(macho->Maxima, 3);
    EXPECT_TRUE(macho->Evento.isEmpty());
    EXPECT_TRUE(macho->GuidListaCategoria.startsWith('{'));
    EXPECT_FALSE(macho->Creado.isEmpty());

    // The lowest id wins, not the lowest limit; a limit of 0 means none.
    conexion()->ejecutar("UPDATE Categorias SET Maxima = 10 WHERE IDCategoria = 2");
    EXPECT_EQ(c.ObtenerCategoriaPorEdadSexo(5, 0)->IDCategoria, 2);
    conexion()->ejecutar("UPDATE Categorias SET Maxima = 0 WHERE IDCategoria = 4");
    EXPECT_EQ(c.ObtenerCategoriaPorEdadSexo(1000, 0)->IDCategoria, 4);
    EXPECT_EQ(c.ObtenerCategoriaPorEdadLote(1000)->IDCategoria, 4);
    EXPECT_EQ(c.ObtenerCategoriaPorEdadLote(0)->IDCategoria, 2) << "lots are placed among the males";
    // Ids outside 1 to 10 count for the lookups.
    conexion()->ejecutar("INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (11, -1, 500, 'Vieja', 'V')");
    EXPECT_EQ(c.ObtenerCategoriaPorEdadSexo(300, -1)->IDCategoria, 11);
    EXPECT_EQ(c.ObtenerCategoriaPorEdadLote(300)->Sexo, false);
}

TEST_F(CatalogoCategoriasTest, ElCatalogoSeLeeUnaVez)
{
    conexion()->ejecutar("INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (11, -1, 5, 'Fuera', 'F')");
    conexion()->ejecutar("DELETE FROM Categorias WHERE IDCategoria = 9");
    conexion()->ejecutar("UPDATE Categorias SET Evento = 'Destete' WHERE IDCategoria = 1");
    CCategoria compartido;
    CCategoria& cat = compartido.Instancia();
    EXPECT_EQ(&cat, &compartido.Instancia());
    const std::pair<std::shared_ptr<CCategoriaDto>, int> miembros[] = {
        {cat.HembraLactante(), 1}, {cat.MachoLactante(), 2},      {cat.HembraCrecimiento1(), 3},
        {cat.MachoCrecimiento1(), 4}, {cat.HembraCrecimiento2(), 5}, {cat.MachoCrecimiento2(), 6},
        {cat.Nulipara(), 7},       {cat.MachoCeba(), 8},          {cat.Reproductor(), 10},
    };
    for (const auto& [m, id] : miembros) {
        ASSERT_TRUE(m) << id;
        EXPECT_EQ(m->IDCategoria, id);
    }
    EXPECT_FALSE(cat.Cerda()) << "a missing row leaves its member empty";
    EXPECT_EQ(cat.HembraLactante()->Evento, "Destete");
    EXPECT_TRUE(cat.HembraLactante()->Sexo);

    conexion()->ejecutar("UPDATE Categorias SET Maxima = 2 WHERE IDCategoria = 1");
    EXPECT_EQ(compartido.Instancia().HembraLactante()->Maxima, 1) << "the catalogue keeps what it read";
    EXPECT_EQ(compartido.ObtenerCategoriaPorEdadSexo(2, -1)->IDCategoria, 1) << "the lookups read the table";
}

} // namespace
