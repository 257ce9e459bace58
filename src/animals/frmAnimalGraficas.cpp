// The charts of the animal window: weight, body condition and a piglet's weight in chart
// windows of their own, the measure chart of the measures tab, the milk recordings of one or
// several lactations, a lactation's persistence, a reproductive cycle and the health events;
// each chart window registered by caption, so that a chart asked for again while open comes to
// the front. Also the record buttons that hand the animal to other windows. The figures come
// from `GraficasAnimal`; this wing sets the charts up.
#include "animals/frmAnimal.h"

#include "animals/ControlesHistoria.h"
#include "animals/ControlesParto.h"
#include "animals/GraficasAnimal.h"
#include "charts/CGrafica.h"
#include "charts/RegistroGraficas.h"
#include "charts/frmGraficaXYPuntos.h"
#include "charts/frmGraficas.h"
#include "charts/frmGraficasXY.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "events/frmPartoNumero.h"
#include "farm/VentanasVecinas.h"
#include "platform/charts/ChartControl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/MsgBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

namespace {

const QString Ventana = QStringLiteral("frmAnimal");
const QString SinFecha = QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada");

void aviso(const QString& texto)
{
    dialogs::MsgBox(texto, dialogs::vbExclamation);
}

// The series of points added to a chart, its argument as text or number.
void agregarPuntos(charts::Serie& s, const GraficasAnimal::Puntos& puntos)
{
    for (const auto& p : puntos) {
        if (s.escala == charts::Escala::Numerica)
            s.Add(p.x, p.valor);
        else
            s.Add(p.argumento, p.valor);
    }
}

void ejes(charts::ChartControl& g, const QString& x, const QString& y, int decimales, int angulo = 0)
{
    g.AxisX().titulo = x;
    g.AxisX().tituloVisible = true;
    g.AxisX().anguloEtiquetas = angulo;
    g.AxisY().titulo = y;
    g.AxisY().tituloVisible = true;
    g.AxisY().decimales = decimales;
}

// A chart window with its caption as its title, registered and shown.
void registrarYMostrar(VentanaGrafica* v, const QString& caption)
{
    v->setCaption(caption);
    v->MyChart->TitlesRemoveAll();
    v->MyChart->TitlesAdd(caption);
    v->MyChart->Redraw();
    RegistroGraficas::Agregar(v);
    v->Show();
}

// An open window of that caption comes to the front: true when there was one.
bool alFrente(const QString& caption)
{
    QWidget* abierta = RegistroGraficas::Buscar(caption);
    if (abierta)
        RegistroGraficas::Mostrar(abierta);
    return abierta;
}

} // namespace

void frmAnimal::CierraGrafico(const QString& caption)
{
    Trampa t(QStringLiteral("CierraGrafico"), Ventana);
    t.paso(0, [&] { RegistroGraficas::CierraGrafico(caption); });
}

void frmAnimal::GraficaPesaje(int32_t idAnimal, const QString& identificacion)
{
    Trampa t(QStringLiteral("GraficaPesaje"), Ventana);
    const QString caption = QStringLiteral("Pesajes - Animal ") + identificacion;
    if (alFrente(caption))
        return;
    auto* v = new frmGraficas;
    if (!t.paso(1, [&] {
            charts::Serie& s = v->MyChart->SeriesAdd(QStringLiteral("Pesaje"));
            v->MyChart->setLegendVisible(true);
            agregarPuntos(s, GraficasAnimal::Pesaje(idAnimal));
            ejes(*v->MyChart, QStringLiteral("Edad"), QStringLiteral("Peso (Kgs)"), 0, 270);
            v->m_Tipo = 2;
            v->m_EstiloGrafico = 0;
        })) {
        delete v;
        return;
    }
    registrarYMostrar(v, caption);
}

