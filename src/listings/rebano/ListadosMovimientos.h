// The page writers of the herd inventory and movement listings, each taking the listing's title
// and writing `Informe.htm` from the work table the listing run left.
#pragma once

#include <QString>
#include <cstdint>

namespace rebano {

// Inventory of the herd at the projection date (also of one installation), and of the lots.
void ListInventario(const QString& titulo);
void ListInventarioLote(const QString& titulo);
// Entries into and exits from the farm in the listing period, of animals and of lots.
void ListEntradas(const QString& titulo);
void ListSalidas(const QString& titulo);
void ListEntradasLote(const QString& titulo);
void ListSalidasLote(const QString& titulo);
// Moves between installations, seen from the installation entered and from the one left.
void ListTransEntrantes(const QString& titulo);
void ListTransSalientes(const QString& titulo);
void ListTransEntrantesLote(const QString& titulo);
void ListTransSalientesLote(const QString& titulo);
// The groups a lot has belonged to, and the weighings of lots in the listing period.
void ListGruposLote(const QString& titulo);
// The lot card's "Grupos": the lot's groups of all time shown as listing 107.
void ImprimirGruposLote(int32_t idLote);
void ListPesajesPeriodo(const QString& titulo);
// Every animal, present or gone, on a hand-built page.
void ListInventarioPyNP(const QString& titulo);

} // namespace rebano
