// Entries, exits and transfers of animals and lots, lot weighings and a lot's groups: each
// listing run on the fixture farm and read back against its hand-worked reference, with the
// head and header layout its listing asks for.
#include "CorridaMovimientos.h"
#include "GranjaMovimientos.h"

#include "common/paginas/frmListado.h"
#include "listings/CGraficaDto.h"
#include "listings/CListado.h"
#include "listings/CatalogoListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/rebano/ListadosMovimientos.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QLocale>

namespace {

class MovimientosTest : public CorridaMovimientos {};

struct CasoAnimal {
    int numero;
    const char* titulo;
    const char* referencia;
    // The head shows the listing period ("Período de proyección :"), else the projection date.
    bool periodo;
    // The "rowspan" of the header cells, in page order.
    QStringList filasEncabezado;
};

TEST_F(MovimientosTest, EntradasSalidasYTrasladosDeAnimalesDelPeriodo)
{
    GranjaMovimientos::cerdas(*conexion());
    const QStringList una = QStringList(12, "1");
    const QStringList salidas = QStringList(11, "2");
    const std::vector<CasoAnimal> casos = {
        {6, "Entradas de Animales a la Cría", "entradas.txt", true, una},
        {7, "Salidas de Animales de la Cría", "salidas.txt", true, salidas},
        {39, "Transferencias Entrantes entre Instalaciones", "traslados_entrantes.txt", false, QStringList(13, "2")},
        {40, "Transferencias Salientes entre Instalaciones", "traslados_salientes.txt", false, QStringList(13, "2")},
    };
    for (const CasoAnimal& c : casos) {
        SCOPED_TRACE(c.numero);
        correr(c.numero);
        const auto p = pagina();
        EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
        EXPECT_EQ(p.textos("h2").value(0), QString::fromUtf8(c.titulo));
        ASSERT_TRUE(basListados::gFormListado);
        EXPECT_EQ(basListados::gFormListado->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(lineas(tablasLeidas(p)), lineas(referencia(QString::fromLatin1(c.referencia))));
        const QStringList periodo = p.tablaCon("Período de proyección :");
        EXPECT_EQ(!periodo.isEmpty(), c.periodo);
        if (c.periodo)
            EXPECT_TRUE(periodo.join('\n').contains(QLocale().toString(QDate(2024, 1, 1), "dd-MMM-yyyy") + " a "
                                                    + QLocale().toString(QDate(2024, 6, 30), "dd-MMM-yyyy")));
        EXPECT_EQ(p.tablaCon("Fecha de proyección :").isEmpty(), c.periodo);
        // Data headers, then the totals headers (which carry no rowspan).
        EXPECT_EQ(lineas(p.atributos("th", "rowspan")), lineas(c.filasEncabezado));
        // The window as the user sees it, for people to look at.
        ASSERT_NO_FATAL_FAILURE(
            apoyo_corrida::capturarListado(QString("listado_movimientos_%1").arg(c.numero), 1100, 640, 200));
        basListados::gFormListado->close();
    }
}

TEST_F(MovimientosTest, LasColumnasQueOrdenanComoNumeroYComoTexto)
{
    GranjaMovimientos::cerdas(*conexion());
    correr(7);
    // "Pesaje" over its four members in the second row, 7 wide over four of 5.
    const auto p = pagina();
    EXPECT_EQ(p.atributos("th", "colspan"), QStringList{"4"});
    EXPECT_EQ(ordenes(p), (QStringList{"0 Cadena", "1 Cadena", "2 Cadena", "3 Cadena", "4 numero", "5 Cadena", "6 Cadena",
                                       "7 Cadena", "12 numero", "13 Cadena", "14 Cadena", "8 Cadena", "9 numero",
                                       "10 numero", "11 numero"}));
    correr(40);
    // "Presente Desde" sorts as a number on the animal page, before "Fecha Traslado".
    EXPECT_EQ(ordenes(pagina()).mid(10), (QStringList{"10 numero", "11 Cadena", "12 numero"}));
}

struct CasoLote {
    int numero;
    const char* metodo;
    const char* titulo;
    QStringList referencia;
};

TEST_F(MovimientosTest, EnUnaGranjaPorLotesLosMismosNumerosMuestranLosLotes)
{
    GranjaMovimientos::lotes(*conexion());
    GranjaMovimientos::periodo(*conexion());
    const QStringList traslados = referencia("traslados_lotes.txt");
    const int corte = traslados.lastIndexOf("tabla tablaDatos1");
    const std::vector<CasoLote> casos = {
        {6, "ListEntradasLote", "Entradas a Lotes", referencia("entradas_lotes.txt")},
        {7, "ListSalidasLote", "Salidas de Lotes", referencia("salidas_lotes.txt")},
        {39, "ListTransEntrantesLote", "Transferencias Entrantes entre Instalaciones", traslados.mid(0, corte)},
        {40, "ListTransSalientesLote", "Transferencias Salientes entre Instalaciones", traslados.mid(corte)},
        {20, "ListPesajesPeriodo", "Pesajes en un Período", referencia("pesajes_lotes.txt")},
    };
    const auto catalogo = basListados::CatalogoDelModo(1);
    for (const CasoLote& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(catalogo.at(c.numero).Funcion, QString::fromLatin1(c.metodo));
        correrLote(c.numero);
        const auto p = pagina();
        EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
        EXPECT_EQ(p.textos("h2").value(0), QString::fromUtf8(c.titulo));
        EXPECT_EQ(lineas(tablasLeidas(p)), lineas(c.referencia));
    }
    // The lot exit page sorts "Valor" as text and "Causa Muerte" as a number.
    correrLote(7);
    EXPECT_EQ(ordenes(pagina()).mid(8), (QStringList{"8 Cadena", "9 Cadena", "10 Cadena", "11 numero"}));
    // The outgoing lot page sorts "Presente Desde" as text.
    correrLote(40);
    EXPECT_EQ(ordenes(pagina()).value(8), "8 Cadena");
}

TEST_F(MovimientosTest, LosGruposDeUnLoteDeTodosLosTiemposDesdeSuFicha)
{
    GranjaMovimientos::lotes(*conexion());
    rebano::ImprimirGruposLote(11);
    const auto p = pagina();
    EXPECT_EQ(lineas(tablasLeidas(p)), lineas(referencia("grupos_lote.txt")));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Lotes en grupos");
    // All time, as of today: the head shows today as the projection date.
    EXPECT_TRUE(p.tablaCon("Fecha de proyección :").join('\n').contains(
        QLocale().toString(Fecha::hoy().date(), "dd-MMM-yyyy")));
    EXPECT_EQ(ordenes(p), (QStringList{"0 Cadena", "1 Cadena", "2 numero", "3 Cadena"}));
}

TEST_F(MovimientosTest, LasSeriesDeUnaGraficaRepartenElAnchoEntreSusSeries)
{
    struct Caso {
        std::vector<CGraficaDto> series;
        const char* ancho;
    };
    const std::vector<Caso> casos = {
        {{CGraficaDto{"Lote 1", {{1, 2}}}, CGraficaDto{"Lote 2", {{1, 3}}}}, "45%"},
        {{CGraficaDto{"Lote 1", {{1, 2}}}, CGraficaDto{"Lote 2", {{1, 3}}}, CGraficaDto{"Lote 3", {{2, 4}}}}, "30%"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ancho);
        gPersonalizado().CrearTablaPersonalizadoDesdeObjetosGraficaDto(c.series, "Edad", "Peso");
        const auto p = pagina();
        // The data table's headings, after those of the page head.
        const QStringList anchos = p.atributos("th", "width");
        const int x = anchos.indexOf("10%");
        ASSERT_GE(x, 0) << "the x column";
        EXPECT_EQ(anchos.value(x + 1), "90%") << "the y-axis title over the series";
        EXPECT_EQ(anchos.value(x + 2), QString::fromLatin1(c.ancho));
        for (const QString& o : ordenes(p))
            EXPECT_TRUE(o.endsWith("numero")) << o.toStdString();
        if (basListados::gFormListado)
            basListados::gFormListado->close();
    }
}

TEST_F(MovimientosTest, UnFalloDeLecturaVaAlManejadorConElNombreDelListado)
{
    GranjaMovimientos::cerdas(*conexion());
    gPersonalizado().EliminarTablasPersonalizado();
    dialogs::Guion::responder(dialogs::vbAbort);
    EscritoresListado::llamar("ListEntradas", "Entradas de Animales a la Cría");
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
    const auto registro =
        conexion()->consultar("SELECT Procedimiento, Objeto, Paso, IDAnimal FROM RegistroErrores ORDER BY IDRegistroError");
    ASSERT_EQ(registro.filas.size(), 1u);
    EXPECT_EQ(registro.filas[0][0].toString(), "ListEntradas");
    EXPECT_EQ(registro.filas[0][1].toString(), "CListado");
    EXPECT_EQ(registro.filas[0][2].toInt32(), 1);
    EXPECT_EQ(registro.filas[0][3].toInt32(), 0);
}

TEST_F(MovimientosTest, LosComandosDeLaCintaSeHabilitanConSusEscritores)
{
    for (int numero : {1, 6, 7, 39, 40, 41, 79, 107})
        EXPECT_TRUE(basListados::ListadoDisponible(numero)) << numero;
}

} // namespace
