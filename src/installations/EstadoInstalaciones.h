// The program-wide state that the installations window, its behaviours and the installation
// record card share.
#pragma once

#include <cstdint>
#include <memory>

class IPotreroBehaviour;

// The installation the record card works on; 0 for a new one.
extern int32_t gIDPotreroActual;
// The value of the grid cell being edited was picked from its drop-down list (shared by every
// grid window; kept with the grid lists' state).
extern bool gComboSeleccionado;
// The record shown in an edit window has unsaved changes (shared by every record window).
extern bool gDatosModificados;
// The behaviour of the installations window for the farm mode, replaced at each load of the
// window; other windows open record cards by id through it.
extern std::shared_ptr<IPotreroBehaviour> gPotreroBehaviour;
