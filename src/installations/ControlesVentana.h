// Controls made with their names, as the installation windows lay them out.
#pragma once

#include "common/ControlesNombrados.h"

namespace ControlesVentana {

using ControlesNombrados::caja;
using ControlesNombrados::etiqueta;

} // namespace ControlesVentana
