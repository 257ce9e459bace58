// A listing run from end to end, driven as the user drives it: the period dialog, the work table
// from the listing's stored view, the criteria chosen in the wizard, the totals, the page written
// by the listing's writer and shown in the listing window, printed through the printer dialog,
// and the listed animals sent to groups. The page is read as a reader reads it and compared with
// a reference written by hand from the fixture. Then the run's other roads: cancelling, the
// listings without criteria or totals, the chart monitors, and listings the program cannot write.
#include "ApoyoCorrida.h"
#include "Capturas.h"
#include "CriteriosPrueba.h"
#include "FincaPrueba.h"
#include "ImpresionQt.h"
#include "LecturaPagina.h"

#include "common/paginas/frmListado.h"
#include "data/CDatosFinca.h"
#include "data/CParametrosVarios.h"
#include "listings/CFechasListados.h"
#include "listings/CorridaListado.h"
#include "listings/EnvioAGrupo.h"
#include "listings/CListado.h"
#include "listings/EscritoresListado.h"
#include "listings/VariablesListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "listings/frmReportes.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QWebEnginePage>
#include <QtTest/QTest>
#include <QFile>
#include <QPushButton>

using dialogs::Guion;

namespace {

using apoyo_corrida::ventanaAbierta;

// The herd inventory's writer belongs to the herd listings; this one lays the work table out
// the same way, through the column-descriptor page.
void escritorInventario(const QString& titulo)
{
    const auto filas = gBaseDatos->conexion()->consultar("SELECT * FROM Personalizado ORDER BY CAST(Animal AS INTEGER)");
    const QString texto = CListado::CadenaHtml();
    CListado::ImprimirListadoAnimal(titulo, filas,
                                    {{25, 2, 0, texto, "Identificación"},
                                     {35, 0, 2, QString(), "Datos"},
                                     {20, 0, 0, texto, "Pelaje"},
                                     {15, 0, 0, texto, "Línea"},
                                     {20, 2, 0, texto, "Registro"}},
                                    true);
}

class CorridaListadoTest : public PruebaCorrida {
protected:
    CorridaListadoTest()
        : PruebaCorrida("datos")
    {
    }
    void SetUp() override
    {
        PruebaCorrida::SetUp();
        auto c = conexion();
        c->ejecutar("UPDATE DatosFinca SET Valor = 'Granja <La Esperanza> & Hijos' WHERE Control = 'txtNomFinca'");
        c->ejecutar("DELETE FROM DatosFinca WHERE Control = 'txtNomProp0'");
        c->ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomProp0', 'Ana O''Neill')");
        c->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('Imagen', 'TextoTitulo', 'verEncabezados', 'FilasPorListado')");
        c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('Imagen', 'logo.png'), ('TextoTitulo', 'Cerdos & Cía'), "
                    "('verEncabezados', '3'), ('FilasPorListado', '15')");
        CDatosFinca::NullInstancia();
        CParametrosVarios::NullInstancia();
        c->ejecutar("DELETE FROM Razas");
        c->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Color, Familia, NumAsoc) VALUES "
                    "(101, 'Rosa', 'R-1', -1, 'Blanco', 'L1', 'A-10'), "
                    "(102, 'Lila <b>', NULL, -1, 'Blanco', '', NULL), "
                    "(103, 'Dalia O''Neill', NULL, -1, 'Negro', 'L2', 'A-12'), "
                    "(104, 'Hortensia', NULL, -1, '0', 'L1', 'A-13'), "
                    "(105, 'Iris', NULL, -1, 'Pinto', 'L3', NULL), "
                    "(106, 'Tomás', NULL, 0, 'Blanco', 'L1', 'V-1')");
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (101, 1, 1, 1), (102, 1, 1, 2), "
                    "(103, 2, 1, 1), (104, 1, 1, 1), (105, 1, 3, 4), (106, 1, 1, 1)");
        // A stand-in for the stored view of listing 1, with the columns that this page shows: the
        // sows.
        c->ejecutar("DROP VIEW IF EXISTS vw_ListInventario");
        c->ejecutar("CREATE VIEW vw_ListInventario AS SELECT CAST(IDAnimal AS TEXT) AS Animal, Nombre AS Identificacion, "
                    "NombreAlterno, Color AS Pelaje, Familia AS Linea, NumAsoc AS Registro FROM Animales WHERE Sexo <> 0");
        EscritoresListado::registrar("ListInventario", escritorInventario);
        // The pages link the program folder's style sheet and script.
        apoyo_corrida::copiarEstilos(carpeta());
        gTituloListado.clear();
    }
    void TearDown() override
    {
        EscritoresListado::registrar("ListInventario", nullptr);
        for (const char* n : {"TablaCalendario", "CalendarioEventos", "GraficoMonitorReprod", "ListProximosCalores"})
            EscritoresListado::registrarProcedimiento(n, nullptr);
        PruebaCorrida::TearDown();
    }
    // The user of the period dialog: a projection date and, when asked, the criteria box.
    void responderPeriodo(const QDate& dia, bool filtro)
    {
        m_periodo = dia;
        Guion::encolar("Ventana", QString(filtro ? "chkFiltro\n" : "") + "cmdAceptar");
    }
    // Plays the user in the windows the run opens (they are shown when the question is asked).
    void jugar(std::function<void(const dialogs::Pregunta&)> enVentana)
    {
        Guion::alPreguntar([this, enVentana](const dialogs::Pregunta& p) {
            if (p.tipo != QLatin1String("Ventana"))
                return;
            if (p.texto == QLatin1String("frmPeriodoProyeccion"))
                static_cast<frmPeriodoProyeccion*>(ventanaAbierta(p.texto))->Fecha3->setDate(m_periodo);
            if (enVentana)
                enVentana(p);
        });
    }
    QStringList personalizado()
    {
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT Animal FROM Personalizado ORDER BY CAST(Animal AS INTEGER)").filas)
            r << f[0].toString();
        return r;
    }
    QDate m_periodo;
};

} // namespace

