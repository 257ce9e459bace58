// Recording one health treatment for many animals at once: a preventive application of a
// treatment, or a curative treatment of a diagnosis, each with the supply exit it consumes, and
// showing the rows of that day read-only in the data-entry grid.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

struct TratamientoMultiple {
    bool curativa = false;
    // The preventive treatment, or the diagnosis of a curative one (0: none chosen).
    int32_t idLista = 0;
    // The treatment applied in a curative one.
    int32_t idTratamiento = 0;
    QDate fecha;
    double cantidad = 0;
    int32_t cuenta = 0;
    // Remarks of a curative treatment.
    QString detalle;
    // The user of the internal login, who goes with the supply exits.
    QString usuario;
};

namespace SaludMultiple {

// One row per animal, and its supply exit (reason 3 preventive, 2 curative). An animal that
// already has the same treatment on the day is passed over, so running it again writes nothing
// twice. A supply exit refused (short stock, closed month) leaves the animal's treatment written;
// its reason is added to `avisos`, one per animal. All or nothing: false when the action was
// undone.
bool Registrar(const std::vector<int32_t>& animales, const TratamientoMultiple& tratamiento, QStringList& avisos);

// The rows of that treatment on the day for those animals, by animal name, with the account's
// description (and for a curative one the treatment's and the remarks).
std::shared_ptr<db::Recordset> FilasDelDia(const std::vector<int32_t>& animales, const TratamientoMultiple& tratamiento);

// The grid's columns for those rows, ids shown by name, and the grid made read-only.
void DisponerGrilla(grid::DataGrid& grilla, bool curativa);

} // namespace SaludMultiple
