// Running a listing by its number: the period dialog (or the listing's own filter), the work
// table from the listing's stored view, the criteria (the wizard when the period dialog asked for
// it, else the saved criteria), the totals, the listing's page written by its writer, and the
// listing window. Other windows enter at the work-table step or the dispatch with fixed numbers.
#pragma once

#include <QPointer>

class frmListado;

namespace basListados {

// The window of the current listing; a new one for every listing.
extern QPointer<frmListado> gFormListado;

// Runs a listing from its period dialog to its shown window. A listing that the program cannot
// write yet is not run: the user is told so.
void PasosListados(int numero);
// Builds the work table of a listing.
void GenerarTabla(int numero);
// Writes the listing's page and leaves its window, captioned and loaded, in `gFormListado`
// without showing it.
void GenerarListado(int numero);

// The dispatch, then the listing window shown (the road of the windows that write a work table
// themselves and show it as a listing); none when the number wrote no page.
frmListado* MostrarListado(int numero);

// Whether the program can write the listing of that number: its writer (and the dialogs and
// builders it needs) are in the program.
bool ListadoDisponible(int numero);

} // namespace basListados
