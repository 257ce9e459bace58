// A registered piglet moved by a cross-fostering: one row of `AteteCria`.
#pragma once

#include <QString>
#include <cstdint>

class CAteteCria {
public:
    int32_t IDAteteCria = 0;
    int32_t IDAtete = 0;
    int32_t IDCria = 0;
    QString Modificado;
    QString Creado;
    QString GuidAteteCria;

    // Sets the number and loads that link; with none the rest keeps its values.
    void Init(int32_t idAteteCria);
    // Inserts the link when its number names no row (stamped, taking the new number), then
    // writes its columns. One user action; false when a statement was refused or the handler
    // answered leave.
    bool Guardar();
};
