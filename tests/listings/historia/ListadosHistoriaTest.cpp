// The history listings as the program reaches them: listing 2 through its picker, the animal
// window's history panel, the offspring inventory from the animal window's button, and the
// traceability listing with its own picker.
#include "ApoyoCorrida.h"
#include "PaginaEscrita.h"
#include "LecturaPagina.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimalesTrazabilidad.h"
#include "common/paginas/frmListado.h"
#include "farm/VentanasVecinas.h"
#include "listings/ArchivoListado.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"
#include "listings/historia/ListadoTrazabilidad.h"
#include "listings/historia/frmIncluidos.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/dialogs/Guion.h"
#include "platform/web/PageView.h"

#include <QApplication>
#include <QFile>

namespace {

using dialogs::Guion;

using apoyo_corrida::abierta;

class ListadosHistoria : public PruebaCorrida {
protected:
    void SetUp() override
    {
        PruebaCorrida::SetUp();
        Guion::activar();
        historia::registrarEscritores();
    }
    void TearDown() override
    {
        // The history pages open listing windows of their own besides the run's.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmListado*>(w))
                w->close();
        basListados::gFormListado = nullptr;
        PruebaCorrida::TearDown();
    }
    // Plays the user who, in the picker shown, chooses what `elegir` chooses before the
    // scripted buttons are pressed.
    template <class T>
    void alMostrar(std::function<void(T&)> elegir)
    {
        Guion::alPreguntar([elegir](const dialogs::Pregunta& p) {
            if (p.tipo == QLatin1String("Ventana"))
                if (T* v = abierta<T>())
                    elegir(*v);
        });
    }
};

} // namespace

TEST_F(ListadosHistoria, ElListado2EscribeLaHistoriaDelAnimalElegido)
{
    conexion()->ejecutarScript(
        "INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'C1', -1), (2, 'C2', -1);"
        "CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);"
        "INSERT INTO Incluidos (IDAnimal) VALUES (1), (2);");
    ASSERT_TRUE(basListados::ListadoDisponible(2));
    alMostrar<frmIncluidos>([](frmIncluidos& w) { w.lstIncluidos->setListIndex(1); });
    Guion::encolar("Ventana", "cmdAceptar");
    basListados::GenerarListado(2);
    EXPECT_FALSE(gCancelado);
    EXPECT_EQ(gIDAnimalHistoria, 2);
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Historial de cada Animal");
    const LecturaPagina p(bytesPagina());
    EXPECT_EQ(recortadas(p.tablaCon("Nombre animal :")).first(), "| Nombre animal : | C2");
}

TEST_F(ListadosHistoria, ElListado2CanceladoNoEscribePagina)
{
    conexion()->ejecutar("CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)");
    gIDAnimalHistoria = 5;
    Guion::encolar("Ventana", "cmdCancelar");
    basListados::GenerarListado(2);
    EXPECT_TRUE(gCancelado);
    EXPECT_EQ(gIDAnimalHistoria, 5);
    EXPECT_FALSE(basListados::gFormListado);
    EXPECT_FALSE(QFile::exists(carpeta() + "/Informe.htm"));
}

TEST_F(ListadosHistoria, ElPanelDeLaVentanaMuestraLaPaginaEnSuNavegador)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (3, 'C3'), (4, 'C4')");
    QWidget panel;
    for (int id : {3, 4})
        ASSERT_TRUE(VentanasVecinas::abrir("HistoriaAnimal", {{"IDAnimal", id},
                                                              {"panel", QVariant::fromValue<QObject*>(&panel)}}));
    // One browser, made the first time, showing the page of the animal asked for last.
    const auto navegadores = panel.findChildren<web::PageView*>("webHistoria");
    ASSERT_EQ(navegadores.size(), 1);
    EXPECT_TRUE(navegadores[0]->esperarCarga());
    EXPECT_EQ(navegadores[0]->url(), web::PageView::urlPaginaPrograma("Informe.htm"));
    EXPECT_EQ(recortadas(LecturaPagina(bytesPagina()).tablaCon("Nombre animal :")).first(), "| Nombre animal : | C4");
}

