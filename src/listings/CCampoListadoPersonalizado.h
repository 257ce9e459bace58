// One field of a saved user-defined listing (table `CampoListadoPersonalizado`) with what the
// field catalogue says of it: the column's name, its expression and the table it needs.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class IDataBase;

class CCampoListadoPersonalizado {
public:
    CCampoListadoPersonalizado();

    // 0 the ADO side, any other value the DAO side (the default).
    void setTipoConexion(int tipo);

    int32_t IDCampoListadoPersonalizado = 0;
    int32_t IDListadoPersonalizado = 0;
    int32_t IDCampoPersonalizado = 0;
    int Agrupado = 0;   // grouping level, 1 and up; 0 when not grouped
    int Ordenado = 0;
    int Orden = 0;
    QString NombreCampo;
    QString Consulta;
    QString Tabla;

    // The fields of a listing: grouped fields first by level, then the others, each by position.
    std::vector<CCampoListadoPersonalizado> ObtenerCampoListadoPersonalizadoByListado(int32_t idListado);

private:
    std::shared_ptr<IDataBase> m_bd;
};
