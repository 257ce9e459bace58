#include "data/IDataBase.h"

#include "platform/core/ErrorEjecucion.h"

db::Campo& CampoOpcional::presente()
{
    if (!has_value())
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
    return **static_cast<std::optional<db::Campo>*>(this);
}
