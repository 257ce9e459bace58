#include "animals/BorradoSincronizado.h"

#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"
#include "sync/CatalogoTablas.h"

namespace BorradoSincronizado {

bool Par(Trampa& t, IDataBase& bd, int numeroTabla, const QString& columnaGuid, const QString& condicion,
         const db::Parametros& parametros)
{
    const QString nombre = basSincronizador::ObtenerNombreTabla(numeroTabla);
    const QString tabla = db::citarIdentificador(nombre);
    bool hecho = false;
    if (!t.paso([&] {
            db::Parametros valores{nombre, Fecha::ahora()};
            valores.insert(valores.end(), parametros.begin(), parametros.end());
            hecho = basDatos::EjecutarEnAccion(bd,
                                               "INSERT INTO RegistroEliminado (NombreTabla, FechaModificacion, GuidRegistro) SELECT ?, ?, "
                                                   + db::citarIdentificador(columnaGuid) + " FROM " + tabla + " WHERE " + condicion,
                                               valores);
        })
        || !hecho)
        return false;
    hecho = false;
    return t.paso([&] { hecho = basDatos::EjecutarEnAccion(bd, "DELETE FROM " + tabla + " WHERE " + condicion, parametros); }) && hecho;
}

} // namespace BorradoSincronizado
