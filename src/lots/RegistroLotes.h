// Makes the grid controllers and group strategies of this folder known to the factories of the
// data layer. Called once at start-up (and by tests) before any factory is asked.
#pragma once

namespace lotes {

void registrarFabricas();

} // namespace lotes
