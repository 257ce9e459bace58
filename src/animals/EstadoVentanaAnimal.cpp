#include "animals/EstadoVentanaAnimal.h"

bool gNumeroModificado = false;
bool gFechaPartoModificada = false;
int32_t gIDAnimalActual = 0;
bool gAbrirAnimalActual = false;
int32_t gFilasGrilla = 0;
QString gTextoRaza;
int32_t gIDAnimalHistoria = 0;
