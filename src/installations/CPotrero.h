// The installation record (farm, shed, pen, cage). For now it answers which installation is
// the farm itself, where animals without another stay are kept.
#pragma once

namespace CPotrero {

// The `IDPotrero` of the first installation of type 1 (the farm); -1 when there is none.
int ObtenerIDPotreroPrincipal();

} // namespace CPotrero
