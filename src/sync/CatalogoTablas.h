// The catalogue of synchronised tables: every table the farm file exchanges with the
// synchronisation service has a fixed number, and the number gives the local table name that
// keys its state row and its deletion records. Numbers are never reused for another table.
#pragma once

#include <QString>

namespace basSincronizador {

// The local table name of a synchronisation number; empty text for a number the catalogue
// does not name (any number outside 0 to 128 included). Reads nothing and never fails.
QString ObtenerNombreTabla(int numero);

} // namespace basSincronizador
