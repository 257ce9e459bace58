// Small value and array helpers: date check of a typed text, a number for showing with one or
// two decimals, Null and empty text as no value, and counting and searching arrays. An array
// "without storage" (never dimensioned) is an empty optional.
#pragma once

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Variant.h"

#include <optional>
#include <vector>

namespace basFunciones {

// True when the text reads as a date or a time in the user's regional settings; never fails.
bool EsFechaValida(const QString& texto);
// The number with one or two decimals ("###0.0#"); Null gives the text of 0.
QString FormatearDecimalVisual(const Variant& valor);
// No value at all (Empty) for Null and the empty text; the value itself otherwise.
Variant VacioSiNulo(const Variant& valor);

// Number of elements; 0 for an array without storage.
template <class T>
int ArrayLength(const std::optional<std::vector<T>>& arreglo)
{
    return arreglo ? static_cast<int>(arreglo->size()) : 0;
}

// True when an element equals the text exactly (letter case counts).
inline bool ExistInArray(const std::optional<std::vector<QString>>& arreglo, const QString& texto)
{
    if (!arreglo)
        return false;
    for (const QString& e : *arreglo)
        if (e == texto)
            return true;
    return false;
}

// Upper bound plus one; an array without storage raises 9.
template <class T>
int ContarElementos(const std::optional<std::vector<T>>& arreglo)
{
    if (!arreglo)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    return static_cast<int>(arreglo->size());
}

// True when one element is that very object (identity, not equal content).
template <class P>
bool ExistInArrayObject(const std::optional<std::vector<P>>& arreglo, const P& objeto)
{
    if (!arreglo)
        return false;
    for (const P& e : *arreglo)
        if (e == objeto)
            return true;
    return false;
}

} // namespace basFunciones
