// The breed composition of offspring, derived from the compositions of its sire and dam and
// stored for a new litter (`RazaCamada`) or animal (`RazaAnimales`). Up to four breeds, each a
// fraction; a breed's share is the mean of its shares in the parents, renormalised when a breed
// had to be dropped; a parent without a composition passes the other's whole.
#pragma once

#include "platform/db/Conexion.h"

#include <array>
#include <functional>
#include <memory>

class Trampa;
namespace db {
class Recordset;
}

// The statement that last stored a composition, with its values. The animal save runs it
// again when it is not empty and then clears it.
struct SentenciaPendiente {
    QString sql;
    db::Parametros valores;
    bool vacia() const { return sql.isEmpty(); }
    void limpiar()
    {
        sql.clear();
        valores.clear();
    }
};
extern SentenciaPendiente gSQLRazaPendiente;

namespace basDatos {

// One breed slot of a derived composition: the breed (0 = empty slot), its share as numerator
// over denominator, and the label the description prints.
struct CasillaRaza {
    int64_t idRaza = 0;
    double num = 0;
    double den = 0;
    QString etiqueta;
};
using CasillasRaza = std::array<CasillaRaza, 4>;

// Opens the `cns_Razas` row of an animal; a result set without rows (or none) when it has none.
using LeerComposicion = std::function<std::shared_ptr<db::Recordset>(int idAnimal)>;

// The offspring's slots from its sire's and dam's rows, read through `leer`: the sire's
// breeds first, the dam's added to the same breed or to the first empty slot, both parents
// over the product of their denominators, at most four breeds, the kept shares renormalised to
// add up to 1 and never reduced. A parent without a row (or with a row of zeros) passes the
// other's composition whole. Each read and each of the dam's breeds is a step of `t` under
// the step number `paso`; false when the handler answered leave.
bool DerivarComposicion(Trampa& t, int paso, const LeerComposicion& leer, int idPadre, int idMadre,
                        CasillasRaza& casillas);
// The twelve stored values of the slots in column order; a slot without a breed as 0, 0, 0.
db::Parametros ValoresComposicion(const CasillasRaza& casillas);
// "percentage% label " for each slot with a breed and a denominator, the percentage with up to
// 15 significant digits ("37.5% A 25% B 37.5% C ").
QString DescripcionComposicion(const CasillasRaza& casillas);

// Derive and store the composition of a litter or an animal. The result is the description
// ("37.5% A 25% B 37.5% C ": percentage, "% ", short name, blank per breed), possibly empty
// text; Empty when nothing was done because a parent id is -1, or when the handler answered
// leave.
Variant DefineRazaCamada(int idCamada, int idPadre, int idMadre);
Variant DefineRazaAnimal(int idAnimal, int idPadre, int idMadre);

} // namespace basDatos
