#include "events/ColumnaCrias.h"

#include "common/basGrillas.h"
#include "platform/core/Twips.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <algorithm>

namespace ColumnaCrias {

void disponer(grid::DataGrid& grilla, int columna, const QString& titulo, int anchoTwips, int alineacion,
              bool bloqueada)
{
    grid::Column& c = grilla.Columns(columna);
    c.setCaption(titulo);
    c.setAlignment(alineacion);
    c.setLocked(bloqueada);
    c.setVisible(true);
    const int necesario = twips::desdePixeles(grilla.horizontalHeader()->sectionSizeHint(columna));
    c.setWidth(std::max(anchoTwips, necesario));
}

void disponerSexo(grid::DataGrid& grilla, int columna)
{
    disponer(grilla, columna, "Sexo", 1000, grid::dbgGeneral, true);
    basFunciones::CargarComboFijoGrilla(grilla, "Sexo", columna);
    grilla.Columns(columna).setButton(false);
}

void ajustarVentana(grid::DataGrid& grilla)
{
    int ancho = grilla.verticalHeader()->sizeHint().width() + 2 * grilla.frameWidth()
                + grilla.verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < grilla.ColumnsCount(); ++i)
        if (!grilla.isColumnHidden(i))
            ancho += grilla.columnWidth(i);
    QWidget* ventana = grilla.window();
    if (const QLayout* capa = ventana->layout())
        ancho += capa->contentsMargins().left() + capa->contentsMargins().right();
    if (ventana->width() < ancho)
        ventana->resize(ancho, ventana->height());
}

} // namespace ColumnaCrias
