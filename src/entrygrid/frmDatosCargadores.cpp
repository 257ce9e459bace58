// The value lists of the grid's columns: the females that suit the record kind at a date, every
// female, the sires and straws, the rows of a list table, and the row just added to a list.
// Each list stores the id and shows the text, sorted by the text, and refills the column's list.
#include "entrygrid/frmDatos.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace {

const QString Objeto = QStringLiteral("frmDatos");

// The column's list emptied and made a sorted drop-down that translates ids into texts.
grid::ValueItems& listaDe(grid::DataGrid& g, int indice)
{
    grid::ValueItems& items = g.Columns(indice).ValueItems();
    items.Clear();
    items.setTranslate(true);
    items.setPresentation(grid::dbgSortedComboBox);
    return items;
}

// One item per row, value and text taken by position; `admite` may pass a row over.
void agregarFilas(grid::ValueItems& items, db::Recordset& rs, int columna1, int columna2,
                  const std::function<bool(db::Recordset&)>& admite = {})
{
    for (; !rs.Eof(); rs.MoveNext()) {
        if (admite && !admite(rs))
            continue;
        items.Add(rs.valor(columna1), rs.valor(columna2).toString());
    }
}

QString orden(const QString& campo)
{
    return db::citarIdentificador(campo);
}

} // namespace

void frmDatos::CargarComboIDhembra(int indice, int columna1, int columna2, const QString& campo, const QDate& fecha)
{
    Trampa t(QStringLiteral("CargarComboIDhembra"), Objeto);
    grid::ValueItems* items = nullptr;
    if (!t.paso(1, [&] { items = &listaDe(*grdDatos, indice); }))
        return;
    const QString kind = clave();
    auto& dao = ConexionesAbiertas::dao();
    t.paso(2, [&] {
        std::shared_ptr<db::Recordset> rs;
        if (kind == QStringLiteral("Leche") || kind == QStringLiteral("Secado")) {
            // Present or not, born by the date, with a dated farrowing on record. The animal's own
            // columns come first, so the callers' positions keep naming its id and name.
            rs = dao.OpenRecordset(QStringLiteral("SELECT a.*, (SELECT MAX(p.Fecha) FROM Partos p WHERE p.IDAnimal = a.IDAnimal) "
                                                  "AS UltimoParto FROM Animales a WHERE a.Sexo <> 0 AND a.Nacimiento < ? "
                                                  "AND a.IDAnimal IN (SELECT IDAnimal FROM Partos WHERE Fecha IS NOT NULL) "
                                                  "ORDER BY a.%1").arg(orden(campo)),
                                   {DiaEvento::hasta(fecha)});
            agregarFilas(*items, *rs, columna1, columna2);
        } else if (kind == QStringLiteral("DesteteCamada")) {
            // Any dam with a litter not weaned yet, present or not, whatever the date.
            rs = dao.OpenRecordset(QStringLiteral("SELECT a.* FROM Animales a WHERE a.IDAnimal IN (SELECT c.IDAnimal FROM Camada c "
                                                  "LEFT JOIN DesteteCamada d ON d.IDCamada = c.IDCamada "
                                                  "WHERE d.IDDestete IS NULL) ORDER BY a.%1")
                                       .arg(orden(campo)));
            agregarFilas(*items, *rs, columna1, columna2);
        } else if (kind == QStringLiteral("Ordeno")) {
            // Present females that farrowed (a parity above 0) by the date.
            rs = dao.OpenRecordset(QStringLiteral("SELECT a.* FROM Animales a WHERE a.Sexo <> 0 AND a.Fechadesalida IS NULL "
                                                  "AND EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal "
                                                  "AND p.IDParto > 0 AND p.Fecha < ?) ORDER BY a.%1")
                                       .arg(orden(campo)),
                                   {DiaEvento::hasta(fecha)});
            agregarFilas(*items, *rs, columna1, columna2);
        } else {
            rs = dao.OpenRecordset(QStringLiteral("SELECT * FROM Animales WHERE Sexo <> 0 AND Fechadesalida IS NULL ORDER BY %1")
                                       .arg(orden(campo)));
            agregarFilas(*items, *rs, columna1, columna2);
        }
    });
}

void frmDatos::CargarComboIDhembraConNoPresentes(int indice, int columna1, int columna2, const QString& campo, const QDate&)
{
    Trampa t(QStringLiteral("CargarComboIDhembraConNoPresentes"), Objeto);
    grid::ValueItems* items = nullptr;
    if (!t.paso(1, [&] { items = &listaDe(*grdDatos, indice); }))
        return;
    t.paso(2, [&] {
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT * FROM Animales WHERE Sexo <> 0 ORDER BY %1").arg(orden(campo)));
        agregarFilas(*items, *rs, columna1, columna2);
    });
}

