// Layout of the milk sales: the invoices of the buyers, typed in (add mode) or browsed (consult
// mode) through the year, month and buyer filters and ordered by any column, and the lists that
// the filters offer.
#include "entrygrid/frmDatos.h"

#include "common/basCombos.h"
#include "data/Trampa.h"
#include "entrygrid/ColumnasGrilla.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Fecha.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QRadioButton>

using namespace ColumnasGrilla;

namespace {

const QString Objeto = QStringLiteral("frmDatos");
// Between the caption and the field name of an entry of the order list.
const QString SeparadorOrden = QString(40, QChar(' '));

struct ColumnaMercado {
    const char* campo;
    const char* caption;  // null: the field's own name
    int ancho;            // 0: the grid's width
    bool ceroNuevo;       // a new row starts with 0
};

const ColumnaMercado Columnas[] = {
    {"IDMercado", nullptr, 0, false},
    {"IDComprador", "Comprador", 1500, false},
    {"Fecha", "Fecha", 1000, false},
    {"Numero", "Factura Nº", 1200, false},
    {"FechaInicio", "Fecha Inicio", 1200, false},
    {"FechaFinal", "Fecha Final", 1200, false},
    {"PrecioBase", "Precio Base", 1000, true},
    {"LitrosLeche", "Lts Leche", 1200, true},
    {"BonifVolumen", "Bon. Volumen", 1200, true},
    {"PtgeProteina", "Ptg. Proteina", 1200, true},
    {"BonifProteina", "Bon. Proteina", 1200, true},
    {"PtgeGrasa", "Ptg. Grasa", 1200, true},
    {"BonifGrasa", "Bon. Grasa", 1300, true},
    {"SolidosTotale", "Sólidos Totales", 1300, true},
    {"BonifSolidos", "Bon. Sol. Totales", 0, false},
    {"UFC", nullptr, 0, false},
    {"BonifUFC", "Bon. UFC", 0, false},
    {"CCSS", nullptr, 1300, false},
    {"BonifCCSS", "Bon. CCSS", 0, false},
    {"Reductasa", "MUN", 0, false},
    {"BonifReductasa", "Bon. MUN", 0, false},
    {"Temperatura", nullptr, 0, false},
    {"BonifTemperatura", "Bon. Temp.", 0, false},
    {"FrecRecoleccion", "Frec. Recolección", 0, false},
    {"BonifFrecRecol", "Bon. Frec. Recol.", 0, false},
    {"Otros", nullptr, 0, false},
    {"BonifOtros", "Bon. Otros", 0, false},
    {"LitrosCuota", "Lts. Cuota", 0, false},
    {"PrecioCuota", "Precio Cuota", 0, false},
    {"PrecioTotal", "Venta Total", 0, false},
    {"PromedioTotal", "Promedio Total", 1300, false},
};
constexpr int NumeroColumnas = sizeof(Columnas) / sizeof(Columnas[0]);

// An entry other than the blank one is chosen in a filter list.
bool elegido(const controls::ComboBox& c)
{
    return c.ListIndex() > 0;
}

} // namespace

