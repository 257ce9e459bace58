#include "charts/CGrafica.h"

#include "charts/VentanaGrafica.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/charts/ChartControl.h"

namespace CGrafica {

void GraficaEventoSalud(VentanaGrafica& ventana, const QDate& nacimiento, int32_t idAnimal)
{
    Trampa t(QStringLiteral("GraficaEventoSalud"), QStringLiteral("CGrafica"));
    charts::ChartControl& g = *ventana.MyChart;
    t.paso(1, [&] {
        g.setLegendVisible(true);
        struct Serie {
            const char* nombre;
            QColor color;
            const char* sql;
        };
        const Serie series[] = {
            {"Curativa", QColor(255, 0, 0),
             "SELECT d.Descripcion, c.Fecha FROM Curativa c LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico "
             "WHERE c.IDAnimal = ? AND c.Fecha IS NOT NULL ORDER BY d.Descripcion, c.Fecha"},
            {"Preventiva", QColor(0, 0, 255),
             "SELECT l.DescripcionTratamiento, p.Fecha FROM PreventivaAplicada p LEFT JOIN ListaPreventiva l "
             "ON l.IDPreventiva = p.IDPreventiva WHERE p.IDAnimal = ? AND p.Fecha IS NOT NULL ORDER BY l.DescripcionTratamiento, p.Fecha"},
        };
        for (const Serie& s : series) {
            charts::Serie& serie = g.SeriesAdd(QString::fromLatin1(s.nombre));
            serie.estilo = charts::Estilo::Punto;
            serie.etiquetas = false;
            serie.color = s.color;
            for (const auto& f : ConexionesAbiertas::dao().conexion()->consultar(QString::fromLatin1(s.sql), {idAnimal}).filas)
                serie.Add(f[0].sinValor() ? QString() : f[0].toString(), nacimiento.daysTo(f[1].toDate().date()) / 365.0);
        }
        g.setRotated(true);
        g.AxisX().titulo = QStringLiteral("Evento");
        g.AxisX().tituloVisible = true;
        g.AxisY().titulo = QStringLiteral("Años");
        g.AxisY().tituloVisible = true;
        g.AxisY().decimales = 1;
        g.Redraw();
    });
}

} // namespace CGrafica
