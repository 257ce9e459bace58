// The listings of the herd's females run through the listing run on the herd of HatoCerdas:
// the rows and values of each page against a reference written by hand, the header cells and
// totals columns the main window reads back, the alternate identification and the empty page.
#include "CorridaCerdas.h"
#include "HatoCerdas.h"

#include "Capturas.h"
#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/web/PageView.h"
#include <QDir>
#include <QFileInfo>
#include <QtTest/QTest>
#include "listings/VariablesListado.h"
#include "platform/fs/AppPaths.h"
#include <QFile>
#include <map>
#include <set>

namespace {

// The cells of a row of the totals table, the first one the column of k = 0.
QStringList celdasTotales(const LecturaPagina& p, const QString& fila)
{
    for (const QString& f : p.tablaCon(fila)) {
        QStringList c = f.split(" | ");
        if (c.size() > 1 && c[1] == fila)
            return c.mid(2);
    }
    return {};
}

using CerdasAdultas = CorridaCerdas;

TEST_F(CerdasAdultas, CadaCerdaConSuUltimaCamadaServicioYCondicion)
{
    correr(3, QDate(2026, 6, 30));
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2"), (QStringList{"Información Cerdas Adultas", "Totales"}));
    EXPECT_EQ(filas(), referencia("cerdas_adultas.txt"));
    EXPECT_TRUE(basListados::ListadoDisponible(3));

    // Sums worked out from the reference: born 74, born alive 70, weaned 9 + 12 + 8 + 10 = 39,
    // open days 143 + 27 + 52 + 138 + 173 + 35 + 121 = 689; the two "-" of Edad Destete are no
    // data.
    const QStringList datos = celdasTotales(p, "No.Datos");
    const QStringList suma = celdasTotales(p, "Sumatoria");
    EXPECT_EQ(suma.value(7), "74");
    EXPECT_EQ(suma.value(10), "70");
    EXPECT_EQ(suma.value(15), "39");
    EXPECT_EQ(suma.value(19), "689");
    EXPECT_EQ(datos.value(18), "4");
    // The totals header cells chart their column: one per shown column, numbered as the sort calls.
    QStringList ids = p.atributos("th", "id");
    EXPECT_EQ(ids.size(), 26);
    EXPECT_EQ(ids.value(0), "totalColumna0");
    EXPECT_EQ(ids.value(5), "totalColumna19");
}

TEST_F(CerdasAdultas, LaIdentificacionAlternaNoCorreLosNumerosDeColumna)
{
    correr(3, QDate(2026, 6, 30), QDate(), true);
    const auto p = pagina();
    const QStringList f = filas();
    ASSERT_EQ(f.size(), 7);
    // 27 cells after the id, the second one the alternate identification.
    const QStringList celdas = f[0].split(" | ");
    EXPECT_EQ(celdas.size(), 28);
    EXPECT_EQ(celdas.value(2), "ALT-101");
    EXPECT_EQ(celdas.value(3), "C-103");
    EXPECT_EQ(p.textos("th").count("Ident. Alterna"), 2);
    EXPECT_TRUE(p.atributos("th", "onclick").contains("sortReport(25, \"numero\");"));
    EXPECT_TRUE(p.atributos("th", "id").contains("totalColumna25"));
}

TEST_F(CerdasAdultas, SinCerdasLaPaginaLoDice)
{
    // On 1 Jan 2024 only 103 had farrowed (1 July 2024 is her first farrowing): nobody.
    correr(3, QDate(2024, 1, 1));
    const auto p = pagina();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_EQ(p.textos("h2"), QStringList{"Información Cerdas Adultas"});
}

} // namespace

