// Where the listing writers of the listing subsystems make themselves known to the listing run,
// which calls them by the names the catalogue gives: page writers, which take the listing's
// title and write `Informe.htm`; and procedures without argument (the work-table builders of
// the special listings, their page writers, the chart monitors and the dialogs of other parts
// that a listing shows). Each folder registers its own at start-up; a name that nobody
// registered is a listing that the program cannot write yet.
#pragma once

#include <QString>
#include <functional>

namespace EscritoresListado {

using Escritor = std::function<void(const QString& titulo)>;
using Procedimiento = std::function<void()>;
// A listing's own filter dialog: it stores its own period and gives the chosen installations
// (ids between single quotes joined by ", "; "" when none), or sets `gCancelado`.
using Filtro = std::function<QString()>;

// A later registration under the same name replaces the earlier one; an empty one removes it.
void registrar(const QString& nombre, Escritor escritor);
void registrarProcedimiento(const QString& nombre, Procedimiento procedimiento);
void registrarFiltro(const QString& nombre, Filtro filtro);

bool existe(const QString& nombre);
bool existeProcedimiento(const QString& nombre);
// The filter of that name; empty when none is registered.
Filtro filtro(const QString& nombre);

// Calls the writer or the procedure of that name; raises 438 (the object does not support
// the method) when none is registered.
void llamar(const QString& nombre, const QString& titulo);
void llamarProcedimiento(const QString& nombre);

// The message that a listing the program cannot write yet shows.
QString mensajeNoDisponible(int numero);

} // namespace EscritoresListado
