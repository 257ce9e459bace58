// The writers of the listings of the herd's females and boars: each writes `Informe.htm` from
// the work table that the listing run has built from the listing's stored view, on the shared
// listing frame. The title that the listing run passes is not used: each page has its own
// heading.
#pragma once

#include <QString>

namespace reproduccion {

// Adult sows (listing 3).
void ListVigenteVacas(const QString& titulo);
// Sows in milk (listing 67).
void ListVigenteCerdasLactancia(const QString& titulo);
// Cross-fosterings of the period (listing 68).
void ListAtetesPeriodo(const QString& titulo);
// Gilts (listing 4).
void ListVigenteNovillas(const QString& titulo);
// Boars (listing 5).
void ListVigenteMachos(const QString& titulo);
// Services of the period (listing 11).
void ListServicios(const QString& titulo);
// Open gilts (listing 8).
void ListNovillasVacias(const QString& titulo);
// Open sows (listing 9).
void ListVacasVacias(const QString& titulo);
// Pregnant females (listing 13).
void HembrasPreniadas(const QString& titulo);

} // namespace reproduccion