namespace {

struct CasoListado {
    int numero;
    bool periodo;  // a listing of the period 1 April to 30 June, else of 30 June
    const char* titulo;
    const char* referencia;
};

const CasoListado Listados[] = {
    {3, false, "Información Cerdas Adultas", "cerdas_adultas.txt"},
    {67, false, "Información Cerdas en Lactancia", "cerdas_lactancia.txt"},
    {68, true, "Información Atetes en el Período", "atetes.txt"},
    {4, false, "Información Nulíparas", "nuliparas.txt"},
    {5, false, "Información Sementales", "sementales.txt"},
    {11, true, "Servicios en un Período", "servicios.txt"},
    {8, false, "Información Nulíparas Vacías", "nuliparas_vacias.txt"},
    {9, false, "Información Cerdas Vacías", "cerdas_vacias.txt"},
    {13, false, "Hembras Preñadas", "hembras_preniadas.txt"},
};

class ListadosCerdas : public CorridaCerdas, public ::testing::WithParamInterface<CasoListado> {
protected:
    void correrCaso(const CasoListado& c, const QDate& dia = QDate(2026, 6, 30))
    {
        correr(c.numero, dia, c.periodo ? QDate(dia.year(), 4, 1) : QDate());
    }
};

} // namespace

TEST_P(ListadosCerdas, LasFilasDeLaPaginaSonLasCalculadasAMano)
{
    const CasoListado& c = GetParam();
    correrCaso(c);
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2"), (QStringList{QString::fromUtf8(c.titulo), "Totales"}));
    EXPECT_EQ(filas(), referencia(c.referencia));
    EXPECT_TRUE(basListados::ListadoDisponible(c.numero)) << "its ribbon command is enabled";
    // The services page heads with the period's end as its projection date; the others with the
    // listing period.
    EXPECT_EQ(p.tablaCon("Fecha de proyección :").isEmpty(), c.numero != 11);
    EXPECT_EQ(p.tablaCon("Período de proyección :").isEmpty(), c.numero == 11);

    // Every shown column has its totals header cell, numbered as the sort calls of its header.
    QStringList columnas;
    for (const QString& onclick : p.atributos("th", "onclick"))
        columnas << "totalColumna" + onclick.section('(', 1).section(',', 0, 0);
    QStringList totales = p.atributos("th", "id");
    columnas.sort();
    totales.sort();
    EXPECT_EQ(columnas, totales);
    EXPECT_EQ(totales.size(), filas().value(0).split(" | ").size() - 1) << "one per shown column";
}

TEST_P(ListadosCerdas, LaIdentificacionAlternaVaTrasLaPrimeraColumna)
{
    const CasoListado& c = GetParam();
    correr(c.numero, QDate(2026, 6, 30), c.periodo ? QDate(2026, 4, 1) : QDate(), true);
    const QStringList con = filas();
    const QStringList sin = referencia(c.referencia);
    ASSERT_EQ(con.size(), sin.size());
    for (int i = 0; i < con.size(); ++i) {
        // The same row with the alternate identification as its second cell.
        QStringList esperada = sin[i].split(" | ");
        esperada.insert(2, "ALT-" + QString::number(esperada[0].mid(6, 12).toInt()));
        EXPECT_EQ(con[i].split(" | "), esperada);
    }
    const auto p = pagina();
    EXPECT_EQ(p.textos("th").count("Ident. Alterna"), 2) << "in the data and the totals header";
    QStringList totales = p.atributos("th", "id");
    EXPECT_EQ(totales.size(), sin.value(0).split(" | ").size() - 1) << "the column numbers do not move";
}

TEST_P(ListadosCerdas, AntesDelHatoLaPaginaNoTieneDatos)
{
    // On 31 Dec 2021 no animal of the herd was born yet, and no service or fostering happened.
    correrCaso(GetParam(), QDate(2021, 12, 31));
    const auto p = pagina();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_EQ(p.textos("h2"), QStringList{QString::fromUtf8(GetParam().titulo)});
}

INSTANTIATE_TEST_SUITE_P(Cerdas, ListadosCerdas, ::testing::ValuesIn(Listados),
                         [](const ::testing::TestParamInfo<CasoListado>& i) { return "Listado" + std::to_string(i.param.numero); });

