#include "GranjaMovimientos.h"

#include "platform/db/Conexion.h"

namespace GranjaMovimientos {

void cerdas(db::Conexion& c)
{
    c.ejecutar("DELETE FROM Razas");
    c.ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
    c.ejecutar("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (1, 'Gestación'), (2, 'Maternidad'), (3, 'Engorde')");
    c.ejecutar("DELETE FROM ListaDestino");
    c.ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Matadero Central')");
    c.ejecutar(
        "INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, EsPajilla, Nacimiento, Color, IDMadre, IDPadre, "
        "Presente, FechaIngresoGranja, Fechadesalida, ValorIngreso) VALUES "
        "(201, 'Rosa', NULL, -1, 0, '2020-03-15 00:00:00', 'Blanco', NULL, NULL, -1, '2020-03-15 00:00:00', NULL, NULL), "
        "(202, 'Lila', 'L-2', -1, 0, '2021-05-20 00:00:00', 'Blanco', 201, NULL, -1, '2024-02-10 00:00:00', NULL, 350), "
        "(203, 'Tomás', NULL, 0, 0, '2019-01-05 00:00:00', 'Negro', NULL, NULL, -1, '2019-01-05 00:00:00', NULL, NULL), "
        "(204, 'Dalia', NULL, -1, 0, '2018-07-01 00:00:00', 'Pinto', NULL, NULL, 0, '2018-07-01 00:00:00', "
        "'2024-04-20 00:00:00', NULL), "
        "(205, 'Iris', 'I-5', -1, 0, '2024-03-01 00:00:00', 'Blanco', 204, 203, -1, '2024-03-01 00:00:00', NULL, NULL), "
        "(206, 'Semen DU', NULL, 0, -1, '2019-01-05 00:00:00', NULL, NULL, NULL, -1, '2019-01-05 00:00:00', NULL, NULL), "
        "(207, 'Hortensia', NULL, -1, 0, '2022-02-02 00:00:00', 'Blanco', NULL, NULL, 0, '2022-02-02 00:00:00', "
        "'2023-12-01 00:00:00', NULL), "
        "(208, 'Gris', NULL, 0, 0, '2023-09-01 00:00:00', 'Negro', NULL, NULL, 0, '2023-09-01 00:00:00', "
        "'2024-01-01 08:00:00', NULL)");
    c.ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES "
               "(201, 1, 1, 1, 0, 0, 0), (202, 1, 1, 2, 2, 1, 2), (203, 2, 1, 1, 0, 0, 0), (204, 1, 1, 1, 0, 0, 0), "
               "(205, 1, 1, 2, 2, 1, 2)");
    c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (201, 1, '2023-08-01 00:00:00'), "
               "(204, 1, '2024-03-01 00:00:00')");
    c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (201, '2023-06-01 00:00:00', 180), "
               "(201, '2024-02-01 00:00:00', 200), (202, '2024-02-10 00:00:00', 150), (204, '2024-01-10 00:00:00', 230), "
               "(204, '2024-03-20 00:00:00', 245), (205, '2024-05-01 00:00:00', 35.5), (208, '2023-12-01 00:00:00', 90)");
    c.ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
               "(1, 201, '2023-01-10 00:00:00', '2024-03-01 00:00:00'), (2, 201, '2024-03-01 00:00:00', NULL), "
               "(1, 202, '2024-02-10 00:00:00', NULL), "
               "(3, 203, '2022-01-01 00:00:00', '2024-05-15 00:00:00'), (1, 203, '2024-05-15 00:00:00', NULL), "
               "(2, 204, '2023-01-01 00:00:00', '2024-04-20 00:00:00'), "
               "(2, 205, '2024-03-01 00:00:00', '2024-04-20 00:00:00'), (3, 205, '2024-04-20 00:00:00', '2024-06-10 00:00:00'), "
               "(1, 205, '2024-06-10 00:00:00', NULL)");
    c.ejecutar("INSERT INTO EntradaAnimales (IDAnimal, Fecha, IDMotivoEntrada, Origen) VALUES "
               "(207, '2022-02-02 00:00:00', 1, NULL), (202, '2024-02-10 00:00:00', 2, 'Granja Sur'), "
               "(203, '2024-06-30 10:00:00', 5, NULL)");
    c.ejecutar("INSERT INTO SalidaAnimales (IDAnimal, Fecha, IDMotivoSalida, Destino, Valor) VALUES "
               "(207, '2023-12-01 00:00:00', 2, NULL, NULL), (204, '2024-04-20 00:00:00', 1, 1, 420.5), "
               "(208, '2024-01-01 08:00:00', 1, 1, 120)");
}