TEST_F(CorridaListadoTest, UnListadoDelPeriodoALaVentanaConLosCriteriosDelAsistente)
{
    responderPeriodo(QDate(2024, 6, 30), true);
    Guion::encolar("Ventana", "cmdNext\nchkGuardar\ntxtNombre=Cerdas <Landrace>\ncmdTerminar");
    jugar([](const dialogs::Pregunta& p) {
        if (p.texto != QLatin1String("frmReportes"))
            return;
        auto* asistente = static_cast<frmReportes*>(ventanaAbierta(p.texto));
        asistente->tabSubSistema->setSelectedKey("Poblacion");
        asistente->tabCualitativos->setSelectedKey("Raza");
        marcarEntrada(*asistente->lstIncluir, "Landrace", true);
    });
    basListados::PasosListados(1);

    // Each window the user saw, in order, then the listing's own window.
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "frmPeriodoProyeccion");
    EXPECT_EQ(Guion::preguntas()[1].texto, "frmReportes");
    EXPECT_EQ(CFechasListados::Instancia().Proyeccion(), Fecha::crear(2024, 6, 30));
    EXPECT_EQ(personalizado(), (QStringList{"101", "102", "104", "105"})) << "the Landrace sows";
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Totales").toLong(), 7);
    EXPECT_TRUE(filasFiltro().isEmpty()) << "the wizard empties the criteria when it closes";
    ASSERT_TRUE(basListados::gFormListado);
    frmListado& ventana = *basListados::gFormListado;
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ventana.windowTitle(), "Inventario Animales Cría");
    EXPECT_FALSE(ventana.cmdGuardar->isVisibleTo(&ventana));
    EXPECT_FALSE(ventana.cmdEnviarAGrupo->isVisibleTo(&ventana));

    // The page as a reader reads it.
    const auto pagina = PruebaCorrida::pagina();
    EXPECT_TRUE(pagina.errores().isEmpty()) << pagina.errores().join('\n').toStdString();
    const QStringList h1 = pagina.textos("h1");
    ASSERT_EQ(h1.size(), 2);
    EXPECT_EQ(h1[0], "Finca: Granja <La Esperanza> & Hijos");
    EXPECT_EQ(h1[1], "Cerdas <Landrace>") << "the selection named in the wizard";
    EXPECT_TRUE(pagina.textos("p").contains("Ana O'Neill"));
    EXPECT_EQ(pagina.atributos("img", "src"), QStringList{"logo.png"});
    EXPECT_TRUE(pagina.textos("h3").contains("Cerdos & Cía"));
    EXPECT_EQ(pagina.textos("h2"), (QStringList{"Inventario Animales Cría", "Totales"}));
    const QStringList periodo = pagina.tablaCon("Período de proyección :");
    ASSERT_EQ(periodo.size(), 3);
    EXPECT_EQ(periodo[2], " | Período de proyección : | " + QLocale().toString(QDate(1900, 1, 1), "dd-MMM-yyyy") + " a "
                              + QLocale().toString(QDate(2024, 6, 30), "dd-MMM-yyyy"));

    // The values of the page's tables against the reference worked out by hand from the fixture.
    EXPECT_EQ(conTotales(pagina), referencia("inventario_landrace.txt"));

    // The window shows that page, and its clicks reach the main window through the page.
    ventana.resize(900, 640);
    ASSERT_TRUE(ventana.webListado->esperarCarga());
    bool fila = false;
    for (const web::Elemento& e : ventana.webListado->snapshot())
        fila = fila || e.id == QLatin1String("Animal000000000104");
    EXPECT_TRUE(fila);
    QTest::qWait(300);
    MostrarYCapturar(ventana, "listado_inventario");

    // A click on a heading sorts its table by that column; a second click reverses the order.
    const auto ejecutar = [&](const QString& js) {
        QEventLoop bucle;
        QVariant r;
        ventana.webListado->page()->runJavaScript(js, [&](const QVariant& v) {
            r = v;
            bucle.quit();
        });
        bucle.exec();
        return r.toString();
    };
    const QString orden = "Array.from(document.querySelectorAll('#tablaDatos1 tbody tr')).map(f => f.id).join(',')";
    ejecutar("document.querySelector('#tablaDatos1 th').click(); ''");
    EXPECT_EQ(ejecutar(orden), "Animal000000000102,Animal000000000101") << "Lila before Rosa";
    ejecutar("document.querySelector('#tablaDatos1 th').click(); ''");
    EXPECT_EQ(ejecutar(orden), "Animal000000000101,Animal000000000102");

    // "Imprimir": the printer dialog, then the page on the printer chosen (a PDF file here).
    const QString pdf = carpeta() + "/listado.pdf";
    Guion::encolar("Impresora", pdf);
    ventana.cmdPrint->click();
    EXPECT_EQ(Guion::preguntas().back().tipo, "Impresora");
    EXPECT_GT(QFile(pdf).size(), 1000);
    QFile::remove(QStringLiteral(HATORIS_CARPETA_CAPTURAS) + "/listado_inventario.pdf");
    QFile::copy(pdf, QStringLiteral(HATORIS_CARPETA_CAPTURAS) + "/listado_inventario.pdf");
}

