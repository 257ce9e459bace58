// The listings of pregnancy checks due and done, farrowings, current and finished lactations,
// sows to dry and the weaning programme, each run through the listing run as the user runs it
// (the period dialog answered, the work table from the listing's view, totals, the page, the
// listing window) on the herd of RebanoGestacion.h, and the page's rows compared with the
// references written by hand from that herd (datos/). Then what the pages promise besides the
// rows: the alternate identification, the drying bound, the empty listing and the ribbon.
#include "ApoyoCorrida.h"
#include "Capturas.h"
#include "FincaPrueba.h"
#include "LecturaPagina.h"
#include "RebanoGestacion.h"

#include "common/paginas/frmListado.h"
#include "data/CDatosFinca.h"
#include "data/CParametrosVarios.h"
#include "listings/CorridaListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"
#include "listings/VentanaPeriodoListado.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest/QTest>

using dialogs::Guion;

namespace {

class ListadosGestacionTest : public PruebaCorrida {
protected:
    // The references hold the rows written by hand from the herd.
    ListadosGestacionTest()
        : PruebaCorrida("reproduccion/gestacion/datos")
    {
    }
    void SetUp() override
    {
        PruebaCorrida::SetUp();
        quitarParametros({"FilasPorListado", "DiasGestacion", "EdadDestete", "EdadAptaNovillas"});
        reproduccion::registrarGestacionLactancia();
        apoyo_corrida::copiarEstilos(carpeta());
    }
    void TearDown() override
    {
        // No listing run may leave a failure in the error log.
        for (const auto& f : conexion()->consultar("SELECT Numero, Descripcion, Procedimiento FROM RegistroErrores").filas)
            ADD_FAILURE() << "error " << f[0].toString().toStdString() << " in " << f[2].toString().toStdString() << ": "
                          << f[1].toString().toStdString();
        PruebaCorrida::TearDown();
    }
    // Runs a listing with its period dialog answered: the projection date, or the interval from
    // `inicio` to `dia`; with the alternate identification box ticked when asked.
    LecturaPagina correr(int numero, const QDate& dia, const QDate& inicio = {}, bool alterna = false)
    {
        PruebaCorrida::correr(numero, {inicio.isValid() ? inicio : dia, dia, dia},
                              QString(alterna ? "chkIdentAlterna\n" : "") + "cmdAceptar");
        return pagina();
    }
    // The data rows of the page's tables, each table led by its name, as the references hold them.
    static QStringList filas(const LecturaPagina& pagina)
    {
        return tablasLeidas(pagina, QString(), "^Animal");
    }
    // The identifications listed (the first cell of each data row).
    static QStringList nombres(const LecturaPagina& pagina)
    {
        QStringList r;
        for (const QString& f : filas(pagina))
            if (f.startsWith(QLatin1String("Animal")))
                r << f.section(QStringLiteral(" | "), 1, 1);
        return r;
    }
};

struct Caso {
    int numero;
    bool intervalo;
    const char* referencia;
    const char* ventana;
    const char* encabezado;
};

const Caso kCasos[] = {
    {12, false, "palpaciones.txt", "Información para Control Reproductivo", "Nulíparas y Cerdas Para Control Reproductivo"},
    {66, false, "palpado.txt", "Controles Reproductivos Realizados", "Controles Reproductivos Realizados"},
    {14, true, "partos.txt", "Partos en un Período", "Partos en un Período"},
    {15, false, "lactancias_vigentes.txt", "Lactancias Vigentes", "Vacas en Ordeño"},
    {16, true, "lactancias_terminadas.txt", "Lactancias Terminadas", "Vacas Secas en un Período"},
    {17, false, "vacas_secar.txt", "Cerdas a Secar", "Vacas a Secar"},
    {18, false, "destetes.txt", "Programación Destetes", "Programación destetes"},
};

} // namespace

