// An entry of the treatment catalogue `ListaPreventiva`: every vaccine, medicine or other health
// event that can be applied, preventive or curative. The supplies catalogue mirrors each supply in
// it under the same description; saving finds or creates an entry by its description.
#pragma once

#include <QString>
#include <cstdint>

class CListaPreventiva {
public:
    int32_t IDPreventiva = 0;
    QString DescripcionTratamiento;
    QString Modificado;
    QString Creado;
    QString GuidListaTratamientoPreventivo;

    // Loads the entry with that id; with none the object keeps its values.
    void Init(int32_t idPreventiva);
    // Adds the description when the catalogue has no entry of it (in any letter case) and takes
    // the new id; then renames the entry of the object's id to the description and stamps it.
    bool Guardar();
};
