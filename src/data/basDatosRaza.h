// The breed composition of offspring, derived from the compositions of its sire and dam and
// stored for a new litter (`RazaCamada`) or animal (`RazaAnimales`). Up to four breeds, each a
// fraction; a breed's share is the mean of its shares in the parents, renormalised when a breed
// had to be dropped; a parent without a composition passes the other's whole.
#pragma once

#include "platform/db/Conexion.h"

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

// Derive and store the composition of a litter or an animal. The result is the description
// ("37.5% A 25% B 37.5% C ": percentage, "% ", short name, blank per breed), possibly empty
// text; Empty when nothing was done because a parent id is -1, or when the handler answered
// leave.
Variant DefineRazaCamada(int idCamada, int idPadre, int idMadre);
Variant DefineRazaAnimal(int idAnimal, int idPadre, int idMadre);

} // namespace basDatos
