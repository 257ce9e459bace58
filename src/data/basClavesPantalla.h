// The gates of the economy and accounting screens and the memory of an accepted password.
// An accepted password opens its screens again without asking only while the same farm file
// stays open: each farm file has its own passwords, so closing the farm file (or opening
// another) forgets both acceptances.
#pragma once

class QWidget;

namespace basClavesPantalla {

// Accounting commands and screens: asks for the accounting password, or to define it when it
// is not defined yet. True when the screen may open.
bool PedirClaveContabilidad(QWidget* padre = nullptr);
// Economy listings: the same with the economy password.
bool PedirClaveEconomia(QWidget* padre = nullptr);
// Economic report: asks for the economy password when its row exists, else defines it. Shares
// the economy acceptance with the listings.
bool PedirClaveInformeEconomico(QWidget* padre = nullptr);

bool ContabilidadAceptada();
bool EconomiaAceptada();

// Forgets both acceptances; called when the farm file is closed.
void OlvidarClaves();

} // namespace basClavesPantalla
