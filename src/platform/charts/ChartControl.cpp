#include "platform/charts/ChartControl.h"

#include "platform/core/ErrorEjecucion.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// Category names must differ on the axis; a repeated text gets invisible marks of its own.
QString unico(const QString& texto, QSet<QString>& usados)
{
    QString r = texto;
    while (usados.contains(r))
        r += QChar(0x200B);
    usados.insert(r);
    return r;
}

// Qt turns labels by degrees between -180 and 180.
int angulo(int grados)
{
    grados %= 360;
    return grados > 180 ? grados - 360 : grados;
}

// `desdeCero`: bars stand on 0, so a range of values that are not negative starts there.
void ajustarValores(QValueAxis* eje, const Eje& e, double minimo, double maximo, bool desdeCero = false)
{
    eje->setTitleText(e.titulo);
    eje->setTitleVisible(e.tituloVisible && !e.titulo.isEmpty());
    eje->setLabelsAngle(angulo(e.anguloEtiquetas));
    if (e.decimales >= 0)
        eje->setLabelFormat(QStringLiteral("%.") + QString::number(e.decimales) + QStringLiteral("f"));
    if (!e.rangoAutomatico) {
        eje->setRange(e.minimo, e.maximo);
    } else {
        if (minimo > maximo)
            minimo = maximo = 0;
        const double margen = maximo > minimo ? (maximo - minimo) * 0.05 : std::max(1.0, std::fabs(maximo) * 0.1);
        const bool base = desdeCero && minimo >= 0;
        eje->setRange(base ? 0 : minimo - margen, maximo + margen);
        eje->applyNiceNumbers();
        if (base)
            eje->setMin(0);
    }
    if (!e.espaciadoAutomatico && e.espaciado > 0) {
        eje->setTickType(QValueAxis::TicksDynamic);
        eje->setTickAnchor(e.rangoAutomatico ? 0 : e.minimo);
        eje->setTickInterval(e.espaciado);
    }
}

} // namespace

ChartControl::ChartControl(QWidget* parent) : QWidget(parent), m_vista(new QChartView(this))
{
    m_vista->setRenderHint(QPainter::Antialiasing);
    m_vista->chart()->setMargins(QMargins(4, 4, 4, 4));
    m_vista->chart()->legend()->setVisible(false);
    m_vista->viewport()->installEventFilter(this);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_vista);
}

ChartControl::~ChartControl() = default;

Serie& ChartControl::SeriesAdd(const QString& nombre)
{
    m_series.push_back(std::make_unique<Serie>(nombre));
    return *m_series.back();
}

Serie& ChartControl::Series(int indice)
{
    if (indice < 0 || indice >= SeriesCount())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
    return *m_series[static_cast<size_t>(indice)];
}

const Serie& ChartControl::Series(int indice) const
{
    return const_cast<ChartControl*>(this)->Series(indice);
}

void ChartControl::SeriesRemoveAll()
{
    m_series.clear();
    Redraw();
}

void ChartControl::TitlesAdd(const QString& titulo)
{
    m_titulos << titulo;
    m_vista->chart()->setTitle(m_titulos.join(QLatin1Char('\n')));
}

void ChartControl::TitlesRemoveAll()
{
    m_titulos.clear();
    m_vista->chart()->setTitle(QString());
}

void ChartControl::setLegendVisible(bool v)
{
    m_leyenda = v;
    m_vista->chart()->legend()->setVisible(v);
}

void ChartControl::setRotated(bool v)
{
    m_rotado = v;
}

QChart* ChartControl::chart() const
{
    return m_vista->chart();
}

bool ChartControl::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_vista->viewport() && evento->type() == QEvent::MouseButtonDblClick)
        emit DblClick();
    return QWidget::eventFilter(objeto, evento);
}

