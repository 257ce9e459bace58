// The health, growth and value listings run on the small farm of `GranjaSalud`, each page read
// as a reader reads it and compared with the reference worked out by hand from the farm; then
// what each listing does beside its rows: the alternate identification that keeps the column
// numbers, the treatments due whose totals still count the rows without a due day, the
// projection date in the head of the growth listings, the adjusted-weight heading, the table of
// mean margins, and the labour filter with the labour type's column taken out of the work tables.
#include "GranjaSalud.h"
#include "LecturaPagina.h"

#include "common/paginas/frmListado.h"
#include "data/ConexionFinca.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/VariablesListado.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QRegularExpression>

namespace {

const QDate Junio1(2024, 6, 1);
const QDate Junio30(2024, 6, 30);

QStringList columnas(const QString& tabla)
{
    QStringList r;
    for (const auto& f : gBaseDatos->conexion()->consultar("PRAGMA table_info(" + tabla + ")").filas)
        r << f[1].toString();
    return r;
}

class ListadosSaludTest : public GranjaSalud {
protected:
    void SetUp() override
    {
        GranjaSalud::SetUp();
        poblarGranja();
    }
    // The page's parse is sound and its data tables are the reference's.
    void comparar(const QString& referencia)
    {
        const auto p = pagina();
        EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
        EXPECT_EQ(tablasDatos(), GranjaSalud::referencia(referencia));
    }
    // The same for a descriptor page where a lot has several rows: a repeated key may take a
    // mark after its twelve digits (the click reads the twelve digits), which the comparison
    // leaves aside.
    void compararRepetidas(const QString& referencia)
    {
        QStringList filas = tablasDatos();
        filas.replaceInStrings(QRegularExpression("^(Animal\\d{12})[^ ]+ \\|"), "\\1 |");
        EXPECT_EQ(filas, GranjaSalud::referencia(referencia));
    }
    QString tituloVentana() const
    {
        return basListados::gFormListado ? basListados::gFormListado->windowTitle() : QString();
    }
};

} // namespace

TEST_F(ListadosSaludTest, CadaListadoSeHabilitaConSuEscritor)
{
    for (int n : {19, 22, 23, 24, 25, 27, 36, 37})
        EXPECT_TRUE(basListados::ListadoDisponible(n)) << n;
    for (const char* n : {"ListPreventivaEjecutadoLote", "ListPreventivaPeriodoLote", "ListCasosClinicosLote",
                          "ListGananciasPesoLote", "ListSuplementacionLote"})
        EXPECT_TRUE(EscritoresListado::existe(QString::fromLatin1(n))) << n;
}

TEST_F(ListadosSaludTest, PreventivaEjecutadaDeLosAnimales)
{
    correr(22, Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Medicina Preventiva (Ejecutado)");
    comparar("preventiva_animales.txt");
    const auto p = pagina();
    EXPECT_EQ(p.textos("h2"), (QStringList{"Medicina preventiva (ejecutado)", "Totales"}));
    EXPECT_EQ(p.atributos("th", "id"), (QStringList{"totalColumna0", "totalColumna1", "totalColumna2", "totalColumna3",
                                                      "totalColumna4", "totalColumna5", "totalColumna6"}));
    EXPECT_TRUE(textoPagina().contains("<TH width='5%'>&nbsp;</TH>"));
    EXPECT_FALSE(p.tablaCon("Período de proyección :").isEmpty()) << "the head shows the listing period";
}

TEST_F(ListadosSaludTest, LaIdentificacionAlternaNoCorreLosNumerosDeColumna)
{
    correr(22, Junio1, Junio30, "chkIdentAlterna\ncmdAceptar");
    const QStringList filas = tablasDatos();
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[1], " | ID Animal | Ident. Alterna | Sexo | Categoría | Fecha | Tratamiento | Cantidad | Cuenta kardex");
    EXPECT_EQ(filas[3], "Animal000000000001 | Rosa | R-1 | H | Cerda | 2024-06-05 | Vacuna Parvovirus | 2 | Botiquín");
    const QString html = textoPagina();
    EXPECT_TRUE(html.contains("onclick='sortReport(1, \"Cadena\");'>Sexo</TH>"));
    EXPECT_TRUE(html.contains("id='totalColumna1' tipoDato='Cadena'"));
    EXPECT_EQ(pagina().atributos("th", "id").size(), 7) << "the alternate identification's cells have no id";
}

