#include "events/RegistroEvento.h"

#include "data/AccionUsuario.h"
#include "data/Trampa.h"

namespace RegistroEvento {

bool escribir(const QString& procedimiento, const QString& objeto, const std::function<bool()>& escribir)
{
    AccionUsuario accion;
    Trampa t(procedimiento, objeto);
    bool aceptado = true;
    const bool hecho = t.paso(1, [&] { aceptado = escribir(); });
    return hecho && aceptado && accion.confirmar(t, 2);
}

} // namespace RegistroEvento