TEST_F(ListadosGestacionTest, CadaListadoDaLasFilasCalculadasAMano)
{
    rebano_gestacion::crear(*conexion());
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.numero);
        const LecturaPagina pagina =
            correr(c.numero, rebano_gestacion::dia(), c.intervalo ? rebano_gestacion::inicio() : QDate());
        EXPECT_TRUE(pagina.errores().isEmpty()) << pagina.errores().join('\n').toStdString();
        EXPECT_EQ(filas(pagina).join('\n').toStdString(), referencia(c.referencia).join('\n').toStdString());
        const QStringList h2 = pagina.textos("h2");
        EXPECT_EQ(h2, (QStringList{QString::fromUtf8(c.encabezado), "Totales"}));
        ASSERT_TRUE(basListados::gFormListado);
        EXPECT_EQ(basListados::gFormListado->windowTitle(), QString::fromUtf8(c.ventana));
        basListados::gFormListado->close();
        basListados::gFormListado = nullptr;
    }
}

TEST_F(ListadosGestacionTest, LosTotalesDeLasLactanciasVigentes)
{
    // The numeric columns of the current lactations (see lactancias_vigentes.txt): parity 3, 10,
    // 2, 1; days in milk 121, 10, 149, 20; milk so far 0, 47.5, 280, 160; daily average -, 9.5,
    // 10, 10.7; last litres 0, 9.5, 10, 12. A count leaves out "0" and "-", the other figures
    // only "-"; means are kept to three decimals, and the mean of the whole-number parity column,
    // a fraction, is written with one.
    rebano_gestacion::crear(*conexion());
    const QStringList totales = correr(15, rebano_gestacion::dia()).tablaCon("No.Datos");
    const QStringList esperadas = {
        "No.Datos | 4 | 4 | 3 | 3 | 3",
        "Sumatoria | 16 | 300 | 487.5 | 30.2 | 31.5",
        "Promedio | 4.0 | 75 | 121.875 | 10.067 | 7.875",
        "Máximo | 10 | 149 | 280 | 10.7 | 12",
        "Mínimo | 1 | 10 | 0 | 9.5 | 0",
        "Mediana | 2.5 | 70.5 | 103.75 | 10 | 9.75",
        "Agrupamientos | 4 | 4 | 4 | 3 | 4",
    };
    QStringList leidas;
    for (const QString& fila : totales) {
        // " | label | Hembra | Edad | No. | Fecha | IDCría | Días | Acumulado | Promedio | Fecha | Litros"
        const QStringList c = fila.split(QStringLiteral(" | "));
        if (c.size() == 12 && !c[1].isEmpty())
            leidas << QStringList{c[1], c[4], c[7], c[8], c[9], c[11]}.join(QStringLiteral(" | "));
    }
    EXPECT_EQ(leidas.join('\n').toStdString(), esperadas.join('\n').toStdString());
}

TEST_F(ListadosGestacionTest, LosTotalesDeLosPartosSumanLasCamadas)
{
    // The four farrowings of partos.txt: litter weight 14.5 + 16.2 + 13 + 15 = 58.7, identified
    // piglets 2, the one farrowing weight 1.4, intervals 217 + 80 = 297 both. The piglet counts
    // are counted, not summed: the work table knows no litter-count columns.
    rebano_gestacion::crear(*conexion());
    const QStringList totales = correr(14, rebano_gestacion::dia(), rebano_gestacion::inicio()).tablaCon("Sumatoria");
    QStringList suma, cuenta;
    for (const QString& fila : totales) {
        const QStringList c = fila.split(QStringLiteral(" | "));
        if (c.size() > 1 && c[1] == QLatin1String("Sumatoria"))
            suma = c.mid(8);
        if (c.size() > 1 && c[1] == QLatin1String("No.Datos"))
            cuenta = c.mid(8);
    }
    EXPECT_EQ(suma, (QStringList{"", "", "", "", "58.7", "2", "1.4", "297", "297"}));
    // Counts leave out "0" and "-": born 4, mummified 2, stillborn 2, born alive 4, weights 4,
    // identified piglets 1, farrowing weight 1, intervals 2 and 2.
    EXPECT_EQ(cuenta, (QStringList{"4", "2", "2", "4", "4", "1", "1", "2", "2"}));
}

