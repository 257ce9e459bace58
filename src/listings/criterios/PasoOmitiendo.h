// A step of a procedure that passes over some failures by their numbers (going on with the next
// step, as if the step had ended) and hands every other one to the central handler.
#pragma once

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace criterios {

inline bool pasoOmitiendo(Trampa& t, int numero, std::initializer_list<int> omitidos, const std::function<void()>& cuerpo)
{
    return t.paso(numero, [&] {
        try {
            cuerpo();
        } catch (const ErrorEjecucion& e) {
            if (std::find(omitidos.begin(), omitidos.end(), e.numero()) == omitidos.end())
                throw;
        }
    });
}

} // namespace criterios
