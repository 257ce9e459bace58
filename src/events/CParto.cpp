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
    // The answer is that of the last attempt: a failure mended by a retry is no failure.
    bool hecho = false;
    t.paso(1, [&] {
        hecho = false;
        bd->OpenRecordset("SELECT IDAnimal FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {IDAnimal});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe)
            basDatos::EjecutarEnAccion(*bd, "INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {IDAnimal});
        hecho = true;
    });
    return hecho;
}
