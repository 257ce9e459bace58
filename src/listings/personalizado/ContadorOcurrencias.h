// How many times each animal has been counted by the service-count columns ("NumServ",
// "Numero de Servicios") since the program started: each call counts one more and gives the
// count, so that the rows of one animal are numbered in the order the pass meets them.
#pragma once

#include <cstdint>

namespace ContadorOcurrencias {

int32_t contar(int32_t valor);

} // namespace ContadorOcurrencias
