// The group strategy of a breeding farm, whose group members are animals.
#pragma once

#include "lots/IGrupo.h"

class CGrupoAnimal : public IGrupo {
public:
    std::shared_ptr<IDataBase> ObtenerGruposDeAnimal(int idAnimal, const QDateTime& fecha) override;
    std::shared_ptr<IDataBase> ObtenerAnimalesDeGrupo(int idGrupo, const QDateTime& fecha) override;
    std::shared_ptr<IDataBase> ObtenerAnimales(bool soloPresentes, const QDateTime& fecha) override;
};