void frmAnimal::GraficaCondicionCorporal()
{
    Trampa t(QStringLiteral("GraficaCondicionCorporal"), Ventana);
    const QString caption = QStringLiteral("Condición Corporal - Animal ") + cboIdentifica->Text();
    if (alFrente(caption))
        return;
    GraficasAnimal::Puntos puntos;
    if (!t.paso(4, [&] { puntos = GraficasAnimal::Condicion(idSeleccionado()); }))
        return;
    if (puntos.empty()) {
        dialogs::MsgBox(QStringLiteral("No se encontraron datos para generar el gráfico"));
        return;
    }
    auto* v = new frmGraficas;
    charts::Serie& s = v->MyChart->SeriesAdd(QStringLiteral("Condición Corporal"));
    s.estilo = charts::Estilo::Barra;
    s.etiquetas = false;
    v->MyChart->setLegendVisible(true);
    agregarPuntos(s, puntos);
    ejes(*v->MyChart, QStringLiteral("Edad"), QStringLiteral("Condición"), 0, 270);
    v->m_Tipo = 3;
    v->m_EstiloGrafico = 1;
    registrarYMostrar(v, caption);
}

bool frmAnimal::GraficaMacho(const QString& tabla, const QString& columna, charts::ChartControl* grafico)
{
    Trampa t(QStringLiteral("GraficaMacho"), Ventana);
    std::optional<GraficasAnimal::Puntos> puntos;
    if (!t.paso(2, [&] { puntos = GraficasAnimal::Medida(idSeleccionado(), tabla, columna); }))
        return false;
    if (!puntos)
        return false;
    t.paso(4, [&] {
        grafico->SeriesRemoveAll();
        grafico->TitlesRemoveAll();
        grafico->setLegendVisible(false);
        charts::Serie& s = grafico->SeriesAdd(QString());
        s.etiquetas = false;
        agregarPuntos(s, *puntos);
        ejes(*grafico, QStringLiteral("Fecha"), columna == QLatin1String("PEscrotal") ? QStringLiteral("Perimetro Escrotal") : columna, 0,
             270);
        grafico->Tag = QStringLiteral("0");
        grafico->Redraw();
    });
    return true;
}

void frmAnimal::ChartPerimetro_DblClick()
{
    charts::ChartControl& g = *m_historia->ChartPerimetro;
    if (g.SeriesCount() == 0)
        return;
    const bool linea = g.Tag.toDouble() == 0;
    g.Series(0).estilo = linea ? charts::Estilo::Barra : charts::Estilo::Linea;
    g.Tag = linea ? QStringLiteral("1") : QStringLiteral("0");
    g.Redraw();
}

void frmAnimal::cmdGrafPeso_Click()
{
    Trampa t(QStringLiteral("cmdGrafPeso_Click"), Ventana);
    t.paso(0, [&] {
        if (m_parto->cboPeso->Text() == QLatin1String("No hay pesajes registrados para esta cerda")) {
            aviso(QStringLiteral("Es imposible generar el gráfico ya que no hay pesajes registrados en este parto"));
            return;
        }
        GraficaPesaje(idSeleccionado(), cboIdentifica->Text());
    });
}

void frmAnimal::cmdGrafCondicion_Click()
{
    Trampa t(QStringLiteral("cmdGrafCondicion_Click"), Ventana);
    t.paso(0, [&] {
        if (m_parto->cboCondicion->Text() == QLatin1String("No hay mediciones registradas para esta cerda")) {
            aviso(QStringLiteral("Es imposible generar el gráfico ya que no hay mediciones registradas en este parto"));
            return;
        }
        GraficaCondicionCorporal();
    });
}

void frmAnimal::cmdCriaGrafPeso_Click()
{
    ControlesParto& c = *m_parto;
    Trampa t(QStringLiteral("cmdCriaGrafPeso_Click"), Ventana);
    t.paso(0, [&] {
        const QString Rechazo = QStringLiteral("Es imposible generar el gráfico ya que no hay pesajes registrados en este parto");
        if (c.cboCriaPeso->Text() == QLatin1String("No hay pesajes registrados para la cria")) {
            aviso(Rechazo);
        } else if (!c.cboCriaParto->isHidden()) {
            const int i = c.cboCriaParto->ListIndex();
            if (c.cboCriaParto->Text().trimmed().isEmpty() || i < 0)
                aviso(Rechazo);
            else
                GraficaPesaje(c.cboCriaParto->ItemData(i), c.cboCriaParto->Text());
        } else if (c.txtCriaParto->text().trimmed().isEmpty()) {
            aviso(Rechazo);
        } else {
            GraficaPesaje(c.txtCriaParto->property("Tag").toInt(), c.txtCriaParto->text());
        }
    });
}

