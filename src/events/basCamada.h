// What a litter event records for each piglet that the user picked in the piglet windows of the
// client mode: the piglets born of a farrowing created as animals of the farm, and the weaning,
// death or cross-fostering of the ticked piglets of a litter. The grid row of the event itself is
// written by its caller. An array without rows writes nothing.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace basCamada {

// One row per piglet, its cells in the column order of the window that filled it.
using ArregloCrias = std::vector<std::vector<Variant>>;

// Columns of the farrowing detail: 0 name, 1 sex or condition (0 male, -1 female, 3 mummified,
// 4 stillborn, 5 not present), 2 weight.
// Columns of the litter picker: weaning and cross-fostering 0 name, 1 sex, 2 weight, 3 ticked
// (-1), 4 the piglet's id; deaths 0 name, 1 sex, 2 death certificate, 3 remarks, 4 ticked, 5 id.

// The named piglets born alive (males and females only: the other conditions stay counts of the
// litter), each an animal of the dam and sire born on the date, linked to the litter and parity,
// with a birth weighing when weighed.
void CrearCriasCamadaArray(int32_t idMadre, int32_t idPadre, const QDate& fecha, int32_t idCamada, int32_t parto,
                           const ArregloCrias& crias);
// The ticked piglets weaned on the date, with a weighing when weighed.
void CrearDesteteCamadaArray(const QString& fecha, int32_t idCamada, const ArregloCrias& crias);
// The ticked piglets leave the farm as dead (motive 2) with the diagnosis, certificate and remarks.
void CrearMuerteCamadaArray(const QString& fecha, int32_t idDiagnostico, const ArregloCrias& crias);
// The ticked piglets moved by the cross-fostering, with a weighing when weighed.
void CrearCriasAtetarArray(int32_t idAtete, const QString& fecha, const ArregloCrias& crias);

} // namespace basCamada
