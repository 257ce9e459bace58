// The history page of a lot: the no-lot page, a lot without events, and a lot whose card and
// latest events are worked out by hand from its rows around today.
#include "ApoyoCorrida.h"
#include "PaginaEscrita.h"

#include "common/paginas/frmListado.h"
#include "farm/VentanasVecinas.h"
#include "listings/CorridaListado.h"
#include "listings/RegistroListados.h"
#include "listings/historia/HistoriaLote.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QFile>
#include <QLocale>

namespace {

class HistoriaLote : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        dialogs::Guion::activar();
        m_hoy = Fecha::hoy().date();
    }
    QByteArray pagina() const
    {
        QFile f(carpeta() + "/Informe.htm");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // A day counted from today, as stored.
    QString dia(int dias) const { return m_hoy.addDays(dias).toString("yyyy-MM-dd") + " 00:00:00"; }
    QString corta(int dias) const { return QLocale().toString(m_hoy.addDays(dias), QLocale::ShortFormat); }
    // The rows of the table that has the cell, one text per line (readable in a failure).
    static std::string filas(const LecturaPagina& p, const QString& celda) { return lineas(recortadas(p.tablaCon(celda))); }
    QDate m_hoy;
};

const QStringList kSecciones = {"Reseña",         "Entradas a lote",   "Salidas de lote",
                                "Últimas localizaciones", "Últimos pesajes", "Últimas alimentaciones registradas",
                                "Últimas preventivas",    "Últimas curativas"};

} // namespace

TEST_F(HistoriaLote, SinLoteSoloLaResena)
{
    for (int id : {0, 99}) {
        basListados::ListHistoriaLote(id);
        const QByteArray bytes = pagina();
        EXPECT_TRUE(QString::fromLatin1(bytes).endsWith("\r\n\r\n<H1>Historia del lote </H1>\r\n<H2>Reseña</H2>\r\n"
                                                        "<P> No hay datos para generar el listado</P>\r\n"))
            << id;
        EXPECT_EQ(LecturaPagina(bytes).textos("h2"), QStringList({"Reseña"}));
    }
}

TEST_F(HistoriaLote, LoteSinEventos)
{
    conexion()->ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio) VALUES (3, 'L-3', 'no es fecha')");
    basListados::ListHistoriaLote(3);
    const LecturaPagina p(pagina());
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2"), kSecciones);
    EXPECT_EQ(p.textos("p").mid(p.textos("p").size() - 7),
              QStringList({"No hay entradas a lote", "No hay salidas de lote", "No hay datos de instalaciones",
                           "No hay datos de pesaje", "No hay datos de alimentación", "No hay datos de salud preventiva",
                           "No hay datos de salud curativa"}));
    // No entries: mean age and head count 0; a start date that is no date shows nothing.
    const QString caja2 = QString::fromStdString(filas(p, "Cantidad animales:"));
    EXPECT_TRUE(caja2.contains("| Edad prom. (Días): | 0\n")) << caja2.toStdString();
    EXPECT_TRUE(caja2.contains("| Cantidad animales: | 0\n")) << caja2.toStdString();
    EXPECT_TRUE(QString::fromStdString(filas(p, "Fecha inicio lote:")).contains("| Fecha inicio lote: |\n"));
}

