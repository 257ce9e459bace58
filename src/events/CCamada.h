// The litter of a farrowing: one row of `Camada`, the piglets one farrowing of a sow produced
// (born, alive, mummified, stillborn), their birth weight, the litter date and the sire. A litter
// belongs to one parity of its dam; a cross-fostering may open one for a sow that receives
// piglets without a litter of her own. A litter is open until its weaning is recorded.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class IDataBase;

class CCamada {
public:
    int32_t IDCamada = 0;
    int32_t IDAnimal = 0;
    int32_t idParto = 0;
    int32_t nacidos = 0;
    int32_t Momias = 0;
    int32_t Mortinatos = 0;
    int32_t NacidosVivos = 0;
    double PesoAlNacer = 0;
    // Date text; empty when none.
    QString FechaCamada;
    // The sire; 0 or -1 when none is recorded.
    int32_t IDPadre = 0;
    QString Modificado;
    QString Creado;
    QString GuidCamada;

    // Loads the litter of that number; with none the object keeps its values.
    void Init(int32_t idCamada);
    // Copies the current row of a data-access object's open `Camada` rows into the properties.
    void CargarPropiedades(IDataBase& bd);
    // Stores the litter: a number that names no row (0 on a new object) inserts a new row and
    // takes the new number; otherwise the row changes in place. One user action; false when a
    // statement was refused or the handler answered leave.
    bool Guardar();
    // A new litter for `IDAnimal` at `FechaCamada` with the counts already set: its parity is her
    // latest farrowing before that day (-1 when none) and its birth weight the farm's default
    // piglet weight. The new litter's number; 0 when it was not stored.
    int32_t CrearNuevaCamada();
    // True when her latest farrowing on or before the date is a real one (parity above 0).
    static bool TieneCamada(int32_t idHembra, const QDate& fecha);
};
