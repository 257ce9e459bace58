// One field of the catalogue of user-defined report and listing fields (table
// `CampoPersonalizado`): its name (the column it becomes in a work table), its expression over a
// lot, the table that expression needs and its kind ("C" a category, anything else a number).
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class IDataBase;

class CCampoPersonalizado {
public:
    CCampoPersonalizado();
    ~CCampoPersonalizado();

    // 0 the ADO side, any other value the DAO side (the default).
    void setTipoConexion(int tipo);

    int32_t IDCampoPersonalizado = 0;
    QString Nombre;
    QString Tipo;
    QString Consulta;
    QString Tabla;
    bool Activo = false;

    // Loads the field of that id; with no row the object stays as it was.
    void Init(int32_t id);
    // Loads the field of that name (compared exactly); with no row the object stays as it was.
    void InitByNombre(const QString& nombre);

private:
    void cargar(const QString& condicion, const Variant& valor);

    std::unique_ptr<IDataBase> m_bd;
};
