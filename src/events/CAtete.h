// A cross-fostering: one row of `Atetes`, a number of piglets moved on a day from the litter of
// the giving sow to the litter of the receiving one (a litter opened for them when she had none).
// The piglets registered as animals that it moved are its rows of `AteteCria` (CAteteCria). The
// count the user gives and the piglets ticked are kept apart: neither is checked against the other.
#pragma once

#include <QString>
#include <cstdint>

class CAtete {
public:
    int32_t IDAtete = 0;
    // Date text.
    QString FechaAtete;
    int32_t IDAnimalEntrega = 0;
    int32_t IDCamadaEntrega = 0;
    int32_t IDAnimalRecibe = 0;
    int32_t IDCamadaRecibe = 0;
    int32_t NumeroLechones = 0;
    // The receiving litter was opened for these piglets.
    bool NuevaCamada = false;
    QString Modificado;
    QString Creado;
    QString GuidAtete;

    // Sets the number and loads that cross-fostering; with none the rest keeps its values.
    void Init(int32_t idAtete);
    // The number a new cross-fostering is proposed: the largest plus 1 (1 on an empty table).
    static int32_t ObtenerSiguienteID();
    // Stores the cross-fostering: a number that names no row (0, or one proposed in advance)
    // inserts a new row and takes the number the table gave it; otherwise the row changes. One
    // user action; false when a statement was refused or the handler answered leave.
    bool Guardar();
};
