// "Enviar a grupo" of a listing window: the user chooses groups and every listed animal joins
// each of them with today's date (leaving out those already in a group).
#pragma once

class frmListado;

namespace EnvioAGrupo {

// Makes the window's "Enviar a grupo" button do it.
void conectar(frmListado* ventana);
// The choice of groups, then the sending and its message; nothing when the choice is cancelled.
void cmdEnviarAGrupo_Click();

} // namespace EnvioAGrupo
