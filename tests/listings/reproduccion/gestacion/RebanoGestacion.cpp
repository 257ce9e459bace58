#include "RebanoGestacion.h"

#include "platform/db/Conexion.h"

namespace rebano_gestacion {

void crear(db::Conexion& c)
{
    c.ejecutar("INSERT INTO Animales (IDAnimal, Nombre, NombreAlterno, Sexo, Nacimiento, Rep, Fechadesalida, IDMadre, IDPadre) VALUES "
               "(1, 'V1', NULL, 0, '2022-01-01 00:00:00', -1, NULL, NULL, NULL), "
               "(2, 'V2', NULL, 0, '2022-03-01 00:00:00', -1, NULL, NULL, NULL), "
               "(10, 'C10', NULL, -1, '2024-01-10 00:00:00', 0, NULL, 15, 1), "
               "(11, 'C11', NULL, -1, '2023-03-01 00:00:00', 0, NULL, NULL, NULL), "
               "(12, 'C12', NULL, -1, '2023-05-05 00:00:00', 0, NULL, 13, 2), "
               "(13, 'C13', 'ALT13', -1, '2022-02-02 00:00:00', 0, NULL, NULL, NULL), "
               "(14, 'C14', NULL, -1, '2022-06-06 00:00:00', 0, NULL, NULL, NULL), "
               "(15, 'C15', NULL, -1, '2022-09-09 00:00:00', 0, '2026-05-15 00:00:00', NULL, NULL), "
               "(16, 'C16', NULL, -1, '2022-09-09 00:00:00', 0, '2026-06-30 00:00:00', NULL, NULL), "
               "(17, 'C17', NULL, -1, '2022-09-09 00:00:00', 0, NULL, NULL, NULL), "
               "(20, 'N20', NULL, -1, '2025-08-01 00:00:00', 0, NULL, NULL, NULL), "
               "(21, 'N21', NULL, -1, '2025-07-01 00:00:00', 0, NULL, NULL, NULL), "
               "(22, 'N22', NULL, -1, '2025-06-01 00:00:00', 0, NULL, NULL, NULL), "
               "(23, 'N23', NULL, -1, '2025-09-01 00:00:00', 0, NULL, NULL, NULL), "
               "(30, 'L30', NULL, 0, '2026-06-20 00:00:00', 0, NULL, 11, 1), "
               "(31, 'L31', NULL, 0, '2026-06-20 00:00:00', 0, NULL, 11, 1)");
    // Every female has the parity-0 row the farm file keeps; farrowings are parity 1 on.
    c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, Peso) SELECT IDAnimal, 0, NULL, NULL, NULL "
               "FROM Animales WHERE Sexo <> 0");
    c.ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha, IDCria, Peso) VALUES "
               "(10, 1, '2025-09-05 00:00:00', NULL, NULL), (10, 2, '2026-04-10 00:00:00', NULL, NULL), "
               "(11, 9, '2026-04-01 00:00:00', NULL, NULL), (11, 10, '2026-06-20 00:00:00', 30, 1.4), "
               "(12, 1, '2026-06-10 00:00:00', NULL, NULL), (13, 3, '2026-03-01 00:00:00', NULL, NULL), "
               "(14, 2, '2026-02-01 00:00:00', NULL, NULL), (15, 1, '2026-03-05 00:00:00', NULL, NULL)");
    c.ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, PesoAlNacer, "
               "FechaCamada, IDPadre) VALUES "
               "(101, 10, 1, 9, 0, 0, 9, 12, '2025-09-05 00:00:00', 2), "
               "(102, 10, 2, 12, 1, 1, 10, 14.5, '2026-04-10 00:00:00', 1), "
               "(111, 11, 9, 10, 0, 0, 10, 13, '2026-04-01 00:00:00', 2), "
               "(112, 11, 10, 14, 0, 2, 12, 16.2, '2026-06-20 00:00:00', 1), "
               "(122, 12, 1, 11, 1, 0, 11, 15, '2026-06-10 00:00:00', 1), "
               "(133, 13, 3, 9, 0, 1, 8, 11, '2026-03-01 00:00:00', 2), "
               "(142, 14, 2, 10, 1, 0, 9, 12, '2026-02-01 00:00:00', 1), "
               "(151, 15, 1, 8, 0, 0, 8, 10, '2026-03-05 00:00:00', 2)");
    // Two identified piglets of C11's last litter.
    c.ejecutar("INSERT INTO CamadaCria (IDCamada, IDParto, IDCria) VALUES (112, 10, 30), (112, 10, 31)");
    c.ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos) VALUES "
               "(10, 101, '2025-09-30 00:00:00', 9), (10, 102, '2026-05-01 00:00:00', 10), "
               "(11, 111, '2026-04-22 00:00:00', 10)");
    c.ejecutar("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (15, '2026-04-20 00:00:00', 46)");
    c.ejecutar("INSERT INTO Atetes (FechaAtete, IDAnimalEntrega, IDCamadaEntrega, IDAnimalRecibe, IDCamadaRecibe, NumeroLechones) "
               "VALUES ('2026-06-22 00:00:00', 11, 112, 12, 122, 2)");
    c.ejecutar("INSERT INTO MuerteCamada (FechaMuerte, IDAnimal, IDCamada, NumeroLechonesMuertos) "
               "VALUES ('2026-06-25 00:00:00', 11, 112, 1)");
    c.ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros) VALUES "
               "(11, '2026-06-25 00:00:00', 9.5), (12, '2026-06-15 00:00:00', 8), (12, '2026-06-25 00:00:00', 12), "
               "(14, '2026-03-01 00:00:00', 10), (15, '2026-03-25 00:00:00', 7), (15, '2026-04-15 00:00:00', 5)");
    c.ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES "
               "(10, 1, '2026-05-06 00:00:00', -1), (12, 2, '2026-06-12 00:00:00', -1), "
               "(13, 1, '2026-03-20 00:00:00', -1), (14, 1, '2026-02-20 00:00:00', -1), "
               "(16, 1, '2026-06-01 00:00:00', -1), (17, 2, '2026-05-01 00:00:00', -1), "
               "(20, 1, '2026-06-05 00:00:00', -1), (21, 1, '2026-05-01 00:00:00', -1), "
               "(22, 1, '2026-04-10 00:00:00', -1), (22, NULL, '2026-05-18 00:00:00', 0), "
               "(22, 2, '2026-05-20 00:00:00', -1)");
    c.ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, Tratamiento) VALUES "
               "(10, '2026-06-01 00:00:00', 26, NULL), (12, '2026-06-28 00:00:00', 16, NULL), "
               "(13, '2026-04-15 00:00:00', 26, 'Vitaminas'), (14, '2026-03-20 00:00:00', 28, NULL), "
               "(21, '2026-05-28 00:00:00', 27, NULL), (22, '2026-05-05 00:00:00', 0, 'Hormona <PG>')");
    c.ejecutar("INSERT INTO Abortos (IDAnimal, Aborto, Fecha) VALUES (17, 1, '2026-06-10 00:00:00')");
    c.ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES "
               "(10, '2026-04-30 00:00:00', 3), (13, '2026-06-01 00:00:00', 2.5), (15, '2026-04-18 00:00:00', 2)");
    c.ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES "
               "(20, '2026-05-01 00:00:00', 110), (20, '2026-06-01 00:00:00', 125)");
}

} // namespace rebano_gestacion