TEST_F(ListadosSaludTest, PreventivaEjecutadaDeLosLotes)
{
    correrLote(22, Junio1, Junio30);
    comparar("preventiva_lotes.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Medicina Preventiva Lote (Ejecutado)");
    EXPECT_TRUE(textoPagina().contains("<TH width='11%' id='totalColumna0'")) << "the first totals cell 6 points narrower";
}

TEST_F(ListadosSaludTest, PreventivaPorAplicarDeLosLotesSinLasFilasSinFecha)
{
    parametro("FilasPorListado", "15");
    correrLote(21, Junio1, Junio30);
    // A lot with two treatments due has two rows of the same id (a click reads the lot's key):
    // the only complaint of the parser.
    const auto p = pagina();
    for (const QString& e : p.errores())
        EXPECT_TRUE(e.contains("already defined")) << e.toStdString();
    compararRepetidas("preventiva_por_aplicar.txt");
    EXPECT_EQ(p.textos("h2").value(0), "") << "listing 21 has no title";
    EXPECT_EQ(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong(), 4);
    // The totals were made before the rows without a due day went: they count all six.
    const QStringList totales = p.tablaCon("No.Datos");
    ASSERT_FALSE(totales.isEmpty());
    EXPECT_TRUE(totales.filter(QRegularExpression("^ \\| No\\.Datos \\| 6 \\|")).size() == 1) << totales.join('\n').toStdString();
    const QString html = textoPagina();
    EXPECT_TRUE(html.contains("rowspan='0' onclick='sortReport(6, \"numero\");'>Días")) << "Días spans no second row";
    EXPECT_TRUE(html.contains("rowspan='2' onclick='sortReport(0, \"Cadena\");'>Id Lote"));
    EXPECT_TRUE(html.contains("<TH width='10%' id='totalColumna0'"));
}

TEST_F(ListadosSaludTest, PreventivaPorAplicarSinNingunaFechaEnElPeriodo)
{
    correrLote(21, QDate(2025, 1, 1), QDate(2025, 1, 31));
    const auto p = pagina();
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_TRUE(tablasDatos().isEmpty());
}

