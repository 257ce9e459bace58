#include "farm/GraficaValorizacion.h"

#include "data/Trampa.h"
#include "platform/db/Recordset.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// The span of the axis over the values, a little wider so that no point sits on its edge.
void ajustarEje(QValueAxis& eje, double minimo, double maximo, bool desdeCero)
{
    if (desdeCero)
        minimo = std::min(minimo, 0.0);
    const double margen = maximo > minimo ? (maximo - minimo) * 0.05 : 1.0;
    eje.setRange(desdeCero && minimo == 0 ? 0 : minimo - margen, maximo + margen);
}

} // namespace

void GraficarValorizacion(db::Recordset& lista, const QString& campo, QChart& grafica)
{
    Trampa t(QStringLiteral("GraficarValorizacion"), QStringLiteral("frmParametros"));
    if (!t.paso(1, [&] {
            grafica.removeAllSeries();
            for (QAbstractAxis* eje : grafica.axes())
                grafica.removeAxis(eje);
            grafica.legend()->hide();
        }))
        return;
    const int filas = lista.RecordCount();
    if (filas == 0)
        return;
    // The lists hold the age in both methods; a per-kilogram list has no weight column.
    const QString columna = lista.indiceCampo(campo) >= 0 ? campo : QStringLiteral("Edad");
    auto* serie = new QLineSeries();
    serie->setName(QString());
    serie->setPointsVisible(true);
    grafica.addSeries(serie);
    const auto punto = [&] { serie->append(lista.valor(columna).toDouble(), lista.valor(QStringLiteral("Valor")).toDouble()); };
    if (filas == 1) {
        if (lista.Eof() || lista.Bof())
            lista.MoveFirst();
        if (!t.paso(4, punto))
            return;
    } else {
        lista.MoveFirst();
        while (!lista.Eof()) {
            if (!t.paso(4, punto))
                return;
            lista.MoveNext();
        }
        lista.MoveFirst();
    }
    if (!t.paso(5, [&] { serie->setPointLabelsVisible(false); }))
        return;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    const auto puntos = serie->points();
    for (qsizetype i = 0; i < puntos.size(); ++i) {
        const QPointF& p = puntos[i];
        minX = i == 0 ? p.x() : std::min(minX, p.x());
        maxX = i == 0 ? p.x() : std::max(maxX, p.x());
        minY = i == 0 ? p.y() : std::min(minY, p.y());
        maxY = i == 0 ? p.y() : std::max(maxY, p.y());
    }
    auto* y = new QValueAxis();
    if (!t.paso(6, [&] {
            y->setTitleText(QStringLiteral("Valor por ") + campo);
            y->setTitleVisible(true);
            y->setLabelFormat(QStringLiteral("%.0f"));
            ajustarEje(*y, minY, maxY, true);
            grafica.addAxis(y, Qt::AlignLeft);
            serie->attachAxis(y);
        }))
        return;
    auto* x = new QValueAxis();
    t.paso(7, [&] {
        x->setTitleText(campo);
        x->setTitleVisible(true);
        x->setLabelsAngle(270);
        ajustarEje(*x, minX, maxX, false);
        grafica.addAxis(x, Qt::AlignBottom);
        serie->attachAxis(x);
    });
}
