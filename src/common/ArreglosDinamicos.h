// The dynamic arrays that listings, charts and the regression code build one element at a
// time: append (doubles, whole numbers, texts without repeats, objects without repeating the
// very same object), insert, remove, search, erase and join. An array without elements is a
// valid input everywhere except `UnirArregloLong`. Object arrays hold pointers (raw or shared):
// identity, never equality of content, decides whether an object is in the array, and an
// element may be empty (null).
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace basFunciones {

// Appends the value as a double. A null value leaves the new element at 0; a value that is
// not a number goes to the central error handler, and the new element stays 0 unless a retry
// succeeds.
void fncPushInArray(std::vector<double>& arreglo, const Variant& valor);
// Appends the value as a 32-bit whole number (a half rounds to the even neighbour); null and
// failures as `fncPushInArray`.
void fncPushInArrayLong(std::vector<int32_t>& arreglo, const Variant& valor);
// Appends the text unless an element equals it exactly (letter case counts).
void fncPushInStringArray(std::vector<QString>& arreglo, const QString& texto);

// The elements in order as decimal texts joined by ", ". An array without elements raises 9.
QString UnirArregloLong(const std::vector<int32_t>& arreglo);

// Erases the array: it has no elements afterwards.
template <class T>
void BorrarArreglo(std::vector<T>& arreglo)
{
    arreglo.clear();
}

// Index of the first element that is that very object; -1 when none (an empty element, and
// an empty object, never match).
template <class P>
int IndiceEnArregloObjetos(const std::vector<P>& arreglo, const P& objeto)
{
    if (!objeto)
        return -1;
    for (size_t i = 0; i < arreglo.size(); ++i)
        if (arreglo[i] && arreglo[i] == objeto)
            return static_cast<int>(i);
    return -1;
}

// Appends the object unless that very object is already an element.
template <class P>
void fncPushInObjectArray(std::vector<P>& arreglo, const P& objeto)
{
    if (IndiceEnArregloObjetos(arreglo, objeto) >= 0)
        return;
    arreglo.push_back(objeto);
}

// Inserts the object at the position, moving the elements from there on one place up (no
// check for repeats). A position below 0 or more than one past the last element appends
// through `fncPushInObjectArray` instead; an array without elements gets the object as its
// only element.
template <class P>
void InsertarEnArregloObjetos(std::vector<P>& arreglo, int posicion, const P& objeto)
{
    if (posicion < 0 || posicion > static_cast<int>(arreglo.size())) {
        fncPushInObjectArray(arreglo, objeto);
        return;
    }
    arreglo.insert(arreglo.begin() + posicion, objeto);
}

// Removes that very object, moving the later elements one place down. An array of one
// element keeps its single slot, now empty. Nothing happens when the object is not there.
template <class P>
void QuitarDeArregloObjetos(std::vector<P>& arreglo, const P& objeto)
{
    const int i = IndiceEnArregloObjetos(arreglo, objeto);
    if (i < 0)
        return;
    if (arreglo.size() == 1) {
        arreglo[0] = P();
        return;
    }
    arreglo.erase(arreglo.begin() + i);
}

} // namespace basFunciones