TEST_F(HistoriaLote, TarjetaYUltimosEventosHastaHoy)
{
    conexion()->ejecutarScript(
        "INSERT INTO ListaEmpleados (IDEmpleado, Nombre) VALUES (4, 'Rosa');"
        "INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (2, 'Ceba estándar');"
        "INSERT INTO Proveedores (IDProveedores, Nombre) VALUES (6, 'Granja Norte');"
        "INSERT INTO ListaMotivoEntradaLote (IDListaMotivoEntradaLote, Nombre) VALUES (1, 'Compra');"
        "INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto) VALUES (1, 'C1', 'Ceba/C1'), (2, 'C2', 'Ceba/C2'),"
        " (3, 'C3', 'Ceba/C3');"
        "INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (1, 'Hierro'), (2, 'Vacuna');");
    conexion()->ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, IDTecnico, IDPlanAlimentacion, IDOrigen, Familia)"
                         " VALUES (7, 'L<7>', ?, 4, 2, 6, 'F1')",
                         {dia(-10)});
    // One entry ten days ago and one tomorrow; an exit two days ago without weight or value.
    conexion()->ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, PesoEntrada, ValorEntrada, CantidadAnimales,"
                         " IDMotivoEntrada, IDOrigen) VALUES (7, ?, 30, 250.5, 1000, 20, 1, 6), (7, ?, 30, 10, 10, 5, 1, 6)",
                         {dia(-10), dia(1)});
    conexion()->ejecutar("INSERT INTO LoteSalida (IDLote, Fecha, EdadSalida, CantidadAnimales, IDMotivoSalida)"
                         " VALUES (7, ?, 38, 2, 2)",
                         {dia(-2)});
    // Three stays (two shown), six weighings (four shown) and three preventive treatments
    // (two shown), one of each after today.
    conexion()->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES"
                         " (1, 7, ?, ?), (2, 7, ?, ?), (3, 7, ?, NULL), (1, 7, ?, NULL)",
                         {dia(-10), dia(-6), dia(-6), dia(-3), dia(-3), dia(2)});
    for (int i = 0; i < 6; ++i)
        conexion()->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad) VALUES (7, ?, ?, ?)",
                             {dia(-10 + 2 * i), 12.0 + i, 30 + 2 * i});
    conexion()->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad) VALUES (7, ?, 99, 50)", {dia(3)});
    conexion()->ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) VALUES"
                         " (7, 1, ?, 1), (7, 2, ?, 2), (7, 1, ?, 3), (7, 2, ?, 4)",
                         {dia(-9), dia(-5), dia(0), dia(1)});

    basListados::ListHistoriaLote(7);
    const QByteArray bytes = pagina();
    const LecturaPagina p(bytes);
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_TRUE(p.textos("h1").contains("Historia del lote L<7>"));
    EXPECT_EQ(filas(p, "ID Lote:"), lineas(QStringList({"| ID Lote: | L<7>", "| Raza: |", "| Técnico: | Rosa", "| Color: |",
                           "| Plan alimentación: | Ceba estándar",
                           "| Fecha inicio lote: | " + QLocale().toString(m_hoy.addDays(-10), "d-MMM-yyyy"),
                           "| Motivo fin lote: |", "| Fecha fin lote: |", "| Familia: | F1", "| Origen: | Granja Norte"})));
    EXPECT_TRUE(bytes.contains("<TD width='40%' align='right'>L&lt;7&gt;</TD></TR>"));
    EXPECT_TRUE(bytes.contains("<H1>Historia del lote L&lt;7&gt;</H1>"));
    EXPECT_TRUE(bytes.contains("<TH  width='60%' align='right'>Color:</TH>\r\n             <TD width='40%' align='right'></TD>"));
    // Today: 20 in less 2 out; the entry's age 30 plus its 10 days; the last stay begun by today.
    const QStringList caja2 = QString::fromStdString(filas(p, "Cantidad animales:")).split('\n');
    ASSERT_EQ(caja2.size(), 5) << caja2.join('\n').toStdString();
    EXPECT_EQ(caja2[0].toStdString(), "| Categoría : | Macho Ceba");
    EXPECT_EQ(caja2[1].toStdString(), "| Edad prom. (Días): | 40");
    EXPECT_EQ(caja2[3].toStdString(), "| Cantidad animales: | 18");
    EXPECT_EQ(caja2[4].toStdString(), "| Localización actual: | Ceba/C3");

    EXPECT_EQ(filas(p, "Motivo entrada"), lineas(QStringList({"| Fecha | Motivo entrada | Lote origen | Cantidad animales | Edad entrada | Peso entrada |"
                           " Valor entrada | Guía movilización | Origen",
                           "| " + corta(-10) + " | Compra |  | 20 | 30 | 250.50 | $1,000.00 |  | Granja Norte"})));
    EXPECT_EQ(filas(p, "Motivo salida"), lineas(QStringList({"| Fecha | Motivo salida | Cantidad animales | Edad salida | Peso salida | Valor salida | Factura |"
                           " Guía movilización | Causa muerte | Lote destino | Destino",
                           "| " + corta(-2) + " | Muerte | 2 | 38 |  |  |  |  |  |  |"})));
    EXPECT_EQ(filas(p, "Potrero"), lineas(QStringList({"| Potrero | Fecha de Entrada | Fecha de Salida",
                                                "| C2 | " + corta(-6) + " | " + corta(-3), "| C3 | " + corta(-3) + " |"})));
    EXPECT_EQ(filas(p, "Peso"), lineas(QStringList({"| Fecha | Peso | Edad", "| " + corta(-6) + " | 14 | 34",
                                             "| " + corta(-4) + " | 15 | 36", "| " + corta(-2) + " | 16 | 38",
                                             "| " + corta(0) + " | 17 | 40"})));
    EXPECT_EQ(filas(p, "Elemento"), lineas(QStringList({"| Fecha | Cantidad | Elemento | Cuenta kárdex",
                                                 "| " + corta(-5) + " | 2 | Vacuna |", "| " + corta(0) + " | 3 | Hierro |"})));
}

TEST_F(HistoriaLote, ElComandoDeLaTarjetaMuestraLaPagina)
{
    historia::registrarEscritores();
    conexion()->ejecutar("INSERT INTO Lote (IDLote, Nombre) VALUES (5, 'L5')");
    ASSERT_TRUE(VentanasVecinas::abrir("HistoriaLote", {{"IDLote", 5}}));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Historial de cada Lote");
    EXPECT_TRUE(pagina().contains("<H1>Historia del lote L5</H1>"));
    basListados::gFormListado->close();
}
