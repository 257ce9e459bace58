#include "events/CParto.h"

#include "data/EjecutarEnAccion.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

bool CParto::CrearPartoCero()
{
    Trampa t("CrearPartoCero", "CPARTOS");
    auto bd = basFactories::ObtenerBaseDatos(1);
    // A row the file refuses is reported, not passed over: the female would be left without
    // the row every female carries while her save counted as done.
    return t.paso(1, [&] {
        bd->OpenRecordset("SELECT IDAnimal FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {IDAnimal});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe)
            basDatos::EjecutarEnAccion(*bd, "INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {IDAnimal});
    }) && t.fallos() == 0;
}
