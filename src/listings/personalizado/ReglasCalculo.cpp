#include "listings/personalizado/ReglasCalculo.h"

#include "listings/personalizado/RegistroReglas.h"

#include <QHash>

namespace ReglasCalculo {

namespace {

QHash<QString, ReglaColumna> crearRegistro()
{
    Registro r;
    registrarReproduccion(r);
    registrarServicios(r);
    registrarProduccion(r);
    registrarPesos(r);
    registrarVarias(r);
    return r;
}

} // namespace

const ReglaColumna* regla(const QString& columna)
{
    static const QHash<QString, ReglaColumna> registro = crearRegistro();
    const auto it = registro.constFind(columna);
    return it == registro.constEnd() ? nullptr : &it.value();
}

} // namespace ReglasCalculo
