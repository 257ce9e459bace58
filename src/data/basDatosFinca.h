// Small questions about the open farm file and the loaders of its pick lists: the latest
// farrowing of an animal, the animals present today, the multi-farm portal address kept in
// the template farm file, a combo from a table by column positions, and the animal list.
#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace controls {
class IListaItems;
}
namespace db {
class ConexionADO;
class Recordset;
}

// Address of the multi-farm portal page that the comparison pages post to.
extern QString gUrlPortalMultifinca;
// Connection to the template farm file, shared with the multi-farm address editor; none or
// closed until someone opens it.
extern std::shared_ptr<db::ConexionADO> gConexionPlantilla;

namespace basDatos {

// The date of the animal's latest farrowing on or before the day of `fecha` (any time of that
// day counts); the zero date (1899-12-30) when there is none.
QDateTime FechaUltimoParto(int idAnimal, const QDateTime& fecha);

// The number of animals present today, as text: not semen-straw records, entered on or before
// today, and never left or re-entered after their latest exit (an entry and an exit on the same
// day leave the animal absent).
QString TotalAnimales();

// Sets `gUrlPortalMultifinca` from the template's parameter "URLMultifinca", or, when the
// template has no such row, from the installation's portal address (section [Servicios],
// "PortalMultifinca") followed by "/multifinca/carga". Opens `gConexionPlantilla` when it is not
// open and then closes it again; an open one is used and left open.
void CargarURLMultifinca();

// Appends one entry per row of a table: the text from the column at `posTexto`, the item data
// from the column at `posId`. The table name, the order clause and the extra condition are
// fixed texts of the calling code (never typed input); an empty condition keeps every row.
void CargarComboPorColumnas(const QString& tabla, int posId, int posTexto, const QString& orden, const QString& condicion,
                            controls::IListaItems& combo);

// The animals by name, for `AgregarAnimalesPorNombre`: IDAnimal, Nombre, Presente.
std::shared_ptr<db::Recordset> AbrirAnimalesPorNombre();
// Appends one entry per animal of that result: its name, an absent animal as "[Nombre  NP]";
// item data the animal's id. Closes the result.
void AgregarAnimalesPorNombre(controls::IListaItems& combo, db::Recordset& rs);

// Fills a combo with the animals: by name when `gTipoIdentificacion` is 2 (absent animals as
// "[Nombre  NP]"), else by number; item data the animal's id. With `agregarNuevo` a first
// entry "(Nuevo)" with item data 0.
void LeeIdentificaciones(controls::IListaItems& combo, bool agregarNuevo);

} // namespace basDatos