TEST_F(ListadosHistoria, InventarioDeHijosDeUnaCerda)
{
    // Sow 1 has three children (one of them by boar 2, which also has a child of another sow);
    // child 13 was never weighed.
    conexion()->ejecutarScript(
        "UPDATE FechasListados SET Proyeccion = '2024-01-01 00:00:00';"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (1, 'C1', -1), (2, 'V2', 0), (3, 'C3', -1);"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo, Color, Nacimiento, IDMadre, IDPadre) VALUES"
        " (11, 'L11', -1, 'Blanco', '2023-03-15 00:00:00', 1, 2), (12, 'L12', 0, NULL, '2022-11-01 00:00:00', 1, NULL),"
        " (13, 'L13 <b>', 0, 'Pinto', '2023-12-01 00:00:00', 1, 2), (14, 'L14', 0, NULL, NULL, 3, 2);"
        "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (11, '2023-09-01 00:00:00', 95.5),"
        " (11, '2023-06-01 00:00:00', 40), (12, '2023-10-02 00:00:00', 120);");
    ASSERT_TRUE(VentanasVecinas::abrir("InventarioHijos", {{"IDAnimal", 1}}));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Inventario Hijos");

    const QByteArray bytes = bytesPagina();
    const LecturaPagina p(bytes);
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_TRUE(p.textos("h2").contains("Inventario de Hijos"));
    const QStringList filas = p.tablas()["tablaDatos1"];
    ASSERT_EQ(filas.size(), 5);
    EXPECT_EQ(filas[0], " | ID Animal | Madre | Padre | Raza(%) | Edad | Sexo | Color | Pesaje | Categoría");
    EXPECT_EQ(filas[1], " | Fecha | kg.");
    // Age in years.months at the projection date; the breed and category are the engine's.
    auto sinCalculadas = [](const QString& fila) {
        QStringList c = fila.split(" | ");
        c.removeAt(10);
        c.removeAt(4);
        return c.join(" | ");
    };
    EXPECT_EQ(sinCalculadas(filas[2]), "Animal000000000011 | L11 | C1 | V2 | 0.09 | H | Blanco | 01/09/2023 | 95.5");
    EXPECT_EQ(sinCalculadas(filas[3]), "Animal000000000012 | L12 | C1 | - | 1.02 | M | - | 02/10/2023 | 120");
    EXPECT_EQ(sinCalculadas(filas[4]), "Animal000000000013 | L13 <b> | C1 | V2 | 0.01 | M | Pinto | - | -");
    EXPECT_TRUE(bytes.contains("L13 &lt;b&gt;"));
    // Sorting and totals keep the page's column order, the weighing's two under "Pesaje".
    EXPECT_EQ(p.atributos("th", "id"), QStringList({"totalColumna0", "totalColumna1", "totalColumna2", "totalColumna3",
                                                     "totalColumna4", "totalColumna5", "totalColumna6", "totalColumna7",
                                                     "totalColumna8", "totalColumna9"}));
    EXPECT_TRUE(bytes.contains("<TH width='18%' colspan='2'>Pesaje</TH>"));
    EXPECT_TRUE(bytes.contains("sortReport(7,"));
    EXPECT_TRUE(bytes.contains("sortReport(9,"));
    EXPECT_TRUE(bytes.contains("<TH width='5%'>&nbsp;</TH>"));
}

TEST_F(ListadosHistoria, InventarioDeHijosSinHijosYConUnaSegundaTabla)
{
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (1, 'C1', -1), (2, 'C2', -1)");
    ASSERT_TRUE(VentanasVecinas::abrir("InventarioHijos", {{"IDAnimal", 2}}));
    const LecturaPagina vacia(bytesPagina());
    EXPECT_TRUE(vacia.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_TRUE(vacia.tablas().empty());
    EXPECT_FALSE(vacia.textos("h2").contains("Totales"));

    // 42 children with the default 54 rows per page: 41 fit beside the head, the 42nd starts
    // the second table.
    for (int i = 0; i < 42; ++i)
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, IDMadre) VALUES (?, ?, 1)",
                             {100 + i, QStringLiteral("H%1").arg(100 + i)});
    ASSERT_TRUE(VentanasVecinas::abrir("InventarioHijos", {{"IDAnimal", 1}}));
    const auto tablas = LecturaPagina(bytesPagina()).tablas();
    ASSERT_EQ(tablas.size(), 2u);
    EXPECT_EQ(tablas.at("tablaDatos1").size(), 2 + 41);
    EXPECT_EQ(tablas.at("tablaDatos2").size(), 2 + 1);
    EXPECT_TRUE(tablas.at("tablaDatos2")[2].startsWith("Animal000000000141 | H141"));
}

