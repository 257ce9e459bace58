#include "data/basDatosLotes.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/controls/IListaItems.h"
#include "platform/core/Fecha.h"

namespace basDatos {

namespace {

// A closing date held as the zero date (or the number 0); an open lot has none at all.
bool fechaCero(const Variant& v)
{
    if (v.sinValor())
        return false;
    if (v.tipo() == Variant::Tipo::Date)
        return v.toDate().date() == QDate(1899, 12, 30);
    return v.esNumero() && v.toDouble() == 0;
}

} // namespace

void CargarComboLotes(controls::IListaItems& combo, bool agregarNuevo, int tipoConexion)
{
    Trampa t(QStringLiteral("CargarComboLotes"), QStringLiteral("basDatos"));
    t.paso(1, [&] {
        combo.Clear();
        if (agregarNuevo) {
            combo.AddItem(QStringLiteral("              (Nuevo)"));
            combo.setItemData(combo.NewIndex(), 0);
        }
        auto bd = basFactories::ObtenerBaseDatos(tipoConexion);
        bd->OpenRecordset(QStringLiteral("SELECT IDLote, Nombre, FechaFin FROM Lote ORDER BY Nombre"));
        while (!bd->Eof()) {
            const QString nombre = bd->valor("Nombre").toString();
            combo.AddItem(fechaCero(bd->valor("FechaFin")) ? "[" + nombre + "  IN]" : nombre);
            combo.setItemData(combo.NewIndex(), bd->valor("IDLote").toInt32());
            bd->MoveNext();
        }
        bd->CloseRecordset();
    });
}

} // namespace basDatos