TEST_F(ListadosGestacionTest, LaFechaDelListadoCambiaQuienEsta)
{
    // On 1 May 2026 C11's parity 9 was weaned (22 Apr), C10's litter not yet (1 May ends it: she
    // is out on the day), C12 had not farrowed; C14 and C13 were in milk and pregnant, both due
    // to dry by then? C14 on 15 Apr yes, C13 on 13 May not yet.
    rebano_gestacion::crear(*conexion());
    const QDate mayo(2026, 5, 1);
    EXPECT_EQ(nombres(correr(15, mayo)), (QStringList{"C13", "C14"}));
    EXPECT_EQ(nombres(correr(17, mayo)), (QStringList{"C14"}));
    // Checks due on 1 May: C17 served that day (she aborts later), N21 served that day, N22 served
    // 10 Apr and checked on 5 May only; C10 was not served yet.
    EXPECT_EQ(nombres(correr(12, mayo)), (QStringList{"C17", "N21", "N22"}));
    // Farrowings and finished lactations of April only.
    EXPECT_EQ(nombres(correr(14, QDate(2026, 4, 30), QDate(2026, 4, 1))), (QStringList{"C10", "C11"}));
    EXPECT_EQ(nombres(correr(16, QDate(2026, 4, 30), QDate(2026, 4, 1))), (QStringList{"C15", "C11"}));
}

TEST_F(ListadosGestacionTest, LaFechaASecarDebeSerAnteriorALaProyeccion)
{
    // C12 dries on 5 Aug 2026: not on that day, yes on the day after; the earlier ones stay on
    // top, earliest first.
    rebano_gestacion::crear(*conexion());
    EXPECT_EQ(nombres(correr(17, QDate(2026, 8, 5))), (QStringList{"C14", "C13"}));
    EXPECT_EQ(nombres(correr(17, QDate(2026, 8, 6))), (QStringList{"C14", "C13", "C12"}));
    // A farm gestation length of 115 days moves every drying date one day later.
    conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '115')");
    EXPECT_EQ(nombres(correr(17, QDate(2026, 8, 6))), (QStringList{"C14", "C13"}));
    EXPECT_TRUE(filas(correr(17, QDate(2026, 8, 7))).contains(
        "Animal000000000012 | C12 | 39 | 1 | 2026-06-10 | 2026-10-05 | - | - | 2026-08-06"));
}

TEST_F(ListadosGestacionTest, LaIdentificacionAlternaVaTrasLaHembraSinMoverLasColumnas)
{
    rebano_gestacion::crear(*conexion());
    for (int numero : {12, 66, 14, 15, 16, 17, 18}) {
        SCOPED_TRACE(numero);
        const bool intervalo = numero == 14 || numero == 16;
        const LecturaPagina sin = correr(numero, rebano_gestacion::dia(), intervalo ? rebano_gestacion::inicio() : QDate());
        const QStringList idsSin = sin.atributos("th", "id");
        const LecturaPagina con =
            correr(numero, rebano_gestacion::dia(), intervalo ? rebano_gestacion::inicio() : QDate(), true);
        EXPECT_EQ(textoPagina().count(">Ident. Alterna</TH>"), 2);
        EXPECT_EQ(con.atributos("th", "id"), idsSin) << "the totals columns keep their numbers";
        // Each row gains one cell, right after the identification; C13's carries ALT13.
        const QStringList filasSin = filas(sin), filasCon = filas(con);
        ASSERT_EQ(filasCon.size(), filasSin.size());
        for (qsizetype i = 0; i < filasSin.size(); ++i) {
            if (!filasSin[i].startsWith(QLatin1String("Animal")))
                continue;
            QStringList celdas = filasCon[i].split(QStringLiteral(" | "));
            const QString alterna = celdas.takeAt(2);
            EXPECT_EQ(celdas.join(QStringLiteral(" | ")), filasSin[i]);
            EXPECT_EQ(alterna, celdas[1] == QLatin1String("C13") ? QStringLiteral("ALT13") : QStringLiteral("-"));
        }
        EXPECT_FALSE(filas(sin).join('\n').contains("ALT13"));
    }
}

