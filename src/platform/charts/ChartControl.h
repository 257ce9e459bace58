// The chart control of the program's chart windows, over Qt Charts. Callers describe the chart
// (series added by name with their points, each series' style, value labels, markers and colour,
// the argument scale, the titles, the legend, the two axes with their titles, label angle,
// decimals, range and grid spacing, a rotated diagram) and the control draws it whenever the
// description changes. The description stays readable, so a test checks what a chart holds
// without looking at pixels.
//
// An argument scale is numerical (points placed at their argument's value) or qualitative
// (points placed on categories named by their argument's text). On a qualitative scale a point
// series puts every point of one text on one category; a line or bar series gives each of its
// points a place of its own in the order added, so a repeated text is a new place.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QChart;
class QChartView;

namespace charts {

enum class Estilo { Punto, Linea, Barra };
enum class Escala { Cualitativa, Numerica };

struct Punto {
    QString argumento;  // the text of a qualitative argument
    double x = 0;       // the value of a numerical argument
    double valor = 0;
};

class Serie {
public:
    explicit Serie(QString nombre) : m_nombre(std::move(nombre)) {}

    const QString& Nombre() const { return m_nombre; }
    Estilo estilo = Estilo::Linea;
    Escala escala = Escala::Cualitativa;
    // The value printed at each point, and the point's marker (lines and points only).
    bool etiquetas = true;
    bool marcadores = true;
    // Invalid: the chart's own colour for the series.
    QColor color;

    void Add(const QString& argumento, double valor) { m_puntos.push_back({argumento, 0, valor}); }
    void Add(double argumento, double valor) { m_puntos.push_back({QString::number(argumento), argumento, valor}); }
    const std::vector<Punto>& Puntos() const { return m_puntos; }
    int PointsCount() const { return static_cast<int>(m_puntos.size()); }

private:
    QString m_nombre;
    std::vector<Punto> m_puntos;
};

struct Eje {
    QString titulo;
    bool tituloVisible = false;
    // Degrees the labels are turned (270: read upwards).
    int anguloEtiquetas = 0;
    // Decimals of the value labels; -1 for the chart's own choice.
    int decimales = -1;
    bool rangoAutomatico = true;
    double minimo = 0;
    double maximo = 0;
    bool espaciadoAutomatico = true;
    double espaciado = 0;
};

class ChartControl : public QWidget {
    Q_OBJECT
public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // Series.
    Serie& SeriesAdd(const QString& nombre);
    int SeriesCount() const { return static_cast<int>(m_series.size()); }
    Serie& Series(int indice);
    const Serie& Series(int indice) const;
    void SeriesRemoveAll();

    // Titles, one per line over the chart.
    void TitlesAdd(const QString& titulo);
    void TitlesRemoveAll();
    const QStringList& Titles() const { return m_titulos; }

    bool LegendVisible() const { return m_leyenda; }
    void setLegendVisible(bool v);
    // The argument axis runs down the side and the values along the bottom.
    bool Rotated() const { return m_rotado; }
    void setRotated(bool v);

    // The argument (X) and value (Y) axes; change them and call Redraw.
    Eje& AxisX() { return m_ejeX; }
    Eje& AxisY() { return m_ejeY; }
    const Eje& AxisX() const { return m_ejeX; }
    const Eje& AxisY() const { return m_ejeY; }

    // Free text kept with the control.
    QString Tag;

    // Draws the chart as described now.
    void Redraw();
    QChart* chart() const;

signals:
    void DblClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::vector<std::unique_ptr<Serie>> m_series;
    QStringList m_titulos;
    bool m_leyenda = false;
    bool m_rotado = false;
    Eje m_ejeX;
    Eje m_ejeY;
    QChartView* m_vista;
};

} // namespace charts
