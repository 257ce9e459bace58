// The program's context-menu host serving the installations window: the shared host pops the
// installation tree's and the animal list's menus, and the fattening-mode behaviour gets a host of
// its own whose reporting items report to it. Registered once at start-up, with the opener of
// the installation record window that the installation items start.
#pragma once

namespace MenusPotreros {

void registrar();

} // namespace MenusPotreros