void frmDatos::AlistarRejillaMercado()
{
    Trampa t(QStringLiteral("AlistarRejillaMercado"), Objeto);
    grid::DataGrid& g = *grdDatos;
    const QDate hoy = Fecha::hoy().date();
    if (!t.paso(0, [&] {
            QStringList campos, condiciones;
            db::Parametros valores;
            for (const ColumnaMercado& c : Columnas)
                campos << QString::fromLatin1(c.campo);
            // The add mode shows no stored invoice; the filters are joined to it all the same.
            if (rdoAdicionar->isChecked())
                condiciones << QStringLiteral("1 = 0");
            if (elegido(*cboAnno)) {
                condiciones << QStringLiteral("strftime('%Y', Fecha) = ?");
                valores.push_back(cboAnno->Text().trimmed());
            }
            if (elegido(*cboMes)) {
                condiciones << QStringLiteral("CAST(strftime('%m', Fecha) AS INTEGER) = ?");
                valores.push_back(cboMes->ItemData(cboMes->ListIndex()));
            }
            if (elegido(*cboOtro)) {
                condiciones << QStringLiteral("IDComprador = ?");
                valores.push_back(cboOtro->ItemData(cboOtro->ListIndex()));
            }
            QString sql = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM Mercado");
            if (!condiciones.isEmpty())
                sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
            // The order names a field of the invoices: the text after the first run of spaces,
            // taken only when it is one of them.
            const int corte = cboOrdenar->Text().indexOf(SeparadorOrden);
            const QString campoOrden = corte >= 0 ? cboOrdenar->Text().mid(corte).trimmed() : QString();
            if (campos.contains(campoOrden))
                sql += QStringLiteral(" ORDER BY ") + db::citarIdentificador(campoOrden);
            abrirRecordset(sql, true, valores);
        }))
        return;
    if (!t.paso(0, [&] {
            ajustar(g, 0, 0, QString(), Oculta);
            for (int i = 1; i < NumeroColumnas; ++i) {
                const ColumnaMercado& c = Columnas[i];
                grid::Column& col = ajustar(g, i, c.ancho, c.caption ? QString::fromUtf8(c.caption) : QString(), Centrado);
                if (c.ceroNuevo)
                    col.setDefaultValue(Variant(0));
            }
            ajustar(g, 2, 0, QString(), 0, FormatoFecha);
            ajustar(g, 4, 0, QString(), 0, FormatoFecha);
            ajustar(g, 5, 0, QString(), 0, FormatoFecha);
            g.Columns(1).setDataWidth(50);
        }))
        return;
    if (!t.paso(0, [&] {
            CargarComboGeneral(QStringLiteral("ListaCompradores"), 1, 0, 1, QStringLiteral("Descripcion"), hoy);
            grid::ValueItems& frecuencia = g.Columns(23).ValueItems();
            frecuencia.Clear();
            frecuencia.setTranslate(true);
            frecuencia.setPresentation(grid::dbgSortedComboBox);
            frecuencia.Add(Variant(1), QStringLiteral("1 día"));
            frecuencia.Add(Variant(2), QStringLiteral("2 días"));
            frecuencia.Add(Variant(3), QStringLiteral("3 días"));
            CargarComboGeneral(QStringLiteral("ListaMotivosBonificacionLeche"), 25, 0, 1, QStringLiteral("Descripcion"), hoy);
        }))
        return;
    t.paso(0, [&] { llenarFiltrosMercado(); });
}

void frmDatos::llenarFiltrosMercado()
{
    // A list in which something is chosen keeps its entries (and the choice) until the blank
    // entry is chosen again.
    if (!elegido(*cboOtro)) {
        basFunciones::CargarComboGral(*cboOtro, QStringLiteral("ListaCompradores"), QStringLiteral("Descripcion"),
                                      QStringLiteral("IDComprador"), QStringLiteral("Descripcion"), true, QStringLiteral("1"));
    }
    if (cboOrdenar->ListIndex() < 0 || cboOrdenar->ListCount() == 0) {
        cboOrdenar->Clear();
        cboOrdenar->AddItem(QString());
        for (int i = 1; i < NumeroColumnas; ++i)
            cboOrdenar->AddItem(grdDatos->Columns(i).Caption() + SeparadorOrden + QString::fromLatin1(Columnas[i].campo));
    }
    if (!elegido(*cboAnno)) {
        basFunciones::CargarComboGral(*cboAnno, QStringLiteral("Mercado"), QStringLiteral("strftime('%Y', Fecha)"),
                                      QStringLiteral("CAST(strftime('%Y', Fecha) AS INTEGER)"),
                                      QStringLiteral("CAST(strftime('%Y', Fecha) AS INTEGER) DESC"), true,
                                      QStringLiteral("Fecha IS NOT NULL"));
    }
}
