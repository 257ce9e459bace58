#include "events/RegistroCamada.h"

#include "events/CAtete.h"
#include "events/CCamada.h"
#include "events/CDesteteCamada.h"
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "events/RegistroEvento.h"
#include "events/basCamada.h"

namespace RegistroCamada {

namespace {
const QString Objeto = QStringLiteral("RegistroCamada");
}

bool GuardarParto(CParto& parto, CCamada& camada, const grid::XArrayDB* crias)
{
    parto.Error = parto.ValidarDatos();
    if (!parto.Error.isEmpty())
        return false;
    return RegistroEvento::escribir("GuardarParto", Objeto, [&] {
        if (!parto.Guardar())
            return false;
        camada.IDAnimal = parto.IDAnimal;
        camada.idParto = parto.idParto;
        camada.FechaCamada = parto.Fecha;
        return camada.Guardar()
               && basCamada::CrearCriasCamadaArray(parto.IDAnimal, camada.IDPadre, DiaEvento::dia(parto.Fecha),
                                                   camada.IDCamada, parto.idParto, crias);
    });
}

bool GuardarAtete(CAtete& atete, const grid::XArrayDB* crias)
{
    return RegistroEvento::escribir("GuardarAtete", Objeto, [&] {
        return atete.Guardar() && basCamada::CrearCriasAtetarArray(atete.IDAtete, atete.FechaAtete, crias);
    });
}

bool GuardarDesteteCamada(CDesteteCamada& destete, const grid::XArrayDB* crias)
{
    if (!destete.ValidarDesteteCamada())
        return false;
    return RegistroEvento::escribir("GuardarDesteteCamada", Objeto, [&] {
        return destete.Guardar() && basCamada::CrearDesteteCamadaArray(destete.FechaDestete, destete.IDCamada, crias);
    });
}

} // namespace RegistroCamada
