// The criteria evaluated over the work table of the five lots of `FincaCriterios`: every matcher
// alone, values of one criterion (OR), criteria together (AND), the invert option and the bounds
// of the measures. The expected ids are worked out from the fixture's table.
#include "FincaCriterios.h"

#include "listings/SeleccionCriterios.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

namespace {

using F = TablaFiltro::Fila;

F lista(const char* s, const char* i, const char* v) { return {s, i, 1, v}; }
F cota(const char* s, const char* i, const char* v) { return {s, i, 2, v}; }
F edad(const char* v) { return cota("Poblacion", "EdadDias", v); }

struct Caso {
    const char* nombre;
    std::vector<F> filas;
    const char* esperado;
    bool invertir = false;
    short listado = 1;
};

class EvaluacionCriteriosTest : public FincaCriterios {};

TEST_F(EvaluacionCriteriosTest, CadaCriterioSoloJuntosInvertidoYConCotas)
{
    cargarLotes();
    const std::vector<Caso> casos = {
        // Lot attributes: names, colours and families compare exactly, case included.
        {"nombre", {lista("Poblacion", "Lote", "L1")}, "1"},
        {"color", {lista("Poblacion", "Color", "Rojo")}, "1 4"},
        {"familia", {lista("Poblacion", "Familia", "F1")}, "1 3"},
        {"tecnico sin mayusculas ni espacios", {lista("Poblacion", "Tecnico", " ana ")}, "1 3"},
        {"plan", {lista("Poblacion", "PlanAlimentacion", "Engorde")}, "2 3"},
        {"plan de la pestana alimento", {lista("Alimento", "PlanAlimentacion", "Inicio")}, "1"},
        // A plan in no catalogue row is plan 0: the lots without a plan (4, and 5 without a row).
        {"plan inexistente", {lista("Poblacion", "PlanAlimentacion", "Nada")}, "4 5"},
        {"raza por nombre en cualquier casilla", {lista("Poblacion", "Raza", "Landrace")}, "1 2"},
        {"raza por nombre corto", {lista("Poblacion", "Raza", "PI")}, "3"},
        // Categories by the mean age in days at 15 March: 90, 95, 103 and 6 days, 0 for lot 5.
        {"categoria", {lista("Poblacion", "Categoría", "Macho Ceba")}, "1 2 3"},
        {"categoria de otra edad", {lista("Poblacion", "Categoría", "Macho Crecimiento II")}, "4"},
        {"categoria en minusculas", {lista("Poblacion", "Categoría", "macho ceba")}, ""},
        // Groups on 15 March: begun that day counts (lot 3), ended that day does not (lot 2).
        {"grupo", {lista("Poblacion", "Grupo", "Cuarentena")}, "1 3"},
        {"otro grupo, uno que termina al dia siguiente", {lista("Poblacion", "Grupo", "Venta")}, "2 4 5"},
        {"grupo inexistente", {lista("Poblacion", "Grupo", "Nadie")}, ""},
        // Installations on 15 March: a shed holds its pens; a stay ended that day does not count,
        // one ended the next day does.
        {"galpon por identificacion", {lista("Praderas", "Identificación Pradera", "GN-GA")}, "1"},
        {"galpon por nombre", {lista("Praderas", "Identificación Pradera", "Galpon B")}, "2 4"},
        {"granja", {lista("Praderas", "Identificación Pradera", "GN")}, "1 2 4"},
        {"entradas a instalaciones", {lista("Praderas", "Identificación Pradera", "GN-GA")}, "1 2", false, 39},
        {"salidas de instalaciones", {lista("Praderas", "Identificación Pradera", "GN-GA")}, "2", false, 40},
        {"entradas el ultimo dia", {lista("Praderas", "Identificación Pradera", "Galpon B")}, "2 3 4", false, 39},
        {"registrador de la granja", {lista("Praderas", "DispositivoITH", "IMEI-A")}, "1 2 4"},
        {"registrador del corral", {lista("Praderas", "DispositivoITH", "IMEI-B")}, "1"},
        {"registrador de otro tipo", {lista("Praderas", "DispositivoITH", "IMEI-C")}, ""},
        // Origins: an entry's, else the lot's own; destinations and motives from the movements.
        {"origen", {lista("OrigenDestino", "Origenes", "Granja Sur")}, "1 2"},
        {"otro origen", {lista("OrigenDestino", "Origenes", "Granja Este")}, "1 3"},
        {"origen inexistente", {lista("OrigenDestino", "Origenes", "Nadie")}, ""},
        {"destino", {lista("OrigenDestino", "Destinos", "Matadero")}, "1"},
        {"motivo de entrada", {lista("OrigenDestino", "MotivoEntrada", "Compra")}, "1 3"},
        {"motivo de entrada inexistente", {lista("OrigenDestino", "MotivoEntrada", "Nadie")}, ""},
        {"motivo de salida", {lista("OrigenDestino", "MotivoSalida", "Transferencia")}, "2"},
        // Treatments of 1 January to 31 March, both days included (lot 3's is a day early).
        {"curativa por elemento", {lista("Kardex", "Elemento", "Ivermectina")}, "1 2"},
        {"curativa por cuenta", {lista("Kardex", "CuentaKardex", "Farmacia")}, "1"},
        {"curativa elegida", {lista("Kardex", "Elemento", "Ivermectina"), cota("Kardex", "TablaSalud", "Curativa")}, "1 2"},
        {"preventiva por elemento",
         {lista("Kardex", "Elemento", "Vacuna PRRS"), cota("Kardex", "TablaSalud", "Preventiva")}, "4"},
        {"preventiva por cuenta", {lista("Kardex", "CuentaKardex", "Vacunas"), cota("Kardex", "TablaSalud", "Preventiva")}, "4"},
        {"sin tabla la preventiva no cuenta", {lista("Kardex", "Elemento", "Vacuna PRRS")}, ""},
        // Values of one criterion combine by OR, criteria by AND.
        {"dos razas", {lista("Poblacion", "Raza", "Landrace"), lista("Poblacion", "Raza", "Pietrain")}, "1 2 3"},
        {"raza y color", {lista("Poblacion", "Raza", "Landrace"), lista("Poblacion", "Color", "Rojo")}, "1"},
        {"raza y edad", {lista("Poblacion", "Raza", "Landrace"), edad(">90")}, "2"},
        // Inverted: the lots that match none of the values of each list criterion.
        {"raza invertida", {lista("Poblacion", "Raza", "Landrace")}, "3 4 5", true},
        {"dos razas invertidas", {lista("Poblacion", "Raza", "Landrace"), lista("Poblacion", "Raza", "PI")}, "4 5", true},
        {"color y grupo invertidos", {lista("Poblacion", "Color", "Rojo"), lista("Poblacion", "Grupo", "Cuarentena")},
         "2 5", true},
        // Bounds on the mean age (90, 95, 103, 6, 0): strict, paired, reversed, decimal.
        {"mayor que", {edad(">90")}, "2 3"},
        {"menor que", {edad("<95")}, "1 4 5"},
        {"igual a", {edad("=95")}, "2"},
        {"rango del asistente", {edad(">90"), edad("<103")}, "2"},
        {"rango al reves", {edad("<103"), edad(">90")}, "2"},
        {"menor seguido de igual", {edad("<100"), edad("=90")}, "2"},
        {"decimal", {edad(">89.5")}, "1 2 3"},
        {"texto sin digitos es cero", {edad(">abc")}, "1 2 3 4"},
        {"las cotas no se invierten", {edad(">90")}, "2 3", true},
        {"peso de entrada", {cota("Produccion", "PesoEntrada", ">150")}, "2 3"},
        {"peso de salida hasta la fecha", {cota("Produccion", "PesoSalida", ">0")}, "1"},
        // Rows that no evaluation reads leave the selection whole.
        {"criterios sin evaluacion",
         {lista("Reproduccion", "Vacia/Preñada", "Vacia"), lista("Produccion", "Lactante/Seca", "Lactante"),
          cota("Praderas", "Temperatura", ">30")},
         "1 2 3 4 5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        criterios(c.filas);
        gInvertirSeleccion = c.invertir;
        gNumeroListado = c.listado;
        SeleccionCriterios::GenerarSeleccionados(1);
        EXPECT_EQ(incluidos(), c.esperado);
        EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    }
}

// The one-id form of each statement matcher answers as the evaluation over all ids.
TEST_F(EvaluacionCriteriosTest, CadaLoteSoloRespondeComoLaSeleccion)
{
    cargarLotes();
    const struct {
        const char* matcher;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"LocalizaLoteEnRaza", "Landrace", "1 2"},     {"LocalizaAnimalEnGrupo", "Cuarentena", "1 3"},
        {"LocalizaLoteConColor", "Rojo", "1 4"},       {"LocalizaAnimalEnPotrero", "GN", "1 2 4"},
        {"LocalizaLoteEnOrigen", "Granja Este", "1 3"}, {"CurativaAplicadaPorElemento", "Ivermectina", "1 2"},
        {"LocalizaLoteCategoria", "Macho Lactante", "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.matcher);
        QStringList ids;
        for (int id = 1; id <= 5; ++id)
            if (SeleccionCriterios::LlamarEmparejador(c.matcher, id, c.valor, 1))
                ids << QString::number(id);
        EXPECT_EQ(ids.join(' '), c.esperado);
    }
    EXPECT_DOUBLE_EQ(SeleccionCriterios::LlamarMedida("LocalizarLotePorEdadDias", 3, Fecha::crear(2024, 3, 15), 1), 103);
}

TEST_F(EvaluacionCriteriosTest, SinFiltroOSinCriteriosQuedanTodos)
{
    cargarLotes();
    criterios({lista("Poblacion", "Raza", "Landrace")});
    gFiltroListado = false;
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "1 2 3 4 5");
    gFiltroListado = true;
    criterios({});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "1 2 3 4 5");
    // Duplicate keys of the work table give duplicate rows; an empty work table an empty selection.
    trabajo({"2", "2"});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "2 2");
    trabajo({});
    criterios({lista("Poblacion", "Raza", "Landrace")});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "");
}

