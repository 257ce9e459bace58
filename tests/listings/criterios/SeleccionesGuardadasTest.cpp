// The cut of the work table to the selection, and the cut by a saved filter kept per filter and
// date for a user-defined report run. Saved filter 7: breed "Landrace" (lots 1 and 2) and a mean
// age above 63 days. On 15 March the ages are 90 and 95 (lots 1 and 2 remain); on 15 February
// 61 and 66 (lot 2 remains). Saved filter 8: colour "Rojo" (lots 1 and 4).
#include "FincaCriterios.h"

#include "listings/FiltrosGuardados.h"
#include "listings/SeleccionCriterios.h"
#include "listings/basReportes.h"
#include "platform/dialogs/Guion.h"

namespace {

class SeleccionesGuardadasTest : public FincaCriterios {
protected:
    void guardarFiltros()
    {
        sql(R"(
INSERT INTO FiltroPersonalizado (IDFiltroPersonalizado, Nombre) VALUES (7, 'Landrace mayores'), (8, 'Rojos'), (9, 'Vacio');
INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) VALUES
  (7, 'Poblacion', 'Raza', 1, 'Landrace'), (7, 'Poblacion', 'EdadDias', 2, '>63'), (8, 'Poblacion', 'Color', 1, 'Rojo');
)");
    }

    // As a report column does: the period set for its date, then the cut by the filter.
    void cortarEn(int32_t filtro, const QDateTime& fecha)
    {
        periodo(fecha);
        gPersonalizado().ObtenerSeleccionados(filtro, fecha);
    }
};

TEST_F(SeleccionesGuardadasTest, ElCorteDejaLasFilasSeleccionadasEnSuOrden)
{
    trabajo({"4", "2", "9", "1"});
    conexion()->ejecutar("INSERT INTO Personalizado VALUES (NULL, 'sin clave')");
    conexion()->ejecutarScript("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);"
                               "INSERT INTO Incluidos VALUES (1, 0), (4, -1), (NULL, -1);");
    SeleccionCriterios::FiltrarPersonalizado(1);
    EXPECT_EQ(unidos("SELECT Animal FROM Personalizado ORDER BY rowid"), "4 1") << "every row of the selection counts";
    conexion()->ejecutar("DELETE FROM Incluidos");
    SeleccionCriterios::FiltrarPersonalizado(1);
    EXPECT_EQ(claves(), "");
    EXPECT_EQ(definicion("Personalizado"), (QStringList{"Animal VARCHAR(255)", "Nombre Lote VARCHAR(255)"}));
}

TEST_F(SeleccionesGuardadasTest, SinColumnaAnimalElCatalogoDeSociosQuedaEntero)
{
    conexion()->ejecutarScript("CREATE TABLE Personalizado (IDSocio VARCHAR(255)); INSERT INTO Personalizado VALUES ('3');"
                               "CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);");
    for (short listado : {38, 39, 1}) {
        SCOPED_TRACE(listado);
        gNumeroListado = listado;
        SeleccionCriterios::FiltrarPersonalizado(1);
        EXPECT_EQ(unidos("SELECT IDSocio FROM Personalizado"), "3");
    }
}

TEST_F(SeleccionesGuardadasTest, UnFiltroGuardadoSeEvaluaUnaVezPorFecha)
{
    cargarLotes();
    guardarFiltros();
    gPersonalizado().EliminarTablaPersonalizadoFiltradoTmp();
    cortarEn(7, Fecha::crear(2024, 3, 15));
    EXPECT_EQ(claves(), "1 2");
    EXPECT_EQ(unidos("SELECT \"Nombre Lote\" FROM Personalizado ORDER BY Animal"), "Lote 1 Lote 2");
    gPersonalizado().RecargarPersonalizado();
    EXPECT_EQ(claves(), "1 2 3 4 5");

    cortarEn(7, Fecha::crear(2024, 2, 15));
    EXPECT_EQ(claves(), "2");
    gPersonalizado().RecargarPersonalizado();
    EXPECT_EQ(unidos("SELECT IDFiltroPersonalizado || '@' || substr(Fecha, 1, 10) || '=' || Animal FROM "
                     "PersonalizadoFiltradoTmp ORDER BY rowid"),
              "7@2024-03-15=1 7@2024-03-15=2 7@2024-02-15=2");

    // The saved rows answer again, even with the filter changed and the work table emptied.
    conexion()->ejecutar("DELETE FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 7");
    conexion()->ejecutar("DELETE FROM Personalizado");
    cortarEn(7, Fecha::crear(2024, 3, 15));
    EXPECT_EQ(claves(), "1 2");
    EXPECT_EQ(definicion("Personalizado").size(), 2) << "no column of the saved rows' own";
    EXPECT_EQ(unidos("SELECT \"Nombre Lote\" FROM Personalizado ORDER BY Animal"), "Lote 1 Lote 2");

    // A new run forgets them: the emptied filter now keeps every row.
    gPersonalizado().EliminarTablaPersonalizadoFiltradoTmp();
    gPersonalizado().RecargarPersonalizado();
    cortarEn(7, Fecha::crear(2024, 3, 15));
    EXPECT_EQ(claves(), "1 2 3 4 5");
}

TEST_F(SeleccionesGuardadasTest, DosFiltrosDeUnListadoCortanUnoTrasOtro)
{
    cargarLotes();
    guardarFiltros();
    gPersonalizado().EliminarTablaPersonalizadoFiltradoTmp();
    cortarEn(7, Fecha::crear(2024, 3, 15));
    cortarEn(8, Fecha::crear(2024, 3, 15));
    EXPECT_EQ(claves(), "1");
    EXPECT_EQ(incluidos(), "1") << "the selection is that of the last filter evaluated";
    EXPECT_EQ(filas("Filtro", "Valor"), (std::vector<QStringList>{{"Rojo"}}));
}

TEST_F(SeleccionesGuardadasTest, CargarUnFiltroGuardadoVaciaAntesElFiltroYLoCreaSiFalta)
{
    guardarFiltros();
    TablaFiltro::Agregar("Poblacion", "Lote", "viejo", 1);
    FiltrosGuardados::IniciarFiltro(7);
    EXPECT_EQ(filas("Filtro", "Item, Tipo, Valor"),
              (std::vector<QStringList>{{"Raza", "1", "Landrace"}, {"EdadDias", "2", ">63"}}));
    FiltrosGuardados::IniciarFiltro(9);
    EXPECT_TRUE(filas("Filtro").empty());
    conexion()->ejecutar("DROP TABLE Filtro");
    FiltrosGuardados::IniciarFiltro(8);
    EXPECT_EQ(filas("Filtro", "Valor"), (std::vector<QStringList>{{"Rojo"}}));
    // The wizard opened to edit a saved filter starts from its rows.
    basReportes::ConfigurarFiltro(true, false, 7);
    EXPECT_EQ(filas("Filtro").size(), 2u);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

} // namespace
