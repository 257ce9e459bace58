#include "CorridaCerdas.h"

#include "HatoCerdas.h"

#include "listings/RegistroListados.h"

CorridaCerdas::CorridaCerdas()
    : PruebaCorrida("reproduccion/cerdas/datos")
{
}

void CorridaCerdas::SetUp()
{
    PruebaCorrida::SetUp();
    hato::crear(*conexion());
    reproduccion::registrarCerdas();
}

void CorridaCerdas::correr(int numero, const QDate& dia, const QDate& inicial, bool alterna)
{
    PruebaCorrida::correr(numero, {inicial, inicial.isValid() ? dia : QDate(), dia},
                          alterna ? "chkIdentAlterna\ncmdAceptar" : "cmdAceptar");
}