TEST_F(EvaluacionCriteriosTest, LaCategoriaSeTomaEnLaFechaDeProyeccion)
{
    cargarLotes();
    criterios({lista("Poblacion", "Categoría", "Macho Crecimiento II")});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "4");
    periodo(Fecha::crear(2024, 3, 20));   // lot 4 is 11 days old
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "");
}

TEST_F(EvaluacionCriteriosTest, UnTecnicoQueNoEstaSeAgregaALaListaYNoSeleccionaNada)
{
    cargarLotes();
    criterios({lista("Poblacion", "Tecnico", "Carla")});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "");
    EXPECT_EQ(unidos("SELECT Nombre FROM ListaEmpleados ORDER BY IDEmpleado"), "Ana Beto Carla");
}

TEST_F(EvaluacionCriteriosTest, UnaMedidaQueElProgramaNoTieneAunLoDiceYNoRestringe)
{
    cargarLotes();
    criterios({cota("Alimento", "Conversion", ">2")});
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "1 2 3 4 5");
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_TRUE(dialogs::Guion::preguntas()[0].texto.contains("Conversion"));
}

TEST_F(EvaluacionCriteriosTest, UnaFuenteQueNoEsDeLasTresNoSeEvalua)
{
    cargarLotes();
    SeleccionCriterios::CrearTablaIncluidos("Personalizado", 1);
    SeleccionCriterios::CrearTablaIncluidos("Personalizado; DROP TABLE Lote", 1);
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(incluidos(), "1 2 3 4 5");
    EXPECT_TRUE(existe("Lote"));
}

} // namespace

namespace {

// A criterion whose statement fails goes to the handler under its pass; answered with ignore, no
// id meets that value, and the other criteria are still applied.
TEST_F(EvaluacionCriteriosTest, UnCriterioQueFallaIgnoradoNoDejaNingunId)
{
    cargarLotes();
    criterios({lista("Poblacion", "Color", "Rojo"), lista("Poblacion", "Raza", "Landrace")});
    conexion()->ejecutar("DROP TABLE RazaAnimales");
    dialogs::Guion::responder(dialogs::vbIgnore);
    SeleccionCriterios::GenerarSeleccionados(1);
    EXPECT_EQ(incluidos(), "");
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(unidos("SELECT Procedimiento || ' ' || Objeto FROM RegistroErrores"),
              "ConfirmarLotesPorFuncion CPersonalizado");
}

} // namespace
