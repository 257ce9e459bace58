// A piglet registered as an animal, linked to the litter it was born in: one row of `CamadaCria`
// with the litter, the dam's parity of that litter and the piglet.
#pragma once

#include <QString>
#include <cstdint>

class CCamadaCria {
public:
    int32_t IDCamadaCria = 0;
    int32_t IDCamada = 0;
    int32_t idParto = 0;
    int32_t IDCria = 0;
    QString Modificado;
    QString Creado;
    QString GuidCamadaCria;

    // Sets the number and loads that link; with none the other properties keep their values.
    void Init(int32_t idCamadaCria);
    // Inserts the link when the object's number and piglet name no row (a new object always
    // does), stamped and numbered, then writes its columns. One user action; false when a
    // statement was refused or the handler answered leave.
    bool Guardar();
};