TEST_F(ListadosGestacionTest, LasColumnasDeTotalesLlevanSuNumeroYSuTipo)
{
    rebano_gestacion::crear(*conexion());
    struct Totales {
        int numero;
        QStringList tipos;  // the type of totalColumna0, 1, 2 ... in the order of the page
        QStringList ids;
    };
    const Totales casos[] = {
        {14, {"Cadena", "Cadena", "Cadena", "Numero", "Numero", "Numero", "Cadena", "Cadena", "Numero", "Numero", "Numero",
              "Numero", "Numero", "Numero", "Numero"},
         {"0", "1", "2", "13", "14", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {15, {"Cadena", "Cadena", "Numero", "Numero", "Numero", "Numero", "Cadena", "Cadena", "Cadena", "Cadena"},
         {"0", "1", "5", "6", "7", "2", "3", "4", "8", "9"}},
        {17, {"Cadena", "Cadena", "Cadena", "Cadena", "Numero", "Cadena", "Cadena", "Numero"},
         {"0", "1", "4", "7", "2", "3", "5", "6"}},
    };
    for (const Totales& c : casos) {
        SCOPED_TRACE(c.numero);
        const LecturaPagina p = correr(c.numero, rebano_gestacion::dia(), c.numero == 14 ? rebano_gestacion::inicio() : QDate());
        QStringList ids;
        for (const QString& n : c.ids)
            ids << "totalColumna" + n;
        EXPECT_EQ(p.atributos("th", "id"), ids);
        EXPECT_EQ(p.atributos("th", "tipodato"), c.tipos);
    }
}

TEST_F(ListadosGestacionTest, SinHembrasCadaListadoLoDiceYLosControlesConSuNota)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.numero);
        const LecturaPagina pagina =
            correr(c.numero, rebano_gestacion::dia(), c.intervalo ? rebano_gestacion::inicio() : QDate());
        EXPECT_TRUE(pagina.errores().isEmpty());
        EXPECT_TRUE(pagina.tablas().empty());
        const QStringList p = pagina.textos("p");
        EXPECT_TRUE(p.contains("No hay datos para generar el listado"));
        EXPECT_EQ(p.contains("NOTA: Se incluyen nulíparas y cerdas, vacias y preñadas."), c.numero == 66);
        EXPECT_EQ(pagina.textos("h2"), QStringList{QString::fromUtf8(c.encabezado)});
    }
}

TEST_F(ListadosGestacionTest, LosControlesDejanCatorceFilasParaElEncabezado)
{
    // 41 gilts served and not checked: at 54 rows a page the first table of the pregnancy-check
    // listings holds 54 - 14 = 40, the second the last one; the other listings keep 13.
    for (int i = 1; i <= 41; ++i) {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento) VALUES (?, ?, -1, '2025-01-01 00:00:00')",
                             {100 + i, QStringLiteral("N%1").arg(100 + i)});
        conexion()->ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (?, '2026-06-01 00:00:00', -1)",
                             {100 + i});
    }
    const auto tablas = correr(12, rebano_gestacion::dia()).tablas();
    ASSERT_EQ(tablas.size(), 2u);
    EXPECT_EQ(tablas.at("tablaDatos1").filter(QRegularExpression("^Animal")).size(), 40);
    EXPECT_EQ(tablas.at("tablaDatos2").filter(QRegularExpression("^Animal")).size(), 1);
    EXPECT_EQ(textoPagina().count("<HR class='Salto'>"), 1);
}

TEST_F(ListadosGestacionTest, SusOrdenesDeLaCintaQuedanDisponibles)
{
    for (int numero : {12, 14, 15, 16, 17, 18, 66})
        EXPECT_TRUE(basListados::ListadoDisponible(numero)) << numero;
}

TEST_F(ListadosGestacionTest, LaVentanaDelListadoMuestraLaPagina)
{
    rebano_gestacion::crear(*conexion());
    correr(14, rebano_gestacion::dia(), rebano_gestacion::inicio());
    ASSERT_TRUE(basListados::gFormListado);
    frmListado& ventana = *basListados::gFormListado;
    ventana.resize(1000, 640);
    ASSERT_TRUE(ventana.webListado->esperarCarga());
    bool fila = false;
    for (const web::Elemento& e : ventana.webListado->snapshot())
        fila = fila || e.id == QLatin1String("Animal00000000001120260620");
    EXPECT_TRUE(fila);
    QTest::qWait(300);
    MostrarYCapturar(ventana, "listado_partos_periodo");

    // The checks done, with their two header rows of groups and the note under the heading.
    ventana.close();
    basListados::gFormListado = nullptr;
    correr(66, rebano_gestacion::dia());
    ASSERT_TRUE(basListados::gFormListado);
    basListados::gFormListado->resize(1000, 640);
    ASSERT_TRUE(basListados::gFormListado->webListado->esperarCarga());
    QTest::qWait(300);
    MostrarYCapturar(*basListados::gFormListado, "listado_controles_realizados");
}
