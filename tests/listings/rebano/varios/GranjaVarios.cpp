#include "GranjaVarios.h"

#include "platform/db/Conexion.h"

namespace granjaVarios {

void cargar(db::Conexion& c)
{
    c.ejecutar("DELETE FROM Razas");
    c.ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU')");
    // Alba and Bruna are sows, Toro the boar, Dora a gilt without events; Madre and Padre are
    // Alba's parents and have left the farm.
    c.ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, Color, IDMadre, IDPadre, Presente, Rep) "
               "VALUES (1, 'Alba', 'AL-1', -1, '2020-01-15 00:00:00', 'Blanco', 5, 6, -1, 0), "
               "(2, 'Bruna', NULL, -1, '2021-03-10 00:00:00', 'Rojo', NULL, NULL, -1, 0), "
               "(4, 'Toro', NULL, 0, '2019-01-01 00:00:00', 'Negro', NULL, NULL, -1, -1), "
               "(5, 'Madre', NULL, -1, '2017-01-01 00:00:00', 'Blanco', NULL, NULL, 0, 0), "
               "(6, 'Padre', NULL, 0, '2016-01-01 00:00:00', 'Blanco', NULL, NULL, 0, 0), "
               "(1234, 'Dora <b>', NULL, -1, '2022-02-01 00:00:00', NULL, NULL, NULL, -1, 0)");
    c.ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES "
               "(1, 1, 1, 2, 2, 1, 2), (2, 1, 1, 1, 0, 0, 0), (4, 2, 1, 1, 0, 0, 0)");

    // Farrowings and litters: Alba's first litter was weaned in 2023, her second on 12 January
    // 2024; Bruna's first on 22 February 2024.
    c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (1, 1, '2023-01-10 00:00:00'), "
               "(1, 2, '2023-12-20 00:00:00'), (2, 1, '2024-02-01 00:00:00')");
    c.ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer, "
               "FechaCamada) VALUES (10, 1, 1, 9, 0, 0, 9, 12, '2023-01-10 00:00:00'), "
               "(11, 1, 2, 12, 1, 1, 10, 15, '2023-12-20 00:00:00'), "
               "(21, 2, 1, 10, 0, 0, 10, NULL, '2024-02-01 00:00:00')");
    c.ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) VALUES "
               "(1, 10, '2023-02-01 00:00:00', 9, 6), (1, 11, '2024-01-12 00:00:00', 9, 6.5), "
               "(2, 21, '2024-02-22 00:00:00', 8, NULL)");
    // Litter 11 received 2 piglets and gave 1; it lost 2 before its weaning and 1 after it.
    c.ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones) "
               "VALUES ('2023-12-22 00:00:00', 5, 99, 1, 11, 2), ('2023-12-23 00:00:00', 1, 11, 5, 99, 1)");
    c.ejecutar("INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, NumeroLechonesMuertos) VALUES "
               "('2023-12-25 00:00:00', 1, 11, 2), ('2024-01-20 00:00:00', 1, 11, 1)");
    // Services: Alba by Toro after her second litter, a heat without service, then by Padre.
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES "
               "(1, 6, '2023-06-01 00:00:00', -1), (1, 4, '2024-01-20 00:00:00', -1), "
               "(1, 4, '2024-04-20 00:00:00', 0), (1, 6, '2024-04-02 00:00:00', -1)");
    c.ejecutar("INSERT INTO Abortos (IDAnimal, Fecha, EdadFeto, Observaciones) VALUES "
               "(1, '2024-03-01 00:00:00', 40, 'Fiebre'), (1, '2024-05-05 00:00:00', 30, NULL), "
               "(2, '2023-12-31 00:00:00', 20, 'Antes'), (2, '2024-06-30 10:00:00', 25, 'Tarde <x>')");
    c.ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES "
               "(1, '2023-12-01 00:00:00', 3), (1, '2024-03-01 00:00:00', 3.5)");
    c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (1, '2024-01-01 00:00:00', 180), "
               "(1, '2024-05-01 00:00:00', 190.5), (4, '2023-10-10 00:00:00', 250)");

    // EPD and accuracies: Alba both, Toro only EPD, Dora only accuracies.
    c.ejecutar("INSERT INTO AnimalEPD (IDAnimal, PesoNacimiento, PesoDestete, PesoAlAno, FacilidadPartoInd, TotalMaternal, "
               "PesoDesteteMaternal) VALUES (1, 1.2, 10.5, 20, -0.5, 8, 4), (4, 0.8, 9, 18, 1, 5, 2)");
    c.ejecutar("INSERT INTO AnimalACC (IDAnimal, PesoNacimiento, PesoDestete, PesoAlAno, FacilidadPartoInd, TotalMaternal, "
               "PesoDesteteMaternal) VALUES (1, 0.3, 0.4, 0.5, 0.2, 0.1, 0.6), (1234, 0.25, 0, 0, 0, 0, 0)");

    // Members: 57 active, 58 inactive; 59 is a technician.
    c.ejecutar("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) VALUES (1, 2, 'Villa Rica')");
    c.ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, Activo) VALUES (57, 'Socio A', -1), (58, 'Ana & Co', 0)");
    c.ejecutar("INSERT INTO Persona (IDPersona, TipoPersona, Nombre, Cedula, Domicilio, IDMunicipio, IDDepartamento, Telefono, "
               "Vereda, FechaAlta, Finca) VALUES "
               "(57, 'Ganadero', 'Socio A', 'S-1', 'Calle 1', 2, 1, '555', 'Norte', '2020-05-01 00:00:00', 'La Loma'), "
               "(58, 'Ganadero', 'Ana & Co', 'S-2', NULL, 0, 0, NULL, NULL, NULL, NULL), "
               "(59, 'Técnico', 'Técnico Uno', 'T-1', NULL, 0, 0, NULL, NULL, NULL, NULL)");

    // Milk sales: buyer 3 has no record.
    c.ejecutar("INSERT INTO ListaCompradores (IDComprador, Descripcion) VALUES (1, 'Lácteos Sur'), (2, 'Andina')");
    c.ejecutar("INSERT INTO ListaMotivosBonificacionLeche (IDMotivoBonificacion, Descripcion) VALUES (1, 'Calidad')");
    c.ejecutar("INSERT INTO Mercado (IDMercado, IDComprador, Fecha, Numero, FechaInicio, FechaFinal, PrecioBase, LitrosLeche, "
               "BonifVolumen, PtgeProteina, BonifProteina, PtgeGrasa, BonifGrasa, FrecRecoleccion, Otros, BonifOtros, "
               "PrecioTotal, PromedioTotal, LitrosCuota) VALUES "
               "(57, 1, '2024-03-10 00:00:00', 'F-57', '2024-02-01 00:00:00', '2024-02-29 00:00:00', 0.5, 1000, 0, 3.2, 0.5, "
               "3.8, 5, 2, 1, 10, 560, 0.56, 0), "
               "(58, 1, '2024-04-10 00:00:00', 'F-58', NULL, NULL, 0.5, 800, 0, NULL, NULL, NULL, 10, 0, NULL, 0, 400, 0.5, NULL), "
               "(59, 2, '2024-04-01 00:00:00', 'A-1', NULL, NULL, 0.6, 500, 2, NULL, NULL, NULL, 20, 3, NULL, NULL, 300, 0.6, NULL), "
               "(60, 3, '2024-04-05 00:00:00', 'X-1', NULL, NULL, 0.6, 100, NULL, NULL, NULL, NULL, 5, 1, NULL, NULL, 60, 0.6, NULL), "
               "(61, 2, '2023-01-01 00:00:00', 'A-0', NULL, NULL, 0.6, 100, NULL, NULL, NULL, NULL, 5, 1, NULL, NULL, 60, 0.6, NULL)");
}

} // namespace granjaVarios
