// The saves of a litter event that write several records, each as one user action (everything
// or nothing): a farrowing with its litter and the piglets named for it, a cross-fostering with
// the piglets ticked for it, a litter weaning with the piglets ticked for it. The entry windows
// and imports call these when their row is saved.
#pragma once

namespace grid {
class XArrayDB;
}
class CAtete;
class CCamada;
class CDesteteCamada;
class CParto;

namespace RegistroCamada {

// Validates the farrowing (its messages go to `parto.Error`), then stores it, its litter (the
// litter takes the farrowing's female, parity and date) and, when given, the piglets of the
// farrowing detail with the litter's sire. False when refused or not stored.
bool GuardarParto(CParto& parto, CCamada& camada, const grid::XArrayDB* crias);
// The cross-fostering and the ticked piglets it moved.
bool GuardarAtete(CAtete& atete, const grid::XArrayDB* crias);
// Validates the litter weaning (messages in `destete.Error`), then stores it and weans the
// ticked piglets on its day.
bool GuardarDesteteCamada(CDesteteCamada& destete, const grid::XArrayDB* crias);

} // namespace RegistroCamada
