#include "events/CCamada.h"

#include "events/CParto.h"

bool CCamada::TieneCamada(int32_t idHembra, const QDate& fecha)
{
    CParto parto;
    parto.BuscarUltimoParto(idHembra, fecha);
    return parto.idParto > 0;
}
