#include "inventory/basKardex.h"

#include "data/CListaGenerica.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"

namespace basKardex {

namespace {

const QString Modulo = QStringLiteral("basKardex");

// The id of the catalogue row of that name (trimmed, any letter case); 0 when none.
int idPorNombre(int lista, const QString& nombre)
{
    CListaGenerica l;
    l.setListaActual(lista);
    l.Init(nombre, 0);
    return l.IDLista();
}

bool usado(const QString& sql, int id, int veces)
{
    return id > 0 && !ConexionesAbiertas::ado().abrirRecordset(sql, db::Parametros(static_cast<size_t>(veces), Variant(id)))->Eof();
}

// Why the supply of that name may not go; empty when it may.
QString motivoParaConservar(const QString& nombre)
{
    const int elemento = idPorNombre(CListaGenerica::Elementos, nombre);
    if (usado(QStringLiteral("SELECT IDElemento FROM InventarioKardex WHERE IDElemento = ? UNION SELECT IDElemento FROM "
                             "EntradasKardex WHERE IDElemento = ? UNION SELECT IDElemento FROM SalidasKardex WHERE IDElemento = ?"),
              elemento, 3))
        return QStringLiteral("Existen registros en las tablas de kárdex asociadas al elemento ") + nombre
            + QStringLiteral(" y no se puede eliminar");
    const int tratamiento = idPorNombre(CListaGenerica::Preventiva, nombre);
    if (usado(QStringLiteral("SELECT IDTratamiento FROM Curativa WHERE IDTratamiento = ? UNION SELECT IDPreventiva FROM "
                             "PreventivaAplicada WHERE IDPreventiva = ?"),
              tratamiento, 2))
        return QStringLiteral("Existen registros en las tablas de curativa o preventiva aplicada asociadas al elemento ") + nombre
            + QStringLiteral(" y no se puede eliminar");
    return {};
}

bool eliminarGemelo(const QString& descripcion, int listaGemela, const QString& procedimiento)
{
    bool permitido = false;
    Trampa t(procedimiento, Modulo);
    t.paso(1, [&] {
        const QString motivo = motivoParaConservar(descripcion);
        if (!motivo.isEmpty()) {
            dialogs::MsgBox(motivo, dialogs::vbExclamation, QStringLiteral("Error al eliminar el registro"));
            return;
        }
        CListaGenerica gemelo;
        gemelo.setListaActual(listaGemela);
        permitido = gemelo.Eliminar(descripcion, 0);
    });
    return permitido;
}

} // namespace

bool EliminarInsumoDesdeElementos(const QString& descripcion)
{
    return eliminarGemelo(descripcion, CListaGenerica::Preventiva, QStringLiteral("EliminarInsumoDesdeElementos"));
}

bool EliminarInsumoDesdeEventos(const QString& descripcion)
{
    return eliminarGemelo(descripcion, CListaGenerica::Elementos, QStringLiteral("EliminarInsumoDesdeEventos"));
}

} // namespace basKardex
