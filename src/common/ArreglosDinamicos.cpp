#include "common/ArreglosDinamicos.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <QStringList>

namespace basFunciones {

namespace {

constexpr const char* Modulo = "basFunciones";

// Grows the array by one element (0) and stores the converted value there under the handler.
template <class T, class F>
void agregar(std::vector<T>& arreglo, const Variant& valor, const char* procedimiento, F convertir)
{
    arreglo.push_back(T());
    if (valor.esNull())
        return;
    const size_t i = arreglo.size() - 1;
    Trampa t(procedimiento, Modulo);
    t.paso(1, [&] { arreglo[i] = convertir(valor); });
}

} // namespace

void fncPushInArray(std::vector<double>& arreglo, const Variant& valor)
{
    agregar(arreglo, valor, "fncPushInArray", [](const Variant& v) { return v.toDouble(); });
}

void fncPushInArrayLong(std::vector<int32_t>& arreglo, const Variant& valor)
{
    agregar(arreglo, valor, "fncPushInArrayLong", [](const Variant& v) { return v.toInt32(); });
}

void fncPushInStringArray(std::vector<QString>& arreglo, const QString& texto)
{
    for (const QString& e : arreglo)
        if (e == texto)
            return;
    arreglo.push_back(texto);
}

QString UnirArregloLong(const std::vector<int32_t>& arreglo)
{
    if (arreglo.empty())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    QStringList textos;
    textos.reserve(static_cast<qsizetype>(arreglo.size()));
    for (int32_t v : arreglo)
        textos << QString::number(v);
    return textos.join(", ");
}

} // namespace basFunciones