TEST_F(CorridaListadoTest, EnviarAGrupoAgregaLosAnimalesListadosACadaGrupoElegido)
{
    auto c = conexion();
    if (!c->existeTabla("ListaGrupo"))
        c->ejecutar("CREATE TABLE ListaGrupo (IDGrupo INTEGER PRIMARY KEY, Descripcion VARCHAR(50))");
    if (!c->existeTabla("Grupos"))
        c->ejecutar("CREATE TABLE Grupos (IDGrupo INTEGER, IDAnimal INTEGER, FechaEntrada DATETIME, FechaSalida DATETIME)");
    c->ejecutar("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (7, 'Venta'), (8, 'Recría')");
    c->ejecutar("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) VALUES (8, 101, '2024-01-01 00:00:00')");
    responderPeriodo(QDate(2024, 6, 30), false);
    jugar(nullptr);
    basListados::PasosListados(1);
    ASSERT_TRUE(basListados::gFormListado);
    frmListado& ventana = *basListados::gFormListado;
    ventana.cmdEnviarAGrupo->setVisible(true);
    EnvioAGrupo::conectar(&ventana);

    // Nothing ticked: the choice refuses; then cancelled: nothing is sent and nothing said.
    Guion::encolar("Ventana", "cmdAceptar\ncmdCancelar");
    ventana.cmdEnviarAGrupo->click();
    EXPECT_EQ(Guion::preguntas().back().texto, "Debe seleccionar al menos un elemento de la lista.");
    EXPECT_EQ(c->valorEscalar("SELECT count(*) FROM Grupos").toLong(), 1);

    Guion::encolar("Ventana", "cmdAceptar");
    jugar([](const dialogs::Pregunta& p) {
        if (p.texto != QLatin1String("frmGruposLista"))
            return;
        auto* lista = ventanaAbierta(p.texto)->findChild<controls::CheckListBox*>("lstGrupos");
        marcarEntrada(*lista, "Venta", true);
        marcarEntrada(*lista, "Recría", true);
    });
    ventana.cmdEnviarAGrupo->click();
    EXPECT_EQ(Guion::preguntas().back().texto, "Animales enviados a grupo(s) satisfactoriamente.");
    const auto filas = c->consultar("SELECT IDGrupo, IDAnimal FROM Grupos ORDER BY IDGrupo, IDAnimal");
    QStringList grupos;
    for (const auto& f : filas.filas)
        grupos << f[0].toString() + ":" + f[1].toString();
    EXPECT_EQ(grupos, (QStringList{"7:101", "7:102", "7:103", "7:104", "7:105", "8:101", "8:102", "8:103", "8:104", "8:105"}))
        << "every sow once in each group";
}