TEST_F(CorridaCerdas, CadaAnimalEstaEnLosListadosDeSuEstado)
{
    using namespace hato;
    // Which listings each animal is in on 30 June 2026 (the period listings: 1 April to 30 June).
    const std::map<int, std::set<int>> esperado = {
        {VacaVacia, {3, 9}},
        {VacaServida, {3, 11}},
        {VacaPreniada, {3, 11, 13}},
        {VacaLactante, {3, 67, 68}},
        {VacaLactante2, {3, 67}},
        {VacaDestetada, {3, 9}},
        {VacaSeca, {3, 9}},
        {VacaDescarte, {}},
        {NulVacia, {4, 8}},
        {NulServida, {4, 11}},
        {NulPreniada, {4, 11, 13}},
        {NulFallida, {4, 8}},
        {NulJoven, {}},
        {NulDescarte, {}},
        {Verraco1, {5}},
        {Verraco2, {5}},
        {VerracoDescarte, {}},
        {MachoJoven, {}},
    };
    std::map<int, std::set<int>> leido;
    for (const auto& [id, listados] : esperado)
        leido[id];
    for (const CasoListado& c : Listados) {
        correr(c.numero, QDate(2026, 6, 30), c.periodo ? QDate(2026, 4, 1) : QDate());
        for (const QString& f : filas())
            leido[f.mid(6, 12).toInt()].insert(c.numero);
    }
    EXPECT_EQ(leido, esperado);
}

TEST_F(CerdasAdultas, LaVentanaDelListadoMuestraLaPagina)
{
    // The page links the program folder's style sheet and script.
    for (const char* archivo : {"styles/Estilos.css", "js/Utils.js"}) {
        QDir().mkpath(QFileInfo(carpeta() + "/" + archivo).path());
        QFile::copy(carpetaRecursos() + "/" + archivo, carpeta() + "/" + archivo);
    }
    correr(3, QDate(2026, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    frmListado& ventana = *basListados::gFormListado;
    EXPECT_EQ(ventana.windowTitle(), "Información Cerdas Adultas");
    ventana.resize(1200, 640);
    ASSERT_TRUE(ventana.webListado->esperarCarga());
    bool fila = false;
    for (const web::Elemento& e : ventana.webListado->snapshot())
        fila = fila || e.id == QLatin1String("Animal000000000103");
    EXPECT_TRUE(fila) << "a row opens the sow's record card by its id";
    QTest::qWait(300);
    MostrarYCapturar(ventana, "listado_cerdas_adultas");
}

TEST_F(CorridaCerdas, UnaFallaSeInformaConElNombreDeSuListado)
{
    // A folder where the page should be: the page cannot be opened. The central handler logs the
    // failure under the writer's own name and object "CListado", and "leave" ends the page.
    conexion()->ejecutar("CREATE TABLE Personalizado (Animal TEXT, Nombre TEXT)");
    QDir().mkpath(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
    const QStringList nombres = {"ListVigenteVacas", "ListVigenteCerdasLactancia", "ListAtetesPeriodo", "ListVigenteNovillas",
                                 "ListVigenteMachos", "ListServicios", "ListNovillasVacias", "ListVacasVacias",
                                 "HembrasPreñadas"};
    for (const QString& nombre : nombres) {
        dialogs::Guion::responder(dialogs::vbAbort);
        EscritoresListado::llamar(nombre, QStringLiteral("título"));
    }
    QStringList registrados;
    for (const auto& f : conexion()->consultar("SELECT Procedimiento, Objeto FROM RegistroErrores ORDER BY IDRegistroError").filas)
        registrados << f[0].toString() + "/" + f[1].toString();
    QStringList esperados;
    for (const QString& n : nombres)
        esperados << n + "/CListado";
    EXPECT_EQ(registrados, esperados);
}
