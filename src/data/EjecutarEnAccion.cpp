#include "data/EjecutarEnAccion.h"

#include "data/IDataBase.h"
#include "platform/db/BaseDatosDAO.h"

namespace basDatos {

bool EjecutarEnAccion(IDataBase& base, const QString& sql, const db::Parametros& parametros)
{
    if (base.ObtenerTipoConexion() == 0)
        return base.Execute(sql, parametros);
    // The DAO statement itself: it still passes over the rows a constraint refuses, as the DAO
    // side always does, but any other refusal is raised instead of answered false.
    db::BaseDatosDAO(base.Database()).Execute(sql, parametros);
    return true;
}

} // namespace basDatos