TEST_F(CorridaListadoTest, CancelarElPeriodoOElAsistenteTerminaSinVentana)
{
    // The period dialog cancelled: nothing is built and no window is made.
    Guion::encolar("Ventana", "cmdCancelar");
    basListados::PasosListados(1);
    EXPECT_TRUE(gCancelado);
    EXPECT_FALSE(conexion()->existeTabla("Personalizado"));
    EXPECT_FALSE(basListados::gFormListado);

    // The wizard cancelled: the work table stays as it was built, uncut, and no window is made.
    responderPeriodo(QDate(2024, 6, 30), true);
    Guion::encolar("Ventana", "cmdCancel");
    jugar(nullptr);
    basListados::PasosListados(1);
    EXPECT_TRUE(gCancelado);
    EXPECT_EQ(personalizado().size(), 5);
    EXPECT_FALSE(basListados::gFormListado);

    // Without the criteria box the saved criteria of `Filtro` apply.
    conexion()->ejecutar("INSERT INTO Filtro VALUES ('Poblacion', 'Raza', 1, 'Duroc')");
    responderPeriodo(QDate(2024, 6, 30), false);
    basListados::PasosListados(1);
    EXPECT_EQ(personalizado().size(), 5) << "the saved criteria restrict only while the filter is asked for";
    EXPECT_TRUE(basListados::gFormListado);
}

TEST_F(CorridaListadoTest, UnListadoQueElProgramaNoEscribeTodaviaLoDice)
{
    EXPECT_FALSE(basListados::ListadoDisponible(3)) << "the adult sows' writer is not in the program";
    EXPECT_TRUE(basListados::ListadoDisponible(1));
    EXPECT_FALSE(basListados::ListadoDisponible(33));
    EXPECT_FALSE(basListados::ListadoDisponible(103)) << "a view for a work table only";
    basListados::PasosListados(3);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "El listado número 3 todavía no está disponible en esta versión del programa.");
    EXPECT_FALSE(basListados::gFormListado);
}

TEST_F(CorridaListadoTest, ElCalendarioMiraTreintaYUnDiasMasSinTotalesNiCriteriosDeTabla)
{
    int tablas = 0, paginas = 0;
    EscritoresListado::registrarProcedimiento("TablaCalendario", [&] {
        ++tablas;
        gBaseDatos->conexion()->ejecutar("CREATE TABLE IF NOT EXISTS Personalizado (Animal TEXT)");
        gBaseDatos->conexion()->ejecutar("CREATE TABLE IF NOT EXISTS Totales (Animal TEXT)");
    });
    EscritoresListado::registrarProcedimiento("CalendarioEventos", [&] {
        ++paginas;
        QFile f(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
        f.open(QIODevice::WriteOnly);
        f.write("<HTML><BODY>Calendario</BODY></HTML>");
    });
    ASSERT_TRUE(basListados::ListadoDisponible(34));
    responderPeriodo(QDate(2024, 6, 30), false);
    jugar(nullptr);
    basListados::PasosListados(34);
    EXPECT_EQ(CFechasListados::Instancia().Final(), Fecha::crear(2024, 7, 31));
    EXPECT_EQ(CFechasListados::Instancia().Proyeccion(), Fecha::crear(2024, 6, 30));
    EXPECT_EQ(tablas, 1);
    EXPECT_EQ(paginas, 1);
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Totales").toLong(), 0) << "the calendar has no totals";
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Calendario de Eventos");

    // Cancelled, the 31 days are still added; nothing else happens.
    basListados::gFormListado->close();
    basListados::gFormListado = nullptr;
    Guion::encolar("Ventana", "cmdCancelar");
    basListados::PasosListados(34);
    EXPECT_EQ(CFechasListados::Instancia().Final(), Fecha::crear(2024, 8, 31));
    EXPECT_EQ(tablas, 1);
    EXPECT_FALSE(basListados::gFormListado);
}

TEST_F(CorridaListadoTest, UnMonitorDibujaSuGraficoSinPaginaNiVentana)
{
    int graficos = 0;
    EscritoresListado::registrarProcedimiento("GraficoMonitorReprod", [&] { ++graficos; });
    conexion()->ejecutar("CREATE VIEW vw_MonitorGraficoReproduccion AS SELECT CAST(IDAnimal AS TEXT) AS Animal, Nombre "
                         "FROM Animales");
    responderPeriodo(QDate(2024, 6, 30), false);
    jugar(nullptr);
    basListados::PasosListados(49);
    EXPECT_EQ(graficos, 1);
    EXPECT_EQ(personalizado().size(), 6) << "its work table is built from the catalogue's view";
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM Totales").toLong(), 7) << "and totalled";
    EXPECT_FALSE(basListados::gFormListado);
    EXPECT_FALSE(QFile::exists(fs::AppPaths::enCarpetaPrograma("Informe.htm")));
}
