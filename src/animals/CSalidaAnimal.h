// The exit of an animal from the farm: its single row of `SalidaAnimales` (day, motive, diagnosis,
// death certificate and remarks). Recording it also closes the animal's open stay on that day
// and marks the animal out of the farm, all in one user action.
#pragma once

#include <QString>
#include <cstdint>

class CSalidaAnimal {
public:
    // Motive of a death in `ListaMotivosSalida`.
    static constexpr int32_t MotivoMuerte = 2;

    int32_t IDAnimal = 0;
    // The exit day as a date text; empty when nothing was loaded.
    QString Fecha;
    int32_t IDMotivoSalida = 0;
    int32_t IDDiagnostico = 0;
    QString ActaDefuncion;
    QString Observaciones;

    // Loads the animal's exit row; an animal that has not left leaves the object as it was.
    void Init(int32_t idAnimal);
    // Writes the exit row (inserted when the animal has none, then every column of it from the
    // object), closes the open stay and marks the animal out with the day and the motive. False
    // when a write was refused or the handler answered leave; nothing is then kept.
    bool GuardarSalidaPastoreo();
};