TEST_F(ListadosSaludTest, CasosClinicosDeLosAnimales)
{
    correr(23, Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Medicina Curativa");
    comparar("casos_animales.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Casos clínicos (Curativa)");
    EXPECT_EQ(pagina().atributos("th", "id").size(), 9);
}

TEST_F(ListadosSaludTest, CasosClinicosDeLosLotes)
{
    correrLote(23, Junio1, Junio30);
    comparar("casos_lotes.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Casos clínicos (Curativa)");
    EXPECT_TRUE(textoPagina().contains("<TH width='9%' id='totalColumna0'"));
}

TEST_F(ListadosSaludTest, MastitisConElTotalDeCadaPrueba)
{
    correr(24, Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Mastitis");
    comparar("mastitis.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Prueba de mastitis");
    EXPECT_TRUE(textoPagina().contains("<TH width='8%'>&nbsp;</TH>"));
    EXPECT_EQ(pagina().atributos("th", "id").last(), "totalColumna6");
    // The totals come from the stored columns: the scores taken (Lila's test has none) and the
    // stored totals 0, 6 and 8 (a 0 is no datum).
    const QStringList totales = pagina().tablaCon("No.Datos");
    ASSERT_GE(totales.size(), 3);
    EXPECT_EQ(totales[1], " | No.Datos | 3 | 3 | 2 | 1 | 2 | 2 | 2");
    EXPECT_EQ(totales[2], " | Sumatoria |  |  | 3 | 2 | 5 | 4 | 14");
    apoyo_corrida::capturarListado("listado_mastitis");
}

TEST_F(ListadosSaludTest, GananciaDePesoDeLosAnimalesALaFechaDeProyeccion)
{
    correr(19, Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Ganancia de Peso");
    comparar("ganancias_animales.txt");
    const auto p = pagina();
    EXPECT_EQ(p.textos("h2").value(0), "Ganancia de Peso");
    EXPECT_FALSE(p.tablaCon("Fecha de proyección :").isEmpty()) << "the head shows the projection date";
    EXPECT_EQ(p.atributos("th", "id").size(), 12);
    apoyo_corrida::capturarListado("listado_ganancia_peso");
}

TEST_F(ListadosSaludTest, GananciaDePesoDeLosLotes)
{
    correrLote(19, Junio1, Junio30);
    comparar("ganancias_lotes.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Ganancia de Peso");
    EXPECT_EQ(pagina().atributos("th", "id").size(), 8);
}

TEST_F(ListadosSaludTest, SuplementacionDeLosLotes)
{
    correrLote(27, Junio1, Junio30);
    comparar("suplementacion.txt");
    EXPECT_EQ(pagina().textos("h2").value(0), "Suplementación");
    EXPECT_FALSE(pagina().tablaCon("Fecha de proyección :").isEmpty());
}

TEST_F(ListadosSaludTest, PesosAjustadosRelativosALaMedianaDeTodaLaVista)
{
    parametro("EdadAjustePeso", "270");
    correr(36, Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Pesos Ajustados");
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2").value(0), "Pesos Ajustados a 270 dias");
    EXPECT_EQ(tablasDatos(), GranjaSalud::referencia("pesos_ajustados.txt"));
    EXPECT_TRUE(p.atributos("th", "id").isEmpty()) << "its totals headings have no ids: a click charts nothing";
    EXPECT_TRUE(textoPagina().contains("<TH width='30%' rowspan='2'>Peso Ajustado</TH>"));
}

TEST_F(ListadosSaludTest, PesosAjustadosSinEdadDeAjuste)
{
    for (const char* valor : std::initializer_list<const char*>{"", nullptr}) {
        if (valor)
            parametro("EdadAjustePeso", valor);
        else
            gBaseDatos->conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'EdadAjustePeso'");
        correr(36, Junio1, Junio30);
        EXPECT_EQ(pagina().textos("h2").value(0), "Pesos Ajustados (Por definir Edad de Ajuste)") << (valor ? "empty" : "no row");
        if (basListados::gFormListado)
            basListados::gFormListado->close();
    }
}

TEST_F(ListadosSaludTest, LaboresEnInstalacionesSinFiltro)
{
    correrLabores(Junio1, Junio30);
    EXPECT_EQ(tituloVentana(), "Labores en Instalaciones");
    comparar("labores.txt");
    const auto p = pagina();
    EXPECT_EQ(p.textos("h2").value(0), "Labores en potreros");
    EXPECT_EQ(p.atributos("th", "id"), (QStringList{"totalColumna0", "totalColumna1", "totalColumna2", "totalColumna3",
                                                      "totalColumna4", "totalColumna5"}));
    EXPECT_TRUE(textoPagina().contains("<TH width='6%'>&nbsp;</TH>"));
    EXPECT_FALSE(columnas("Personalizado").contains("idlabor"));
    EXPECT_FALSE(columnas("Totales").contains("idlabor"));
    EXPECT_TRUE(columnas("Personalizado").contains("idpotrero"));
}

TEST_F(ListadosSaludTest, LaboresEnInstalacionesDeUnTipoDeLabor)
{
    correrLabores(Junio1, Junio30, {"Limpieza"});
    const QStringList filas = tablasDatos();
    EXPECT_EQ(filas.mid(2), (QStringList{" | Corral 1 | 2024-06-20 | Limpieza | 1.5 | Hora | $15,000.00",
                                         " | Galpón A | 2024-06-03 | Limpieza | 2 | Hora | $30,000.00"}));
}

TEST_F(ListadosSaludTest, LaboresSinNingunaEnElPeriodo)
{
    correrLabores(QDate(2025, 1, 1), QDate(2025, 1, 31));
    EXPECT_TRUE(pagina().textos("p").contains("No hay datos para generar el listado"));
    EXPECT_TRUE(tablasDatos().isEmpty());
}

TEST_F(ListadosSaludTest, UnaVistaDeLaboresSinElTipoDeLaborSeReportaYLaPaginaSaleConLoQueHay)
{
    auto c = gBaseDatos->conexion();
    c->ejecutar("DROP VIEW vw_ListLaboresPotreros");
    c->ejecutar("CREATE VIEW vw_ListLaboresPotreros AS SELECT CAST(lb.IDPotrero AS TEXT) AS idpotrero, po.Nombre AS Potrero, "
                "date(lb.Fecha) AS Fecha, 'Labor' AS Evento, lb.Cantidad AS Cantidad, 'Hora' AS Unidad, lb.Valor AS Valor "
                "FROM Labores lb JOIN Potreros po ON po.IDPotrero = lb.IDPotrero WHERE lb.IDPotrero = 801");
    // The user goes on past each failed removal (the work table's, then the totals').
    correrLabores(QDate(2024, 1, 1), QDate(2024, 12, 31), {}, {dialogs::vbIgnore, dialogs::vbIgnore});
    size_t errores = 0;
    for (const auto& p : dialogs::Guion::preguntas())
        errores += p.tipo == QLatin1String("MsgBox") ? 1 : 0;
    EXPECT_EQ(errores, 2u);
    EXPECT_EQ(tablasDatos().mid(2), (QStringList{" | Galpón A | 2024-06-03 | Labor | 2 | Hora | $30,000.00",
                                                 " | Galpón A | 2024-07-05 | Labor | 10 | Hora | $9,000.00"}));
}

TEST_F(ListadosSaludTest, CadaFilaLlevaLaCategoriaDeSuAnimalAunqueElAnimalSeRepita)
{
    gBaseDatos->conexion()->ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES "
                                     "(1, 502, '2024-06-25 00:00:00', 1), (2, 501, '2024-06-26 00:00:00', 1)");
    correr(22, Junio1, Junio30);
    QStringList categorias;
    for (const QString& fila : tablasDatos().filter(QRegularExpression("^Animal")))
        categorias << fila.section(" | ", 0, 0) + " " + fila.section(" | ", 3, 3);
    EXPECT_EQ(categorias, (QStringList{"Animal000000000002 Nulípara", "Animal000000000002 Nulípara",
                                       "Animal000000000001 Cerda", "Animal000000000001 Cerda"}));
}

TEST_F(ListadosSaludTest, PesosAjustadosConLaIdentificacionAlterna)
{
    parametro("EdadAjustePeso", "270");
    correr(36, Junio1, Junio30, "chkIdentAlterna\ncmdAceptar");
    const QStringList filas = tablasDatos();
    ASSERT_EQ(filas.size(), 6);
    EXPECT_EQ(filas[1], " | ID Animal | Ident. Alterna | Madre | Padre | Raza | Sexo | Ultimo Pesaje | Fecha Edad Ajuste | "
                        "Peso Ajustado | Valor Relativo");
    EXPECT_EQ(filas[3], "Animal000000000002 | Lila | L-2 | Rosa | - | - | H | 2024-06-01 | 105 | 484 | 103.5 | 2024-05-28 | "
                        "103.49 | 87.1");
    const QString html = textoPagina();
    EXPECT_TRUE(html.contains("rowspan='2' onclick='sortReport(1, \"Cadena\");'>Madre</TH>")) << "Madre keeps its number";
    EXPECT_EQ(html.count("<TH width='10%' rowspan='2'>Ident. Alterna</TH>"), 2) << "in the data and the totals headers";
    EXPECT_TRUE(pagina().tablaCon("Peso Ajustado").join('\n').contains("Ident. Alterna"));
}
