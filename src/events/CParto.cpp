#include "events/CParto.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

void CParto::CrearPartoCero()
{
    Trampa t("CrearPartoCero", "CPARTOS");
    auto bd = basFactories::ObtenerBaseDatos(1);
    t.paso(1, [&] {
        bd->OpenRecordset("SELECT IDAnimal FROM Partos WHERE IDAnimal = ? AND IDParto = 0", {IDAnimal});
        const bool existe = !bd->Eof();
        bd->CloseRecordset();
        if (!existe)
            bd->Execute("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {IDAnimal});
    });
}
