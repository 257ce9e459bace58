// The error number that a block raises, for tests that check which failure a call reports:
// 0 when the block raises nothing.
#pragma once

#include "platform/core/ErrorEjecucion.h"

#include <functional>

inline int numeroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    return 0;
}
