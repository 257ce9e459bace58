// The page writers of the member catalogue, the technicians' inventory, the EPD and accuracy
// listing, the milk market, the abortions and the weanings of a period. Each takes the listing's
// window title (not written into the page) and writes `Informe.htm` from the work table.
#pragma once

#include <QString>

namespace rebano {

void ListSocios(const QString& titulo);
void ListVisitasTec(const QString& titulo);
void ListEPDACC(const QString& titulo);
void ListMercadoLeche(const QString& titulo);
void ListAbortos(const QString& titulo);
void ListDestetes(const QString& titulo);

} // namespace rebano
