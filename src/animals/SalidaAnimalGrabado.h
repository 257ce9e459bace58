// The exit fields of the animal saved last in the animal window (its exit date as typed, the
// animal and its exit motive). Filled when the window hands over an exit to record; an open
// exits grid puts them into its new rows until it is opened again from the main window.
#pragma once

#include <QString>
#include <cstdint>

struct SalidaAnimalGrabado {
    QString fecha;
    int32_t idAnimal = 0;
    int32_t idMotivoSalida = 0;
};
extern SalidaAnimalGrabado gSalidaAnimalGrabado;