void frmAnimal::GraficaLecheVarias(int parto, frmGraficasXY* ventana, bool puntos)
{
    Trampa t(QStringLiteral("GraficaLecheVarias"), Ventana);
    std::optional<GraficasAnimal::Puntos> leche;
    if (!t.paso(2, [&] { leche = GraficasAnimal::Leche(idSeleccionado(), parto); }))
        return;
    if (!leche) {
        aviso(SinFecha);
        return;
    }
    t.paso(5, [&] {
        charts::ChartControl& g = *ventana->MyChart;
        charts::Serie& s = g.SeriesAdd(QStringLiteral("Parto ") + QString::number(parto));
        s.escala = charts::Escala::Numerica;
        agregarPuntos(s, *leche);
        const QString caption = QStringLiteral("Control Lechero - Animal ") + cboIdentifica->Text();
        ventana->setCaption(caption);
        g.TitlesRemoveAll();
        g.TitlesAdd(caption);
        g.setLegendVisible(true);
        s.estilo = puntos ? charts::Estilo::Punto : charts::Estilo::Linea;
        s.etiquetas = puntos;
        s.marcadores = puntos;
        ejes(g, QStringLiteral("Días"), QStringLiteral("Litros"), 0);
        g.AxisX().rangoAutomatico = false;
        g.AxisX().minimo = 0;
        g.AxisX().maximo = 500;
        g.Redraw();
    });
}

void frmAnimal::graficasVarias(bool puntos)
{
    frmPartoNumero picker(this);
    picker.lIDAnimal = idSeleccionado();
    picker.CargarDatos();
    VentanaModal::mostrar(picker);
    if (!picker.bAceptar)
        return;
    auto* v = new frmGraficasXY;
    for (int i = 0; i < picker.ListPartos->ListCount(); ++i)
        if (picker.ListPartos->Selected(i))
            GraficaLecheVarias(picker.ListPartos->List(i).toInt(), v, puntos);
    // Not registered: every press opens a window of its own.
    v->Show();
}

void frmAnimal::cmdGrafLeche_Click()
{
    Trampa t(QStringLiteral("cmdGrafLeche_Click"), Ventana);
    t.paso(1, [&] { graficasVarias(false); });
}

void frmAnimal::cmdGrafDispersionLeche_Click()
{
    Trampa t(QStringLiteral("cmdGrafDispersionLeche_Click"), Ventana);
    t.paso(1, [&] { graficasVarias(true); });
}

void frmAnimal::cmdGrafLecheActual_Click()
{
    Trampa t(QStringLiteral("cmdGrafLecheActual_Click"), Ventana);
    if (m_parto->cboLeche->Text() == QLatin1String("No hay controles registrados para este parto")) {
        aviso(QStringLiteral("Es imposible generar el gráfico ya que no hay controles registrados en este parto"));
        return;
    }
    const int parto = partoSeleccionado();
    const QString caption = QStringLiteral("Control Lechero - Cerda ") + cboIdentifica->Text() + QStringLiteral(" - Parto ")
        + QString::number(parto);
    if (alFrente(caption))
        return;
    auto* v = new frmGraficasXY;
    t.paso(4, [&] { GraficaLecheVarias(parto, v, false); });
    // The window follows the record: when it closes it leaves the registry.
    connect(v, &frmGraficasXY::OnUnload, this, [](const QString& c, bool&) { RegistroGraficas::CierraGrafico(c); });
    registrarYMostrar(v, caption);
}

void frmAnimal::cmdGrafPersistencia_Click()
{
    Trampa t(QStringLiteral("cmdGrafPersistencia_Click"), Ventana);
    if (m_parto->cboLeche->Text() == QLatin1String("No hay controles registrados para este parto")) {
        aviso(QStringLiteral("Es imposible generar el gráfico ya que no hay controles registrados en este parto"));
        return;
    }
    GraficaHembra();
}

