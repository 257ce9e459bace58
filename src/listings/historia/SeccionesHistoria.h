// The sections of the animal's history page, in the order the page writes them; each writes its
// heading, then its table or the no-data line. Steps go to the page's error handler; after a
// leave every further step is skipped, so the page ends where it stopped.
#pragma once

#include <cstdint>

class Trampa;

namespace historia {

void seccionResena(Trampa& t, int32_t idAnimal);
void seccionReproduccion(Trampa& t, int32_t idAnimal);
void seccionCamadas(Trampa& t, int32_t idAnimal);
void seccionPesoCondicion(Trampa& t, int32_t idAnimal);
void seccionSalud(Trampa& t, int32_t idAnimal);
void seccionUbicacion(Trampa& t, int32_t idAnimal);
void seccionTrazabilidad(Trampa& t, int32_t idAnimal);

} // namespace historia