TEST_F(ListadosHistoria, TrazabilidadDeLosAnimalesElegidos)
{
    // Three animals with an entry; 5 and 7 are chosen. Municipality 1 has another name in the
    // other department; department 9 has no row.
    conexion()->ejecutarScript(
        "UPDATE DatosFinca SET Valor = NULL WHERE Control = 'txtNomFinca';"
        "INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomProp0', 'Ana & Luis');"
        "INSERT INTO Animales (IDAnimal, Nombre) VALUES (5, 'A5'), (6, 'A6'), (7, 'A7');"
        "INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (5, '2023-01-01 00:00:00'), (6, '2023-01-01 00:00:00'),"
        " (7, '2023-01-01 00:00:00');"
        "INSERT INTO Departamentos (IDDepartamento, NombreDepartamento) VALUES (9001, 'Norte'), (9002, 'Sur');"
        "INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (9001, 1, 'Uno Norte'),"
        " (9002, 1, 'Uno Sur');"
        "INSERT INTO Trazabilidad (IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, FechaEntrada,"
        " FechaSalida) VALUES (5, 'La Loma', 'loma.fin', 9002, 1, 'Alta', '2023-01-01 00:00:00', NULL),"
        " (5, 'El Alto', 'alto.fin', 9001, 1, NULL, '2022-02-01 00:00:00', '2022-12-31 00:00:00'),"
        " (6, 'Otra', 'otra.fin', 9, 1, NULL, '2022-01-01 00:00:00', NULL);");
    alMostrar<frmAnimalesTrazabilidad>([](frmAnimalesTrazabilidad& w) {
        for (int i = 0; i < w.lvwAnimales->Count(); ++i)
            w.lvwAnimales->setSelected(i, w.lvwAnimales->Text(i) != QLatin1String("A6"));
    });
    Guion::encolar("Ventana", "cmdAceptar");
    basListados::ListTrazabilidad();

    const QByteArray bytes = bytesPagina();
    const LecturaPagina p(bytes);
    EXPECT_TRUE(bytes.startsWith("<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'></HEAD>\r\n\r\n"
                                 "<BODY><H1>Finca: Sin Nombre</H1>\r\n\r\n<P>Propietario: Ana &amp; Luis</P>\r\n\r\n"));
    EXPECT_EQ(p.textos("h1"), QStringList({"Finca: Sin Nombre", "A5", "A7"}));
    EXPECT_EQ(p.textos("h2"), QStringList({"Trazabilidad"}));
    EXPECT_EQ(recortadas(p.tablaCon("Base de Datos")),
              QStringList({"| Finca | Base de Datos | Departamento | Municipio | Vereda | Fecha Entrada | Fecha Salida",
                           "| El Alto | alto.fin | Norte | Uno Norte |  | 2022-02-01 | 2022-12-31",
                           "| La Loma | loma.fin | Sur | Uno Sur | Alta | 2023-01-01 |"}));
    EXPECT_TRUE(bytes.contains("<TD>&nbsp;</TD>"));
    EXPECT_TRUE(bytes.endsWith("<H1>A7</H1>\r\n<P> No hay datos para generar el listado</P>\r\n"));
    auto* visor = abierta<frmListado>();
    ASSERT_TRUE(visor);
    EXPECT_EQ(visor->windowTitle(), "Listado");
}

TEST_F(ListadosHistoria, TrazabilidadCanceladaOSinElegidos)
{
    conexion()->ejecutarScript("INSERT INTO Animales (IDAnimal, Nombre) VALUES (5, 'A5');"
                               "INSERT INTO EntradaAnimales (IDAnimal, Fecha) VALUES (5, '2023-01-01 00:00:00');");
    // A cancelled picker leaves the page before it untouched and opens no window.
    ArchivoListado::abrir();
    ArchivoListado::escribir("anterior");
    ArchivoListado::cerrar();
    Guion::encolar("Ventana", "cmdCancelar");
    basListados::ListTrazabilidad();
    EXPECT_EQ(bytesPagina(), QByteArray("anterior\r\n"));
    EXPECT_FALSE(abierta<frmListado>());

    // Accepted with nothing chosen: the farm's head and the heading only.
    Guion::encolar("Ventana", "cmdAceptar");
    basListados::ListTrazabilidad();
    const LecturaPagina p(bytesPagina());
    EXPECT_EQ(p.textos("h2"), QStringList({"Trazabilidad"}));
    EXPECT_EQ(p.textos("h1").size(), 1);
    EXPECT_TRUE(bytesPagina().endsWith("<H2>Trazabilidad</H2>\r\n"));
}