void frmAnimal::GraficaHembra()
{
    Trampa t(QStringLiteral("GraficaHembra"), Ventana);
    const int parto = partoSeleccionado();
    GraficasAnimal::Resultado r;
    if (!t.paso(2, [&] { r = GraficasAnimal::Persistencia(idSeleccionado(), parto); }))
        return;
    if (r.mensaje == SinFecha) {
        aviso(SinFecha);
        return;
    }
    const QString caption = QStringLiteral("Persistencia de la curva de lactancia - Animal ") + cboIdentifica->Text()
        + QStringLiteral(" - Parto ") + QString::number(parto);
    if (alFrente(caption))
        return;
    if (!r.mensaje.isEmpty()) {
        dialogs::MsgBox(r.mensaje);
        return;
    }
    auto* v = new frmGraficas;
    charts::ChartControl& g = *v->MyChart;
    charts::Serie& s = g.SeriesAdd(QString());
    s.escala = charts::Escala::Numerica;
    agregarPuntos(s, r.series.front());
    s.estilo = charts::Estilo::Barra;
    s.color = QColor(255, 0, 0);
    g.setLegendVisible(false);
    ejes(g, QStringLiteral("Días Lactancia"), QStringLiteral("Porcentaje"), 2);
    g.AxisX().rangoAutomatico = false;
    g.AxisX().minimo = 0;
    g.AxisX().maximo = 320;
    g.AxisX().espaciadoAutomatico = false;
    g.AxisX().espaciado = 30;
    registrarYMostrar(v, caption);
}

void frmAnimal::cmdGrafReproduccion_Click()
{
    Trampa t(QStringLiteral("cmdGrafReproduccion_Click"), Ventana);
    t.paso(0, [&] { GraficaReproduccion(); });
}

void frmAnimal::GraficaReproduccion()
{
    Trampa t(QStringLiteral("GraficaReproduccion"), Ventana);
    const int parto = partoSeleccionado();
    GraficasAnimal::Resultado r;
    if (!t.paso(3, [&] {
            r = GraficasAnimal::Reproduccion(idSeleccionado(), parto, dtpNacimiento->date(), m_parto->txtFechaEsperada->text());
        }))
        return;
    if (!r.mensaje.isEmpty()) {
        aviso(r.mensaje);
        return;
    }
    const QString caption = QStringLiteral("Gráfico de Reproducción - Animal ") + cboIdentifica->Text() + QStringLiteral(" - Parto ")
        + QString::number(parto);
    if (alFrente(caption))
        return;
    auto* v = new frmGraficaXYPuntos;
    charts::ChartControl& g = *v->MyChart;
    g.setLegendVisible(true);
    const std::pair<const char*, QColor> Series[] = {{"Calor", QColor(255, 0, 0)},
                                                     {"Servicio", QColor(0, 255, 0)},
                                                     {"Concepción", QColor(0, 0, 255)},
                                                     {"Control Reproductivo", QColor(0, 0, 0)}};
    for (size_t k = 0; k < 4; ++k) {
        charts::Serie& s = g.SeriesAdd(QString::fromUtf8(Series[k].first));
        s.estilo = charts::Estilo::Punto;
        s.color = Series[k].second;
        agregarPuntos(s, r.series[k]);
    }
    g.setRotated(true);
    ejes(g, QStringLiteral("Evento"), QStringLiteral("Días Abiertos"), 0);
    registrarYMostrar(v, caption);
}

void frmAnimal::cmdGrafSalud_Click()
{
    Trampa t(QStringLiteral("cmdGrafSalud_Click"), Ventana);
    const QString caption = QStringLiteral("Eventos de Salud - Animal ") + cboIdentifica->Text();
    if (alFrente(caption))
        return;
    auto* v = new frmGraficaXYPuntos;
    v->setCaption(caption);
    CGrafica::GraficaEventoSalud(*v, dtpNacimiento->date(), idSeleccionado());
    registrarYMostrar(v, caption);
}

void frmAnimal::cmdGrupos_Click()
{
    VentanasVecinas::abrir(QStringLiteral("frmGridGrupos"), {{QStringLiteral("animal"), cboIdentifica->Text()}});
}

void frmAnimal::cmdIdentifica_Click()
{
    VentanasVecinas::abrir(QStringLiteral("GenerarPaginaFoto"), {{QStringLiteral("nombre"), cboIdentifica->Text()}});
}