void frmDatos::CargarComboIDtoro(int indice, int columna1, int columna2, const QString& campo, const QDate& fecha)
{
    Trampa t(QStringLiteral("CargarComboIDtoro"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            rs = ConexionesAbiertas::dao().OpenRecordset(
                // The first condition repeats what the second asks in the columns of the index of
                // sex and presence, so that the farm's past males are passed over in the index.
                QStringLiteral("SELECT * FROM Animales WHERE Sexo = 0 AND (Presente <> 0 OR EsPajilla <> 0) "
                               "AND ((Rep <> 0 AND Presente <> 0 AND Nacimiento < ?) OR EsPajilla <> 0) ORDER BY %1")
                    .arg(orden(campo)),
                {DiaEvento::hasta(fecha)});
        }))
        return;
    t.paso(2, [&] {
        grid::ValueItems& items = listaDe(*grdDatos, indice);
        // A heat need not be served: the heats tab offers that first.
        if (clave() == QStringLiteral("Calores"))
            items.Add(Variant(0), QStringLiteral("(Calor no servido)"));
        agregarFilas(items, *rs, columna1, columna2);
    });
}

void frmDatos::CargarComboGeneral(const QString& tabla, int indice, int columna1, int columna2, const QString& campo,
                                  const QDate& fecha)
{
    Trampa t(QStringLiteral("CargarComboGeneral"), Objeto);
    grid::ValueItems* items = nullptr;
    if (!t.paso(1, [&] { items = &listaDe(*grdDatos, indice); }))
        return;
    auto& dao = ConexionesAbiertas::dao();
    t.paso(2, [&] {
        std::shared_ptr<db::Recordset> rs;
        if (tabla == QStringLiteral("ListaHallazgos")) {
            const int parte = indice == 4 || indice == 5 ? 0 : indice - 5;
            rs = dao.OpenRecordset(QStringLiteral("SELECT * FROM ListaHallazgos WHERE Parte = ? ORDER BY %1").arg(orden(campo)),
                                   {parte});
        } else if (tabla == QStringLiteral("Animales")) {
            rs = dao.OpenRecordset(QStringLiteral("SELECT * FROM Animales WHERE Fechadesalida IS NULL AND EsPajilla = 0 ORDER BY %1")
                                       .arg(orden(campo)));
        } else if (tabla == QStringLiteral("Persona")) {
            rs = dao.OpenRecordset(QStringLiteral("SELECT * FROM Persona WHERE TipoPersona = 'Técnico' ORDER BY Nombre"));
        } else if (tabla == QStringLiteral("MuerteCamada")) {
            // Not the table of that name: the dams with a litter born before the date that has
            // no litter weaning yet.
            rs = dao.OpenRecordset(QStringLiteral("SELECT a.* FROM Animales a WHERE a.IDAnimal IN (SELECT c.IDAnimal FROM Camada c "
                                                  "LEFT JOIN DesteteCamada d ON d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal "
                                                  "WHERE c.FechaCamada < ? AND d.IDDestete IS NULL) "
                                                  "ORDER BY a.Nombre"),
                                   {DiaEvento::desde(fecha)});
        } else {
            rs = dao.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(db::citarIdentificador(tabla), orden(campo)));
        }
        // On the weanings tab only the animals not yet weaned are offered.
        const int destete = clave() == QStringLiteral("Destetes") ? rs->indiceCampo(QStringLiteral("FechaDestete")) : -1;
        agregarFilas(*items, *rs, columna1, columna2,
                     [destete](db::Recordset& r) { return destete < 0 || r.valor(destete).sinValor(); });
    });
}

int32_t frmDatos::AdicionaDatosCombo(const QString& tabla, int indice, int columna1, int columna2)
{
    int32_t valor = 0;
    Trampa t(QStringLiteral("AdicionaDatosCombo"), Objeto);
    t.paso(0, [&] {
        // The row the caller has just added: the last one the table numbered.
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid DESC LIMIT 1").arg(db::citarIdentificador(tabla)));
        if (rs->Eof())
            throw ErrorEjecucion(NumError::RegistroActualNoExiste, QStringLiteral("No hay un registro activo."));
        grid::ValueItems& items = grdDatos->Columns(indice).ValueItems();
        items.Add(rs->valor(columna1), rs->valor(columna2).toString());
        valor = rs->valor(columna1).toInt32();
    });
    return valor;
}
