// Makes the installations-window behaviours known to the factories of the data layer. Called
// once at start-up (and by tests) before any factory is asked.
#pragma once

namespace instalaciones {

void registrarFabricas();

} // namespace instalaciones
