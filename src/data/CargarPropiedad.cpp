#include "data/CargarPropiedad.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <functional>

namespace basFunciones {

namespace {

enum class Clase { Booleano, Numerico, Texto, Otro };

Clase claseDAO(int codigo)
{
    switch (codigo) {
    case 1: return Clase::Booleano;
    case 2: case 3: case 4: case 5: case 6: case 7: case 16: case 19: case 20: case 21: return Clase::Numerico;
    case 8: case 10: case 12: case 15: case 17: case 18: case 22: case 23: return Clase::Texto;
    default: return Clase::Otro;
    }
}

Clase claseADO(int codigo)
{
    switch (codigo) {
    case 11: return Clase::Booleano;
    case 2: case 3: case 4: case 5: case 6: case 14: case 16: case 20: case 131: case 139: return Clase::Numerico;
    case 7: case 72: case 128: case 129: case 130: case 200: case 201: case 202: case 203: case 204: case 205:
        return Clase::Texto;
    default: return Clase::Otro;
    }
}

[[noreturn]] void nuloInvalido()
{
    throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
}

// Reads the field and writes the converted value under the central handler.
template <typename T>
void cargar(T& destino, const db::Campo& campo, db::Lado lado, const std::function<T(const Variant&)>& convertir)
{
    Trampa t(QStringLiteral("CargarPropiedad"), QStringLiteral("basFunciones"));
    t.paso(1, [&] {
        bool hay = false;
        const Variant v = ValorCargable(campo, lado, hay);
        if (hay)
            destino = convertir(v);
    });
}

} // namespace

Variant ValorCargable(const db::Campo& campo, db::Lado lado, bool& hay)
{
    const Clase clase = lado == db::Lado::DAO ? claseDAO(campo.Type()) : claseADO(campo.Type());
    hay = clase != Clase::Otro;
    const Variant v = campo.Value();
    switch (clase) {
    case Clase::Booleano: return v;
    case Clase::Numerico: return v.esNull() ? Variant(-1) : v;
    case Clase::Texto: return v.esNull() ? Variant(QString()) : v;
    case Clase::Otro: break;
    }
    return Variant();
}

void CargarPropiedad(int32_t& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<int32_t>(destino, campo, lado, [](const Variant& v) { return v.toInt32(); });
}

void CargarPropiedad(int64_t& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<int64_t>(destino, campo, lado, [](const Variant& v) { return v.toLong(); });
}

void CargarPropiedad(double& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<double>(destino, campo, lado, [](const Variant& v) { return v.toDouble(); });
}

void CargarPropiedad(bool& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<bool>(destino, campo, lado, [](const Variant& v) { return v.toBool(); });
}

void CargarPropiedad(QString& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<QString>(destino, campo, lado, [](const Variant& v) {
        if (v.esNull())
            nuloInvalido();
        return v.toString();
    });
}

void CargarPropiedad(QDateTime& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<QDateTime>(destino, campo, lado, [](const Variant& v) { return v.toDate(); });
}

void CargarPropiedad(Variant& destino, const db::Campo& campo, db::Lado lado)
{
    cargar<Variant>(destino, campo, lado, [](const Variant& v) { return v; });
}

template <typename T>
void CargarPropiedad(T& destino, IDataBase& bd, const QString& columna)
{
    const auto campo = bd.Fields(columna);
    if (campo)
        CargarPropiedad(destino, *campo, bd.ObtenerTipoConexion() == 0 ? db::Lado::ADO : db::Lado::DAO);
}

template void CargarPropiedad<int32_t>(int32_t&, IDataBase&, const QString&);
template void CargarPropiedad<int64_t>(int64_t&, IDataBase&, const QString&);
template void CargarPropiedad<double>(double&, IDataBase&, const QString&);
template void CargarPropiedad<bool>(bool&, IDataBase&, const QString&);
template void CargarPropiedad<QString>(QString&, IDataBase&, const QString&);
template void CargarPropiedad<QDateTime>(QDateTime&, IDataBase&, const QString&);
template void CargarPropiedad<Variant>(Variant&, IDataBase&, const QString&);

} // namespace basFunciones