void lotes(db::Conexion& c)
{
    c.ejecutar("INSERT INTO Potreros (IDPotrero, Nombre) VALUES (11, 'Galpón A'), (12, 'Galpón B')");
    c.ejecutar("DELETE FROM ListaDestino");
    c.ejecutar("INSERT INTO ListaDestino (IDDestino, Descripcion) VALUES (1, 'Matadero Central')");
    c.ejecutar("DELETE FROM ListaOrigen");
    c.ejecutar("INSERT INTO ListaOrigen (IDOrigen, Descripcion) VALUES (1, 'Granja Norte')");
    c.ejecutar("DELETE FROM ListaMotivoEntradaLote");
    c.ejecutar("INSERT INTO ListaMotivoEntradaLote (IDListaMotivoEntradaLote, Nombre) VALUES (1, 'Compra'), (2, 'Traslado')");
    c.ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (101, 'Neumonía')");
    c.ejecutar("DELETE FROM ListaGrupo");
    c.ejecutar("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Venta'), (2, 'Recría')");
    c.ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin, Color) VALUES "
               "(11, 'L-Ceba 1', '2024-01-15 00:00:00', NULL, 'Blanco'), "
               "(12, 'L-Ceba 2', '2023-10-01 00:00:00', '2024-05-31 00:00:00', 'Blanco'), "
               "(13, 'L-Ceba 3', '2024-06-20 00:00:00', NULL, NULL)");
    c.ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, PesoEntrada, CantidadAnimales, IDMotivoEntrada, "
               "GuiaMovilizacion, IDLoteOrigen, IDOrigen) VALUES "
               "(12, '2023-10-01 00:00:00', 30, 800, 40, 1, NULL, NULL, NULL), "
               "(11, '2024-01-15 00:00:00', 60, 1500, 50, 1, 'G-100', NULL, 1), "
               "(13, '2024-06-20 00:00:00', 70, 700, 10, 2, NULL, 12, NULL)");
    c.ejecutar("INSERT INTO LoteSalida (IDLote, Fecha, EdadSalida, PesoSalida, CantidadAnimales, IDMotivoSalida, "
               "GuiaMovilizacion, Factura, Valor, IDDestino, IDLoteDestino, IDCausaMuerte) VALUES "
               "(12, '2024-05-31 00:00:00', 273, 4000, 38, 1, 'G-200', 'F-9', 9000, 1, NULL, NULL), "
               "(12, '2024-02-10 00:00:00', 132, 100, 2, 2, NULL, NULL, NULL, NULL, NULL, 101)");
    c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (11, '2024-01-15 00:00:00', 1500), "
               "(12, '2024-01-10 00:00:00', 2500), (11, '2024-03-15 00:00:00', 3000), (11, '2024-05-14 00:00:00', 4200)");
    c.ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES "
               "(11, 11, '2024-01-15 00:00:00', '2024-04-01 00:00:00'), (12, 11, '2024-04-01 00:00:00', NULL), "
               "(12, 12, '2023-10-01 00:00:00', '2024-01-15 00:00:00'), (11, 12, '2024-01-15 00:00:00', '2024-05-31 00:00:00')");
    c.ejecutar("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) VALUES "
               "(1, 11, '2024-02-01 00:00:00', '2024-03-01 00:00:00'), (2, 11, '2024-03-01 00:00:00', NULL), "
               "(1, 12, '2023-11-01 00:00:00', '2023-12-01 00:00:00')");
}

void periodo(db::Conexion& c, const char* inicial, const char* final, const char* proyeccion)
{
    c.ejecutar("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?",
               {QString::fromLatin1(inicial) + " 00:00:00", QString::fromLatin1(final) + " 00:00:00",
                QString::fromLatin1(proyeccion) + " 00:00:00"});
}

} // namespace GranjaMovimientos
