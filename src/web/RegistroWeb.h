// Makes the selection behaviours of the dashboard known to the factories of the data layer.
// Called once at start-up (and by tests) before any factory is asked.
#pragma once

namespace web {

void registrarFabricas();

} // namespace web
