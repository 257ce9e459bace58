// Charts drawn from the farm file into a chart window given by the caller: for now the health
// events of one animal (its dated curative and preventive treatments against its age).
#pragma once

#include <QDate>
#include <cstdint>

class VentanaGrafica;

namespace CGrafica {

// Into the window's chart: the series "Curativa" (red, by diagnosis) and "Preventiva" (blue, by
// product), one point per dated treatment at the animal's age in years, on a rotated diagram;
// the legend shown. Neither captions nor shows the window.
void GraficaEventoSalud(VentanaGrafica& ventana, const QDate& nacimiento, int32_t idAnimal);

} // namespace CGrafica
