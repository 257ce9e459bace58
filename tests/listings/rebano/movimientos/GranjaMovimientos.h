// The small farms of the inventory and movement listings, written into the open farm file
// through SQL. Dates fall in 2024; the listings are run for the period 2024-01-01 to
// 2024-06-30, projected to 2024-06-30. What each listing must show is worked out by hand in the
// references of `datos`.
#pragma once

namespace db {
class Conexion;
}

namespace GranjaMovimientos {

// A breeding farm: installations 1 "Gestación", 2 "Maternidad", 3 "Engorde"; breeds LD and DU.
//   201 Rosa, sow, born 2020-03-15, 100% LD, farrowed 2023-08-01; weighed 180 kg on 2023-06-01
//       and 200 kg on 2024-02-01; Gestación 2023-01-10 to 2024-03-01, then Maternidad (open).
//   202 Lila (alternate "L-2"), gilt, born 2021-05-20 of Rosa, 50% LD 50% DU; bought from
//       "Granja Sur" on 2024-02-10 for 350, weighed 150 kg that day; Gestación since then.
//   203 Tomás, boar, born 2019-01-05, 100% DU, never weighed; Engorde 2022-01-01 to 2024-05-15,
//       then Gestación (open); entered again ("Reingreso") on 2024-06-30 at 10:00.
//   204 Dalia, sow, born 2018-07-01, 100% LD, farrowed 2024-03-01; weighed 230 kg on 2024-01-10
//       and 245 kg on 2024-03-20; Maternidad 2023-01-01 to 2024-04-20, sold that day for 420.50
//       to "Matadero Central".
//   205 Iris (alternate "I-5"), born 2024-03-01 of Dalia and Tomás, 50% LD 50% DU; weighed
//       35.5 kg on 2024-05-01; Maternidad to 2024-04-20, Engorde to 2024-06-10, then Gestación.
//   206 a semen straw (never listed).
//   207 Hortensia, female born 2022-02-02, no breed record, dead on 2023-12-01.
//   208 Gris, male born 2023-09-01, no breed record, weighed 90 kg on 2023-12-01, sold on
//       2024-01-01 at 08:00 for 120 to "Matadero Central".
void cerdas(db::Conexion& c);

// A fattening farm of lots: installations 11 "Galpón A", 12 "Galpón B".
//   11 "L-Ceba 1", white, started 2024-01-15 with 50 animals of 60 days and 1,500 kg bought
//      ("Compra", guide "G-100") from "Granja Norte"; weighed 1,500, 3,000 and 4,200 kg on
//      2024-01-15, 2024-03-15 and 2024-05-14; Galpón A 2024-01-15 to 2024-04-01, then Galpón B
//      (open); in group "Venta" 2024-02-01 to 2024-03-01, then in "Recría" (open).
//   12 "L-Ceba 2", started 2023-10-01 with 40 animals of 30 days and 800 kg, closed 2024-05-31;
//      2 animals of 132 days and 100 kg died of "Neumonía" on 2024-02-10; 38 of 273 days and
//      4,000 kg sold on 2024-05-31 ("Venta", guide "G-200", invoice "F-9", 9,000, to "Matadero
//      Central"); weighed 2,500 kg on 2024-01-10; Galpón B 2023-10-01 to 2024-01-15, then
//      Galpón A to 2024-05-31; in group "Venta" 2023-11-01 to 2023-12-01.
//   13 "L-Ceba 3", started 2024-06-20 with 10 animals of 70 days and 700 kg moved from lot 12
//      ("Traslado"); no weighing, no stay.
void lotes(db::Conexion& c);

// The listing period of the fixtures, stored as the period dialog stores it.
void periodo(db::Conexion& c, const char* inicial = "2024-01-01", const char* final = "2024-06-30",
             const char* proyeccion = "2024-06-30");

} // namespace GranjaMovimientos
