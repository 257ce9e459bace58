// The weaning of one animal, as a rule a piglet: one row of `Destetes` per weaned animal. The
// animal's own weaning date follows the row. Saving it also records the weaning of the open
// litter of the animal's dam (the first of its piglets weaned closes the litter); deleting it
// clears the animal's weaning date and leaves the litter closed.
#pragma once

#include <QString>
#include <cstdint>

class CDesteteIndividual {
public:
    int32_t IDDestete = 0;
    int32_t IDAnimal = 0;
    // Date text.
    QString Fecha;
    QString Modificado;
    QString Creado;
    QString GuidDestete;
    // The messages of the last validation, each followed by CR LF; empty when valid.
    QString Error;

    // Sets the animal and loads its weaning; with none the other properties keep their values.
    void Init(int32_t idAnimal);
    bool ValidarDestete();
    // The animal's row (inserted when it has none, otherwise every row of it changed), its
    // weaning date and its dam's litter weaning, as one user action. False when a write was
    // refused or the handler answered leave; nothing is then kept. Nothing is validated here.
    bool Guardar();
    // Validates, then saves; false when either fails (nothing is then written).
    bool GuardarValidando();
    // The deletion record, the animal's rows and its weaning date, as one user action.
    bool Eliminar();
};
