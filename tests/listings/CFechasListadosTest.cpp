// The shared listing period and its one row.
#include "FincaPrueba.h"
#include "ImpresionQt.h"

#include "listings/AsignarFechasListados.h"
#include "listings/CFechasListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

TEST_F(FincaPrueba, AsignarFechasListadosGuardaLaFilaYSeLeeDeElla)
{
    abrirFincaNueva();
    basFunciones::AsignarFechasListados(Fecha::crear(2024, 6, 30, 15, 20), Fecha::crear(2024, 1, 1),
                                        Fecha::crear(2024, 6, 30));
    const auto fila = conexion()->consultar("SELECT Proyeccion, Inicial, Final, count(*) FROM FechasListados");
    ASSERT_EQ(fila.filas.size(), 1u);
    EXPECT_EQ(fila.filas[0][0].toString(), "2024-06-30 00:00:00");   // no time of day is kept
    EXPECT_EQ(fila.filas[0][1].toString(), "2024-01-01 00:00:00");
    EXPECT_EQ(fila.filas[0][2].toString(), "2024-06-30 00:00:00");
    EXPECT_EQ(fila.filas[0][3].toLong(), 1);

    // Another writer stores the row directly: the holder shows the row as it is now.
    conexion()->ejecutar("UPDATE FechasListados SET Inicial = ?", {Fecha::crear(2023, 2, 1)});
    EXPECT_EQ(CFechasListados::Instancia().Inicial(), Fecha::crear(2023, 2, 1));
    EXPECT_EQ(CFechasListados::Instancia().Proyeccion(), Fecha::crear(2024, 6, 30));

    // With the table gone the store fails in the caller.
    conexion()->ejecutar("DROP TABLE FechasListados");
    EXPECT_THROW(basFunciones::AsignarFechasListados(Fecha::hoy(), Fecha::hoy(), Fecha::hoy()), ErrorEjecucion);
}
