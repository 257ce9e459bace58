// Binding the rows of the animal window's editable grids and laying out their columns: caption,
// width, alignment, format, visibility, check boxes, and the value lists that show a stored id
// as its name. Table and order names come from the fixed layouts, never from the user.
#include "animals/EdicionParto.h"

#include "common/basCombos.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/grid/Column.h"
#include "platform/db/Recordset.h"
#include "platform/grid/DataGrid.h"
#include "platform/core/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace EdicionParto {

namespace {

// Twips that a day written "dd-MMM-yyyy" needs.
constexpr int AnchoFecha = 1400;

// The items of every row of a table read whole: the value and the text from field positions.
void deTabla(grid::ValueItems& vi, const QString& sql, int valor, int texto, const db::Parametros& p = {})
{
    const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(sql, p);
    for (const auto& f : r.filas)
        vi.Add(f[static_cast<size_t>(valor)], f[static_cast<size_t>(texto)].sinValor() ? QString() : f[static_cast<size_t>(texto)].toString());
}

void llenar(grid::DataGrid& g, const Columna& c)
{
    grid::Column& columna = g.Columns(c.indice);
    grid::ValueItems& vi = columna.ValueItems();
    const auto lista = [&](int presentacion, const Variant& primero = Variant(), const QString& primerTexto = QString()) {
        vi.setTranslate(true);
        vi.setPresentation(presentacion);
        if (!primero.esEmpty())
            vi.Add(primero, primerTexto);
    };
    switch (c.lista) {
    case Lista::Ninguna:
        return;
    case Lista::Animales:
        lista(grid::dbgSortedComboBox, 0);
        deTabla(vi, QStringLiteral("SELECT * FROM Animales ORDER BY Nombre"), 0, 1);
        break;
    case Lista::Empleados:
        lista(grid::dbgSortedComboBox, 0);
        deTabla(vi, QStringLiteral("SELECT * FROM ListaEmpleados ORDER BY Nombre"), 0, 1);
        break;
    case Lista::Diagnosticos:
        lista(grid::dbgSortedComboBox, 0);
        deTabla(vi, QStringLiteral("SELECT * FROM ListaDiagnosticos ORDER BY Descripcion"), 0, 1);
        break;
    case Lista::DiagnosticosHistoria:
        lista(grid::dbgComboBox);
        deTabla(vi, QStringLiteral("SELECT * FROM ListaDiagnosticos ORDER BY Descripcion"), 0, 1);
        break;
    case Lista::Hallazgos:
        lista(grid::dbgSortedComboBox, 0);
        deTabla(vi, QStringLiteral("SELECT * FROM ListaHallazgos WHERE Parte = ? ORDER BY Descripcion"), 0, 4, {c.parte});
        break;
    case Lista::Sementales:
        lista(grid::dbgComboBox, 0, QStringLiteral("Calor no servido"));
        deTabla(vi,
                QStringLiteral("SELECT * FROM Animales WHERE Sexo = 0 AND (Rep = -1 OR EsPajilla = -1) AND FechaCastracion IS NULL "
                               "ORDER BY Nombre"),
                0, 1);
        break;
    case Lista::EstimarPor:
        lista(grid::dbgComboBox);
        vi.Add(-1, QStringLiteral("Estimar por Ctrl. Rep."));
        vi.Add(0, QStringLiteral("Estimar por Servicio"));
        break;
    case Lista::Sexo:
        lista(grid::dbgComboBox);
        vi.Add(0, QStringLiteral("Macho"));
        vi.Add(-1, QStringLiteral("Hembra"));
        break;
    case Lista::Preventivas:
        lista(grid::dbgComboBox);
        deTabla(vi, QStringLiteral("SELECT * FROM ListaPreventiva ORDER BY DescripcionTratamiento"), 0, 1);
        break;
    case Lista::Tratamientos:
        basFunciones::CargarComboGrillaTratamiento(g, c.indice);
        break;
    case Lista::Cuentas:
        basFunciones::CargarComboGrilla(g, c.indice, QStringLiteral("ListaCuentasKardex"), QStringLiteral("IDListaCuentasKardex"),
                                        QStringLiteral("Descripcion"), c.ancho, QStringLiteral("1"), QString(), QString(), 0,
                                        grid::dbgSortedComboBox);
        break;
    case Lista::Instalaciones:
        lista(grid::dbgComboBox);
        deTabla(vi, QStringLiteral("SELECT * FROM Potreros ORDER BY IDNombreCompuesto"), 0, 13);
        break;
    }
}

} // namespace

void Aplicar(grid::DataGrid& g, const Diseno& d)
{
    g.ClearFields();
    while (g.ColumnsCount() > 0)
        g.ColumnsRemove(0);
    const auto rs = ConexionesAbiertas::ado().abrirRecordset(d.sql, d.parametros);
    g.setDataSource(rs);
    // A date of a record reads as a day, in a column wide enough for it; the stamps keep their
    // time of day.
    for (int i = 0; i < g.ColumnsCount() && i < rs->FieldsCount(); ++i) {
        const db::Columna& campo = rs->columna(i);
        if (!campo.tipoDeclarado.contains(QLatin1String("DATE"), Qt::CaseInsensitive) || campo.nombre == QLatin1String("Modificado")
            || campo.nombre == QLatin1String("Creado"))
            continue;
        g.Columns(i).setNumberFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    for (const Columna& c : d.columnas) {
        if (c.indice >= g.ColumnsCount())
            continue;
        grid::Column& columna = g.Columns(c.indice);
        if (!c.titulo.isEmpty())
            columna.setCaption(c.titulo);
        if (c.ancho >= 0)
            columna.setWidth(c.ancho);
        if (c.alineacion >= 0)
            columna.setAlignment(c.alineacion);
        if (c.encabezado >= 0)
            columna.setHeadAlignment(c.encabezado);
        if (!c.formato.isEmpty())
            columna.setNumberFormat(c.formato);
        if (c.oculta)
            columna.setVisible(false);
        if (c.casilla)
            columna.ValueItems().setPresentation(grid::dbgCheckBox);
        if (c.bloqueada)
            columna.setLocked(true);
        if (!c.porDefecto.esEmpty())
            columna.setDefaultValue(c.porDefecto);
        llenar(g, c);
    }
    // Every heading is read whole.
    const QFontMetrics medida(g.horizontalHeader()->font());
    for (int i = 0; i < g.ColumnsCount(); ++i) {
        grid::Column& columna = g.Columns(i);
        int minimo = twips::desdePixeles(medida.horizontalAdvance(columna.Caption()) + 16);
        if (columna.NumberFormat() == QLatin1String("dd-MMM-yyyy"))
            minimo = std::max(minimo, AnchoFecha);
        if (columna.Width() < minimo)
            columna.setWidth(minimo);
    }
    g.Refresh();
}

} // namespace EdicionParto
