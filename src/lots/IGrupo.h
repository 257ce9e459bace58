// The group strategy: lists a group's members at a date and the candidates that can join a
// group, without the caller knowing whether members are animals (breeding farm) or lots
// (fattening farm). Each operation answers a data-access object with its result rows open;
// the caller reads them and closes the result. Nothing means the query could not run.
#pragma once

#include <QDateTime>
#include <memory>

class IDataBase;

class IGrupo {
public:
    virtual ~IGrupo() = default;

    // The open memberships of a member, whatever the date.
    virtual std::shared_ptr<IDataBase> ObtenerGruposDeAnimal(int idAnimal, const QDateTime& fecha) = 0;
    // The members of a group at a date.
    virtual std::shared_ptr<IDataBase> ObtenerAnimalesDeGrupo(int idGrupo, const QDateTime& fecha) = 0;
    // The candidates: those present at the date, or all.
    virtual std::shared_ptr<IDataBase> ObtenerAnimales(bool soloPresentes, const QDateTime& fecha) = 0;
};
