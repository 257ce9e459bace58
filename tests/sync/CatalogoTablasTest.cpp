// The synchronisation table catalogue: number to local table name.
#include "sync/CatalogoTablas.h"

#include <QSet>
#include <gtest/gtest.h>

using basSincronizador::ObtenerNombreTabla;

TEST(CatalogoTablas, NombresConocidos)
{
    const std::pair<int, const char*> casos[] = {
        {0, "Abortos"}, {10, "Animales"}, {18, "TolvaneDispositivo"}, {36, "Destetes"}, {49, "ParametrosVarios"},
        {63, "ListaCuentasKardex"}, {65, "ListaDestino"}, {66, "ListaDiagnosticos"}, {67, "ListaElementos"},
        {68, "ListaEmpleados"}, {74, "ListaMotivosSalida"}, {75, "ListaMotivosCompraKardex"},
        {76, "ListaMotivosSalidaKardex"}, {77, "ListaMotivosVenta"}, {80, "ListaOrigen"},
        {83, "ListaPotrero"}, {86, "ListaSemen"}, {87, "ListaPreventiva"}, {91, "Lote"},
        {95, "PlanAlimentacion"}, {110, "Proveedores"}, {119, "TecnicoInspeccionNB"},
        {122, "TipoIdentificacion"}, {124, "ListaPastoreo"}, {126, "Trazabilidad"}, {127, "Usuario"},
        {128, "ParamValor"},
    };
    for (const auto& [numero, nombre] : casos)
        EXPECT_EQ(ObtenerNombreTabla(numero), QString(nombre)) << numero;
}

TEST(CatalogoTablas, NumerosSinTablaDanTextoVacio)
{
    for (int numero : {15, 25, 73, 94, 109, 121, 123, 125, 129, -1, 1000})
        EXPECT_EQ(ObtenerNombreTabla(numero), QString()) << numero;
}

TEST(CatalogoTablas, CientoVeintiunNombresDistintos)
{
    QSet<QString> nombres;
    int conNombre = 0;
    int masLargo = 0;
    for (int n = 0; n <= 128; ++n) {
        const QString nombre = ObtenerNombreTabla(n);
        if (nombre.isEmpty())
            continue;
        ++conNombre;
        nombres.insert(nombre.toUpper());
        masLargo = std::max(masLargo, static_cast<int>(nombre.size()));
    }
    EXPECT_EQ(conNombre, 121);
    EXPECT_EQ(nombres.size(), 121);
    EXPECT_EQ(masLargo, 26);
}
