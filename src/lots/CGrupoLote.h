// The group strategy of a fattening farm, whose group members are lots.
#pragma once

#include "lots/IGrupo.h"

class CGrupoLote : public IGrupo {
public:
    std::shared_ptr<IDataBase> ObtenerGruposDeAnimal(int idAnimal, const QDateTime& fecha) override;
    std::shared_ptr<IDataBase> ObtenerAnimalesDeGrupo(int idGrupo, const QDateTime& fecha) override;
    std::shared_ptr<IDataBase> ObtenerAnimales(bool soloPresentes, const QDateTime& fecha) override;
};
