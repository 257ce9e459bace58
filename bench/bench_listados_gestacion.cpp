// The listings of pregnancy checks due and done, farrowings, current and finished lactations,
// sows to dry and the weaning programme on the benchmarks' farm, each beside a hand-written SQL
// over the farm's own tables that gives the same rows with the same columns. The period is the
// year up to the farm's last farrowing, projected to that day.
#include "ListadosBanco.h"

namespace {

// The listing period as days, as every hand SQL below reads it.
const std::string kPeriodo =
    "WITH d AS (SELECT date(Proyeccion) AS P, date(Proyeccion, '+1 day') AS P1, date(Inicial) AS I, "
    "date(Final, '+1 day') AS F1 FROM FechasListados LIMIT 1) ";

// Females on the farm at the projection date: come by then, not gone by then.
const std::string kPresentes =
    " (a.Fechadesalida >= d.P1 OR (a.Fechadesalida IS NULL AND a.Presente <> 0)) AND a.Sexo <> 0 "
    "AND coalesce(a.EsPajilla, 0) = 0 AND (coalesce(a.FechaIngresoGranja, a.Nacimiento) IS NULL "
    "OR coalesce(a.FechaIngresoGranja, a.Nacimiento) < d.P1) ";

// The start of a female's current cycle: her latest farrowing or abortion by the projection date.
const std::string kInicioCiclo =
    "max(coalesce((SELECT max(q.Fecha) FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0 AND q.Fecha < d.P1), ''), "
    "coalesce((SELECT max(q.Fecha) FROM Abortos q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1), ''))";

// The females in milk at the projection date: their latest farrowing, not weaned nor dried off
// since (u: IDAnimal, F the farrowing's date-time, N its parity number).
const std::string kEnLactancia =
    kPeriodo
    + ", u AS (SELECT p.IDAnimal AS IDAnimal, p.Fecha AS F, p.IDParto AS N FROM Partos p, d "
      "WHERE p.IDParto > 0 AND p.Fecha = (SELECT max(q.Fecha) FROM Partos q WHERE q.IDAnimal = p.IDAnimal "
      "AND q.IDParto > 0 AND q.Fecha < d.P1)) ";
const std::string kSinDestete =
    " AND NOT EXISTS (SELECT 1 FROM DesteteCamada w WHERE w.IDAnimal = u.IDAnimal AND w.FechaDestete >= date(u.F) "
    "AND w.FechaDestete < d.P1) AND NOT EXISTS (SELECT 1 FROM Secado s WHERE s.IDAnimal = u.IDAnimal "
    "AND s.Fecha >= date(u.F) AND s.Fecha < d.P1) AND NOT EXISTS (SELECT 1 FROM Abortos ab WHERE ab.IDAnimal = u.IDAnimal "
    "AND ab.Fecha > u.F AND ab.Fecha < d.P1) ";

// The pregnancy-check columns of a female at the projection date (a: Animales, d: period).
const std::string kFicha =
    "SELECT a.IDAnimal, a.Nombre, a.NombreAlterno, "
    "CAST((julianday(d.P) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER), "
    "(SELECT max(q.IDParto) FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0 AND q.Fecha < d.P1), "
    "(SELECT date(max(q.Fecha)) FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0 AND q.Fecha < d.P1), "
    "(SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1 ORDER BY q.Fecha DESC LIMIT 1), "
    "(SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1 ORDER BY q.Fecha DESC LIMIT 1 OFFSET 1), "
    "julianday(coalesce((SELECT date(q.Fecha, '-' || q.DiasGestacion || ' days') FROM Palpaciones q "
    "WHERE q.IDAnimal = a.IDAnimal AND q.DiasGestacion > 0 ORDER BY q.Fecha DESC LIMIT 1), d.P)) "
    "- julianday(coalesce((SELECT date(max(q.Fecha)) FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0), "
    "date(a.Nacimiento))), "
    "(SELECT q.Condicion FROM CondicionCorporal q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1 "
    "ORDER BY q.Fecha DESC LIMIT 1), "
    "(SELECT date(max(q.Fecha)) FROM CaloresServicios q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1), "
    "date(s.Fecha), t.Nombre, julianday(d.P) - julianday(date(s.Fecha)), date(k.Fecha), k.Tratamiento ";
const std::string kFichaDesde =
    " FROM d JOIN Animales a ON" + kPresentes
    + "LEFT JOIN CaloresServicios s ON s.rowid = (SELECT q.rowid FROM CaloresServicios q WHERE q.IDAnimal = a.IDAnimal "
      "AND q.EsServicio <> 0 AND q.Fecha < d.P1 AND q.Fecha > "
    + kInicioCiclo
    + " ORDER BY q.Fecha DESC LIMIT 1) LEFT JOIN Animales t ON t.IDAnimal = s.IDToro "
      "LEFT JOIN Palpaciones k ON k.rowid = (SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = a.IDAnimal "
      "AND q.Fecha < d.P1 AND q.Fecha > "
    + kInicioCiclo + " ORDER BY q.Fecha DESC LIMIT 1) ";

// The breed composition of animal a as the listings write it ("50LD_50YK"): each breed's share
// in whole percent and its short name.
std::string raza(const std::string& animal)
{
    std::string partes;
    for (const char* n : {"1", "2", "3", "4"}) {
        const std::string i = n;
        partes += std::string(partes.empty() ? "" : " || ") + "CASE WHEN r.Num" + i + " <> 0 THEN CASE WHEN " + i
                 + " > 1 THEN '_' ELSE '' END || CAST(round(r.Num" + i + " * 100.0 / nullif(r.Den" + i + ", 0)) AS INTEGER) || z" + i
                 + ".NombreCorto ELSE '' END";
    }
    return "(SELECT " + partes
           + " FROM RazaAnimales r LEFT JOIN Razas z1 ON z1.IDRaza = r.IDRaza1 LEFT JOIN Razas z2 ON z2.IDRaza = r.IDRaza2 "
             "LEFT JOIN Razas z3 ON z3.IDRaza = r.IDRaza3 LEFT JOIN Razas z4 ON z4.IDRaza = r.IDRaza4 WHERE r.IDAnimal = "
           + animal + " LIMIT 1)";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<banco::ParListado> pares = {
        {"checks due", 12,
         kPeriodo + kFicha + kFichaDesde + "WHERE s.Fecha IS NOT NULL AND (k.Fecha IS NULL OR k.Fecha < s.Fecha)",
         banco::periodoUltimoAnio},
        {"checks done", 66, kPeriodo + kFicha + kFichaDesde + "WHERE k.Fecha IS NOT NULL", banco::periodoUltimoAnio},
        {"farrowings", 14,
         kPeriodo
             + "SELECT p.IDAnimal, a.Nombre, a.NombreAlterno, " + raza("p.IDAnimal")
             + ", CAST((julianday(date(p.Fecha)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER), p.IDParto, "
               "date(p.Fecha), s.Nombre, c.Nacidos, c.Momias, c.Mortinatos, c.NacidosVivos, c.PesoAlNacer, "
               "(SELECT count(*) FROM CamadaCria cc WHERE cc.IDCamada = c.IDCamada), p.Peso, "
               "julianday(date(p.Fecha)) - julianday(date((SELECT max(q.Fecha) FROM Partos q WHERE q.IDAnimal = p.IDAnimal "
               "AND q.IDParto > 0 AND q.Fecha < p.Fecha))), "
               "(SELECT (julianday(date(p.Fecha)) - julianday(date(min(q.Fecha)))) / nullif(count(*) - 1, 0) FROM Partos q "
               "WHERE q.IDAnimal = p.IDAnimal AND q.IDParto > 0 AND q.Fecha <= p.Fecha) "
               "FROM d JOIN Partos p ON p.Fecha >= d.I AND p.Fecha < d.F1 AND p.IDParto > 0 "
               "JOIN Animales a ON a.IDAnimal = p.IDAnimal "
               "LEFT JOIN Camada c ON c.IDAnimal = p.IDAnimal AND c.IDParto = p.IDParto "
               "LEFT JOIN Animales s ON s.IDAnimal = c.IDPadre "
               "ORDER BY a.Nombre COLLATE BINARY, CAST(p.IDParto AS TEXT)",
         banco::periodoUltimoAnio},
        {"current lactations", 15,
         kEnLactancia
             + "SELECT a.IDAnimal, a.Nombre, a.NombreAlterno, "
               "CAST((julianday(d.P) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER), u.N, date(u.F), cr.Nombre, "
               "julianday(d.P) - julianday(date(u.F)), "
               "(SELECT sum(c.Litros) FROM ControlLechero c WHERE c.IDAnimal = u.IDAnimal AND c.Fecha >= date(u.F) "
               "AND c.Fecha < d.P1), "
               "(SELECT date(max(c.Fecha)) FROM ControlLechero c WHERE c.IDAnimal = u.IDAnimal AND c.Fecha >= date(u.F) "
               "AND c.Fecha < d.P1) "
               "FROM d, u JOIN Animales a ON a.IDAnimal = u.IDAnimal "
               "JOIN Partos p ON p.IDAnimal = u.IDAnimal AND p.Fecha = u.F AND p.IDParto = u.N "
               "LEFT JOIN Animales cr ON cr.IDAnimal = p.IDCria WHERE"
             + kPresentes + kSinDestete,
         banco::periodoUltimoAnio},
        {"finished lactations", 16,
         kPeriodo
             + "SELECT p.IDAnimal, a.Nombre, a.NombreAlterno, p.IDParto, date(p.Fecha), cr.Nombre, "
               "julianday(date(e.Fin)) - julianday(date(p.Fecha)), "
               "(SELECT q.Condicion FROM CondicionCorporal q WHERE q.IDAnimal = p.IDAnimal AND q.Fecha < date(e.Fin, '+1 day') "
               "ORDER BY q.Fecha DESC LIMIT 1), "
               "(SELECT sum(c.Litros) FROM ControlLechero c WHERE c.IDAnimal = p.IDAnimal AND c.Fecha >= date(p.Fecha) "
               "AND c.Fecha < e.Fin) "
               "FROM d JOIN (SELECT w.IDAnimal AS A, w.FechaDestete AS Fin FROM DesteteCamada w, d "
               "WHERE w.FechaDestete >= d.I AND w.FechaDestete < d.F1 "
               "UNION SELECT s.IDAnimal, s.Fecha FROM Secado s, d WHERE s.Fecha >= d.I AND s.Fecha < d.F1) e "
               "JOIN Partos p ON p.IDAnimal = e.A AND p.IDParto > 0 AND p.Fecha = (SELECT max(q.Fecha) FROM Partos q "
               "WHERE q.IDAnimal = e.A AND q.IDParto > 0 AND q.Fecha < date(e.Fin, '+1 day')) "
               "JOIN Animales a ON a.IDAnimal = e.A LEFT JOIN Animales cr ON cr.IDAnimal = p.IDCria "
               "WHERE NOT EXISTS (SELECT 1 FROM DesteteCamada w WHERE w.IDAnimal = e.A AND w.FechaDestete >= date(p.Fecha) "
               "AND w.FechaDestete < e.Fin) AND NOT EXISTS (SELECT 1 FROM Secado s WHERE s.IDAnimal = e.A "
               "AND s.Fecha >= date(p.Fecha) AND s.Fecha < e.Fin)",
         banco::periodoUltimoAnio},
        {"sows to dry", 17,
         kEnLactancia
             + ", g AS (SELECT coalesce((SELECT CAST(Valor AS INTEGER) FROM ParametrosVarios WHERE Nombre = 'DiasGestacion' "
               "AND CAST(Valor AS INTEGER) > 0 LIMIT 1), 114) AS Dias), "
               "c AS (SELECT u.IDAnimal AS IDAnimal, u.N AS N, u.F AS F, "
               "(SELECT max(q.Fecha) FROM CaloresServicios q WHERE q.IDAnimal = u.IDAnimal AND q.EsServicio <> 0 "
               "AND q.Fecha > u.F AND q.Fecha < d.P1) AS S, "
               "(SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = u.IDAnimal AND q.Fecha > u.F AND q.Fecha < d.P1 "
               "ORDER BY q.Fecha DESC LIMIT 1) AS K FROM d, u) "
               "SELECT a.IDAnimal, a.Nombre, c.N, date(c.F), "
               "date(coalesce(c.S, datetime(k.Fecha, '-' || k.DiasGestacion || ' days')), '+' || (g.Dias - 60) || ' days') AS Secar "
               "FROM d, g, c JOIN Animales a ON a.IDAnimal = c.IDAnimal JOIN Palpaciones k ON k.rowid = c.K "
               "JOIN u ON u.IDAnimal = c.IDAnimal "
               "WHERE k.DiasGestacion > 0 AND k.Fecha >= coalesce(c.S, '') AND"
             + kPresentes + kSinDestete
             + "AND date(coalesce(c.S, datetime(k.Fecha, '-' || k.DiasGestacion || ' days')), "
               "'+' || (g.Dias - 60) || ' days') < d.P ORDER BY Secar, a.Nombre",
         banco::periodoUltimoAnio},
        {"weaning programme", 18,
         kEnLactancia
             + "SELECT a.IDAnimal, a.Nombre, a.NombreAlterno, ma.Nombre, pa.Nombre, " + raza("a.IDAnimal") + ", u.N, date(u.F), c.Nacidos, c.Momias, "
               "c.Mortinatos, c.NacidosVivos, c.PesoAlNacer, "
               "(SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDAnimalRecibe = u.IDAnimal AND t.IDCamadaRecibe = c.IDCamada "
               "AND t.FechaAtete < d.P1), "
               "(SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDAnimalEntrega = u.IDAnimal AND t.IDCamadaEntrega = c.IDCamada "
               "AND t.FechaAtete < d.P1), "
               "(SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m WHERE m.IDAnimal = u.IDAnimal AND m.IDCamada = c.IDCamada "
               "AND m.FechaMuerte < d.P1), "
               "julianday(d.P) - julianday(date(u.F)), date(u.F, '+21 days') "
               "FROM d, u JOIN Animales a ON a.IDAnimal = u.IDAnimal "
               "LEFT JOIN Animales ma ON ma.IDAnimal = a.IDMadre LEFT JOIN Animales pa ON pa.IDAnimal = a.IDPadre "
               "LEFT JOIN Camada c ON c.IDAnimal = u.IDAnimal AND c.IDParto = u.N WHERE"
             + kPresentes + kSinDestete,
         banco::periodoUltimoAnio},
    };
    return banco::correrListados(argc, argv, pares);
}
