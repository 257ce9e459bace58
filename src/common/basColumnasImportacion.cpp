#include "common/basColumnasImportacion.h"

#include "data/Trampa.h"
#include "platform/controls/ListBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/sheet/Workbook.h"

#include <QComboBox>

namespace basFunciones {

QString ListaIds::marcas() const
{
    QStringList m;
    for (size_t i = 0; i < valores.size(); ++i)
        m << QStringLiteral("?");
    return m.join(", ");
}

QString ListaIds::texto() const
{
    QStringList t;
    for (const Variant& v : valores)
        t << v.toString();
    return t.join(", ");
}

ListaIds ObtenerListaIds(const controls::ListBox& lista, bool porId)
{
    ListaIds r;
    Trampa t("ObtenerListaIds", "basFunciones");
    t.paso(1, [&] {
        r.valores.clear();
        for (int i = 0; i < lista.ListCount(); ++i) {
            if (!lista.Selected(i))
                continue;
            if (porId)
                r.valores.push_back(Variant(lista.ItemData(i)));
            else
                r.valores.push_back(Variant(lista.List(i)));
        }
    });
    return r;
}

void DeseleccionarOtrosItems(controls::ListBox& lista, int indice)
{
    Trampa t("DeseleccionarOtrosItems", "basFunciones");
    t.paso(1, [&] {
        for (int i = 0; i < lista.ListCount(); ++i)
            if (i != indice && lista.Selected(i))
                lista.setSelected(i, false);
    });
}

void CargarEncabezadosEnCombos(QWidget* ventana, const QString& encabezados)
{
    const QStringList partes = encabezados.split(',');
    for (QComboBox* combo : ventana->findChildren<QComboBox*>())
        LlenarComboEncabezados(combo, partes);
}

void LlenarComboEncabezados(QComboBox* combo, const QStringList& encabezados)
{
    combo->addItem(SinColumna);
    for (const QString& e : encabezados)
        combo->addItem(e);
    combo->setCurrentIndex(0);
}

bool ValidarCombo(const QComboBox* combo, QWidget* ventana)
{
    bool valido = true;
    Trampa t("ValidarCombo", "basFunciones");
    t.paso(1, [&] {
        const QString texto = combo->currentText();
        if (texto == SinColumna)
            return;
        for (const QComboBox* otro : ventana->findChildren<QComboBox*>()) {
            // Elements of one control array share their name and are not compared.
            if (otro->objectName() == combo->objectName())
                continue;
            if (otro->currentText() == texto) {
                valido = false;
                return;
            }
        }
    });
    return valido;
}

bool ValidarOpciones(QWidget* ventana)
{
    bool valido = true;
    Trampa t("ValidarOpciones", "basFunciones");
    t.paso(1, [&] {
        for (const QComboBox* combo : ventana->findChildren<QComboBox*>()) {
            if (!ValidarCombo(combo, ventana)) {
                dialogs::MsgBox("Se ha seleccionado el mismo valor " + combo->currentText() + " en más de un combo",
                                dialogs::vbOKOnly, "Error");
                valido = false;
                return;
            }
        }
    });
    return valido;
}

QString ObtenerValorCeldaExcel(const sheet::Workbook& hoja, int fila, int columna)
{
    if (columna <= 0)
        return QString();
    return hoja.texto(fila, columna).trimmed();
}

QString ObtenerValorCSV(const QStringList& campos, int columna)
{
    if (columna <= 0)
        return QString();
    if (columna > campos.size())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    return campos.at(columna - 1);
}

} // namespace basFunciones
