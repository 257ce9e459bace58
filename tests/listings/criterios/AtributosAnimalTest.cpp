// The lactating or dry attribute of a female at the projection date (15 March 2024), the
// selection kept by it, and the look-up of an animal by name.
#include "FincaCriterios.h"

#include "listings/SeleccionCriterios.h"
#include "listings/criterios/Emparejadores.h"

namespace {

class AtributosAnimalTest : public FincaCriterios {
protected:
    // Females 101 to 108 and the male 104, each with the records that decide her case below.
    void cargarHembras()
    {
        sql(R"(
INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (101, 'A101', -1), (102, 'A102', -1), (103, 'A103', -1),
  (104, 'A104', 0), (105, 'A105', -1), (106, 'A106', -1), (107, 'A107', -1), (108, 'Doble', NULL), (109, 'Doble', -1);
INSERT INTO Partos (IDAnimal, Fecha) VALUES (101, '2024-01-10 00:00:00'), (102, '2024-01-10 00:00:00'),
  (103, '2024-03-15 00:00:00'), (104, '2024-01-10 00:00:00'), (105, '2024-02-01 00:00:00'),
  (106, '2024-02-01 00:00:00'), (107, '2024-02-01 00:00:00'), (108, NULL);
INSERT INTO Secado (IDAnimal, Fecha) VALUES (101, '2024-02-20 00:00:00'), (102, '2023-12-01 00:00:00'),
  (104, '2024-02-20 00:00:00'), (105, '2024-02-01 00:00:00'), (106, '2024-03-15 09:00:00'), (107, '2024-03-16 00:00:00');
)");
    }
};

TEST_F(AtributosAnimalTest, LactanteOSecaEnLaFechaDeProyeccion)
{
    cargarHembras();
    const struct {
        int32_t id;
        const char* esperado;
    } casos[] = {
        {101, "Seca"},       // dried after her last farrowing
        {102, "Lactante"},   // her only dry-off belongs to an earlier lactation
        {103, "-"},          // her first farrowing is on the projection day itself
        {104, "&nbsp;"},     // a male, whatever his records
        {105, "Seca"},       // dried on the farrowing day
        {106, "Seca"},       // dried on the projection day
        {107, "Lactante"},   // dried after the projection day
        {108, "-"},          // only the parity-0 row, without a date; no sex counts as female
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(criterios::CalculaLactanteSeca(c.id, 1), c.esperado);
    }
    EXPECT_EQ(SeleccionCriterios::ObtenerValorCalculado("Lactante/Seca", 101, 1), "Seca");
    EXPECT_EQ(SeleccionCriterios::ObtenerValorCalculado("Otro", 101, 1), "");
    conexion()->ejecutar("DELETE FROM FechasListados");
    EXPECT_EQ(criterios::CalculaLactanteSeca(101, 1), "");
}

TEST_F(AtributosAnimalTest, FiltrarIncluidosDejaLasLactantes)
{
    cargarHembras();
    trabajo({"101", "102", "103", "104", "105", "106", "107"});
    SeleccionCriterios::CrearTablaIncluidos("Personalizado", 1);
    TablaFiltro::Vaciar();
    SeleccionCriterios::FiltrarIncluidos("Produccion", "Lactante/Seca", 1, "Lactante/Seca");
    EXPECT_EQ(incluidos(), "101 102 103 104 105 106 107") << "no value keeps every id";
    TablaFiltro::Agregar("Produccion", "Lactante/Seca", "Lactante", 1);
    gInvertirSeleccion = true;   // no effect here
    SeleccionCriterios::FiltrarIncluidos("Produccion", "Lactante/Seca", 1, "Lactante/Seca");
    EXPECT_EQ(incluidos(), "102 107");
    TablaFiltro::Agregar("Produccion", "Lactante/Seca", "lactante", 1);
    SeleccionCriterios::FiltrarIncluidos("Produccion", "Lactante/Seca", 1, "Lactante/Seca");
    EXPECT_EQ(incluidos(), "102 107") << "the case of the value counts";
}

TEST_F(AtributosAnimalTest, IdentificacionPorNombre)
{
    cargarHembras();
    EXPECT_EQ(criterios::IdentificacionAnimal("A105"), 105);
    EXPECT_EQ(criterios::IdentificacionAnimal("Doble"), 108);
    EXPECT_EQ(criterios::IdentificacionAnimal("Nadie"), 0);
}

} // namespace
