// The places of the farm record without the window: the preparation of an older farm file,
// the numbering of new departments and municipalities, and the country code of an answer.
#include "PruebaFinca.h"

#include "farm/CatalogoLugares.h"

namespace {

class CatalogoLugaresTest : public PruebaFinca {};

TEST_F(CatalogoLugaresTest, PreparacionDeUnaFincaAntiguaSinPaises)
{
    // An older farm file: no country table, departments without a country, four keys missing.
    ejecutar("DROP TABLE Paises");
    ejecutar("UPDATE Departamentos SET IDPais = NULL WHERE IDDepartamento < 10");
    ejecutar("UPDATE Departamentos SET IDPais = 0 WHERE IDDepartamento >= 10");
    ejecutar("DELETE FROM DatosFinca WHERE Control IN ('cboPais', 'txtCodigoWeb', 'txtLatitud', 'txtLongitud')");

    CatalogoLugares::PrepararTablasFinca();

    std::vector<QString> paises;
    for (const auto& p : CatalogoLugares::paises())
        paises.push_back(p.texto);
    EXPECT_EQ(paises, (std::vector<QString>{"Colombia (CO)", "Perú (PE)", "EE.UU. (US)", "Venezuela (VE)"}));
    const int64_t co = valor("SELECT IDPais FROM Paises WHERE Codigo = 'CO'").toLong();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Departamentos WHERE IDPais IS NOT ?", {co}), 0);
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosFinca WHERE Control IN ('cboPais', 'txtCodigoWeb', 'txtLatitud', "
                     "'txtLongitud') AND Valor IS NULL"),
              4);
    // A new row takes the defaults of its table: GUID and stamps.
    EXPECT_FALSE(valor("SELECT GuidListaPais FROM Paises WHERE Codigo = 'PE'").toString().isEmpty());

    // Running it again changes nothing.
    CatalogoLugares::PrepararTablasFinca();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Paises"), 4);
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosFinca WHERE Control = 'cboPais'"), 1);
}

TEST_F(CatalogoLugaresTest, UnaTablaDePaisesConFilasNoSeSiembraYSinColombiaLosDepartamentosQuedan)
{
    ejecutar("DELETE FROM Paises");
    ejecutar("INSERT INTO Paises (Codigo, Nombre) VALUES ('EC', 'Ecuador')");
    ejecutar("UPDATE Departamentos SET IDPais = NULL");
    CatalogoLugares::PrepararTablasFinca();
    EXPECT_EQ(cuenta("SELECT count(*) FROM Paises"), 1);
    EXPECT_EQ(cuenta("SELECT count(*) FROM Departamentos WHERE IDPais IS NOT NULL"), 0);
}

TEST_F(CatalogoLugaresTest, NumeracionDeDepartamentosYMunicipios)
{
    const int64_t pe = valor("SELECT IDPais FROM Paises WHERE Codigo = 'PE'").toLong();
    const int64_t maximo = valor("SELECT max(IDDepartamento) FROM Departamentos").toLong();
    // Largest of the whole table plus one, whatever the country.
    EXPECT_EQ(CatalogoLugares::crearDepartamento("  Lima ", static_cast<int>(pe)), maximo + 1);
    EXPECT_EQ(valor("SELECT NombreDepartamento FROM Departamentos WHERE IDDepartamento = ?", {maximo + 1}).toString(),
              "  Lima ");
    // Numbers within the department: departments share them.
    EXPECT_EQ(CatalogoLugares::crearMunicipio(2, "Medellín"), 1);
    EXPECT_EQ(CatalogoLugares::crearMunicipio(2, "Envigado"), 2);
    EXPECT_EQ(CatalogoLugares::crearMunicipio(15, "Chía"), 1);
    ASSERT_EQ(CatalogoLugares::municipiosDe(2).size(), 2u);
    // Ids past the 16-bit range are still numbered.
    ejecutar("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento) VALUES (40000, 'Lejano')");
    EXPECT_EQ(CatalogoLugares::crearDepartamento("Más lejano", static_cast<int>(pe)), 40001);
}

TEST_F(CatalogoLugaresTest, CodigoDePaisDeLaRespuesta)
{
    const std::pair<QString, QString> casos[] = {{"ecu", "EC"}, {"Ecuador", "EC"}, {"", ""}, {"b", "B"}};
    for (const auto& [respuesta, codigo] : casos)
        EXPECT_EQ(CatalogoLugares::codigoDeRespuesta(respuesta), codigo) << respuesta.toStdString();
    EXPECT_EQ(CatalogoLugares::textoPais("Perú", "PE"), "Perú (PE)");
}

} // namespace
