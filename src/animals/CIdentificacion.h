// The identifications of an animal: one row of `Identificacion` per animal (its name as an
// identification, ear tag, national and health numbers, DNA certificate, other).
#pragma once

#include <QString>
#include <cstdint>

class CIdentificacion {
public:
    int32_t IDIdentificacion = 0;
    int32_t IDAnimal = 0;
    QString Nombre;
    QString Orejera;
    QString IdentificacionNacional;
    QString IdentificacionSanitaria;
    QString CertificadoADN;
    QString Otra;
    QString Error;

    // Loads the animal's row; an empty record with that number when it has none.
    void Init(int32_t idAnimal);
    // Inserts the animal's row when it has none, then writes the identifications. False (with
    // the message in `Error`) for animal 0 or on a failure.
    bool Guardar();
};
