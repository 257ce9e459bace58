#include "CorridaMovimientos.h"

#include "listings/RegistroListados.h"

CorridaMovimientos::CorridaMovimientos()
    : PruebaCorrida("rebano/movimientos/datos")
{
}

void CorridaMovimientos::SetUp()
{
    PruebaCorrida::SetUp();
    quitarParametros({"FilasPorListado"});
    rebano::registrarMovimientos();
}

void CorridaMovimientos::correr(int numero, bool dialogo, const QString& casillas)
{
    PruebaCorrida::correr(numero, {QDate(2024, 1, 1), QDate(2024, 6, 30), QDate(2024, 6, 30)},
                          dialogo ? casillas + "cmdAceptar" : QString());
}
