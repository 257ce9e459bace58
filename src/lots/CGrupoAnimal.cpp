#include "lots/CGrupoAnimal.h"

#include "data/IDataBase.h"

// The membership queries arrive with the groups editor and its tables; until then no query
// runs and the answer is nothing, as after a failure before the query.

std::shared_ptr<IDataBase> CGrupoAnimal::ObtenerGruposDeAnimal(int, const QDateTime&)
{
    return nullptr;
}

std::shared_ptr<IDataBase> CGrupoAnimal::ObtenerAnimalesDeGrupo(int, const QDateTime&)
{
    return nullptr;
}

std::shared_ptr<IDataBase> CGrupoAnimal::ObtenerAnimales(bool, const QDateTime&)
{
    return nullptr;
}
