// Makes every variant class of the program known to the factories of the data layer: the
// menu configurations of this folder and the registrations of the folders below it (the
// context-menu host of the installations window among them). The
// program calls it once at start-up, before the main window asks any factory.
#pragma once

namespace shell {

void registrarFabricas();

} // namespace shell