void ChartControl::Redraw()
{
    QChart* g = m_vista->chart();
    g->removeAllSeries();
    for (QAbstractAxis* eje : g->axes())
        g->removeAxis(eje);
    g->setTitle(m_titulos.join(QLatin1Char('\n')));
    g->legend()->setVisible(m_leyenda);
    if (m_series.empty())
        return;

    const bool numerica = std::any_of(m_series.begin(), m_series.end(), [](const auto& s) { return s->escala == Escala::Numerica; });
    const bool barras = std::any_of(m_series.begin(), m_series.end(), [](const auto& s) { return s->estilo == Estilo::Barra; });
    const bool categorias = !numerica || barras;

    // The place of every point on the argument axis: its value, or its category.
    std::vector<std::vector<double>> lugares(m_series.size());
    QStringList nombresCategoria;
    QHash<QString, int> compartidas;
    QHash<double, int> porValor;
    for (size_t k = 0; k < m_series.size(); ++k) {
        const Serie& s = *m_series[k];
        QSet<QString> vistas;
        for (const Punto& p : s.Puntos()) {
            if (!categorias) {
                lugares[k].push_back(p.x);
                continue;
            }
            int lugar;
            if (numerica) {
                if (!porValor.contains(p.x)) {
                    porValor.insert(p.x, static_cast<int>(nombresCategoria.size()));
                    nombresCategoria << p.argumento;
                }
                lugar = porValor.value(p.x);
            } else if (compartidas.contains(p.argumento) && (s.estilo == Estilo::Punto || !vistas.contains(p.argumento))) {
                lugar = compartidas.value(p.argumento);
            } else {
                lugar = static_cast<int>(nombresCategoria.size());
                nombresCategoria << p.argumento;
                if (!compartidas.contains(p.argumento))
                    compartidas.insert(p.argumento, lugar);
            }
            vistas.insert(p.argumento);
            lugares[k].push_back(lugar);
        }
    }

    QAbstractAxis* ejeArgumento;
    if (categorias) {
        auto* eje = new QBarCategoryAxis;
        QSet<QString> usados;
        QStringList unicos;
        for (const QString& n : nombresCategoria)
            unicos << unico(n, usados);
        eje->append(unicos.isEmpty() ? QStringList{QString()} : unicos);
        eje->setTitleText(m_ejeX.titulo);
        eje->setTitleVisible(m_ejeX.tituloVisible && !m_ejeX.titulo.isEmpty());
        eje->setLabelsAngle(angulo(m_ejeX.anguloEtiquetas));
        ejeArgumento = eje;
    } else {
        double minimo = 1e300, maximo = -1e300;
        for (const auto& l : lugares)
            for (double x : l) {
                minimo = std::min(minimo, x);
                maximo = std::max(maximo, x);
            }
        auto* eje = new QValueAxis;
        ajustarValores(eje, m_ejeX, minimo, maximo);
        ejeArgumento = eje;
    }
    double minimo = barras ? 0 : 1e300, maximo = barras ? 0 : -1e300;
    for (const auto& s : m_series)
        for (const Punto& p : s->Puntos()) {
            minimo = std::min(minimo, p.valor);
            maximo = std::max(maximo, p.valor);
        }
    auto* ejeValor = new QValueAxis;
    ajustarValores(ejeValor, m_ejeY, minimo, maximo, barras);
    g->addAxis(ejeArgumento, m_rotado ? Qt::AlignLeft : Qt::AlignBottom);
    g->addAxis(ejeValor, m_rotado ? Qt::AlignBottom : Qt::AlignLeft);

    QAbstractBarSeries* serieBarras = nullptr;
    for (size_t k = 0; k < m_series.size(); ++k) {
        const Serie& s = *m_series[k];
        if (s.estilo == Estilo::Barra) {
            if (!serieBarras) {
                serieBarras = m_rotado ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                       : static_cast<QAbstractBarSeries*>(new QBarSeries);
                serieBarras->setLabelsVisible(s.etiquetas);
                g->addSeries(serieBarras);
                serieBarras->attachAxis(ejeArgumento);
                serieBarras->attachAxis(ejeValor);
            }
            auto* conjunto = new QBarSet(s.Nombre());
            std::vector<double> valores(static_cast<size_t>(nombresCategoria.size()), 0.0);
            for (size_t i = 0; i < s.Puntos().size(); ++i)
                valores[static_cast<size_t>(lugares[k][i])] = s.Puntos()[i].valor;
            for (double v : valores)
                conjunto->append(v);
            if (s.color.isValid())
                conjunto->setColor(s.color);
            serieBarras->append(conjunto);
            continue;
        }
        QXYSeries* xy = s.estilo == Estilo::Punto ? static_cast<QXYSeries*>(new QScatterSeries) : static_cast<QXYSeries*>(new QLineSeries);
        xy->setName(s.Nombre());
        for (size_t i = 0; i < s.Puntos().size(); ++i) {
            const double lugar = lugares[k][i];
            const double valor = s.Puntos()[i].valor;
            xy->append(m_rotado ? QPointF(valor, lugar) : QPointF(lugar, valor));
        }
        if (auto* linea = qobject_cast<QLineSeries*>(xy))
            linea->setPointsVisible(s.marcadores);
        if (auto* puntos = qobject_cast<QScatterSeries*>(xy)) {
            puntos->setMarkerSize(9);
            if (s.color.isValid())
                puntos->setBorderColor(s.color);
        }
        if (s.color.isValid())
            xy->setColor(s.color);
        xy->setPointLabelsFormat(m_rotado ? QStringLiteral("@xPoint") : QStringLiteral("@yPoint"));
        xy->setPointLabelsVisible(s.etiquetas);
        g->addSeries(xy);
        xy->attachAxis(m_rotado ? ejeValor : ejeArgumento);
        xy->attachAxis(m_rotado ? ejeArgumento : ejeValor);
    }
}

} // namespace charts
