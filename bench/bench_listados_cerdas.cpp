// The listings of the herd's females and boars through the listing run, each beside a
// hand-written SQL over the farm's own tables giving the same rows: adult sows, sows in milk,
// cross-fosterings, gilts, boars, services, open gilts and sows, pregnant females.
#include "ListadosBanco.h"

namespace {

// The females present on the listing date with the events of their cycle: latest farrowing and
// abortion, latest service and check of the cycle, end of the latest lactation.
const std::string Hembras = R"(
WITH d AS (SELECT date(Final) AS Dia, datetime(date(Final), '+1 day') AS Fin, date(Inicial) AS Inicio,
                  coalesce((SELECT CAST(Valor AS INTEGER) FROM ParametrosVarios WHERE Nombre = 'EdadAptaNovillas'
                            AND CAST(Valor AS INTEGER) > 0 LIMIT 1), 0) AS Apta
           FROM FechasListados LIMIT 1),
h AS (SELECT a.IDAnimal AS IDAnimal, a.Nombre AS Nombre, d.Dia AS Dia, d.Fin AS Fin,
             datetime(a.Nacimiento, '+' || d.Apta || ' months') AS Apta,
             (SELECT max(p.Fecha) FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND p.IDParto > 0 AND p.Fecha < d.Fin) AS UltParto,
             (SELECT max(ab.Fecha) FROM Abortos ab WHERE ab.IDAnimal = a.IDAnimal AND ab.Fecha < d.Fin) AS UltAborto
      FROM d, Animales a
      WHERE a.Sexo <> 0 AND coalesce(a.EsPajilla, 0) = 0
        AND (a.Fechadesalida >= d.Fin OR (a.Fechadesalida IS NULL AND a.Presente <> 0))
        AND (coalesce(a.FechaIngresoGranja, a.Nacimiento) IS NULL OR coalesce(a.FechaIngresoGranja, a.Nacimiento) < d.Fin)),
c AS (SELECT h.*, max(coalesce(h.UltParto, ''), coalesce(h.UltAborto, '')) AS Ciclo FROM h),
s AS (SELECT c.*,
             (SELECT max(cs.Fecha) FROM CaloresServicios cs WHERE cs.IDAnimal = c.IDAnimal AND cs.EsServicio <> 0
                AND cs.Fecha > c.Ciclo AND cs.Fecha < c.Fin) AS UltServ,
             (SELECT pa.Fecha FROM Palpaciones pa WHERE pa.IDAnimal = c.IDAnimal AND pa.Fecha > c.Ciclo AND pa.Fecha < c.Fin
              ORDER BY pa.Fecha DESC, pa.IDPalpacion DESC LIMIT 1) AS UltPalp,
             (SELECT pa.DiasGestacion FROM Palpaciones pa WHERE pa.IDAnimal = c.IDAnimal AND pa.Fecha > c.Ciclo
                AND pa.Fecha < c.Fin ORDER BY pa.Fecha DESC, pa.IDPalpacion DESC LIMIT 1) AS DiasPalp,
             CASE WHEN c.UltParto IS NULL THEN NULL ELSE
                 (SELECT min(x.f) FROM (SELECT dc.FechaDestete AS f FROM DesteteCamada dc WHERE dc.IDAnimal = c.IDAnimal
                                          AND dc.FechaDestete >= c.UltParto AND dc.FechaDestete < c.Fin
                                        UNION ALL SELECT se.Fecha FROM Secado se WHERE se.IDAnimal = c.IDAnimal
                                          AND se.Fecha >= c.UltParto AND se.Fecha < c.Fin) x) END AS FinLact
      FROM c),
e AS (SELECT s.*,
             CASE WHEN s.DiasPalp > 0 AND s.UltPalp >= coalesce(s.UltServ, '') THEN 'P'
                  WHEN s.UltPalp IS NOT NULL AND s.UltPalp >= coalesce(s.UltServ, '') THEN 'V'
                  WHEN s.UltServ IS NOT NULL THEN 'S' ELSE 'V' END AS Estado,
             CASE WHEN s.UltParto IS NOT NULL AND s.FinLact IS NULL AND coalesce(s.UltAborto, '') <= s.UltParto
                  THEN 1 ELSE 0 END AS Lactando
      FROM s)
)";

const std::string Ultimos = R"(
       (SELECT cc.Condicion FROM CondicionCorporal cc WHERE cc.IDAnimal = e.IDAnimal AND cc.Fecha < e.Fin
        ORDER BY cc.Fecha DESC LIMIT 1) AS Condicion,
       (SELECT pe.Peso FROM Pesajes pe WHERE pe.IDAnimal = e.IDAnimal AND pe.Peso > 0 AND pe.Fecha < e.Fin
        ORDER BY pe.Fecha DESC LIMIT 1) AS Peso,
       (SELECT t.Nombre FROM CaloresServicios cs INNER JOIN Animales t ON t.IDAnimal = cs.IDToro
        WHERE cs.IDAnimal = e.IDAnimal AND cs.Fecha = e.UltServ AND cs.EsServicio <> 0 LIMIT 1) AS Semental)";

} // namespace

int main(int argc, char** argv)
{
    const auto periodo = [] { banco::periodoUltimoAnio(); };
    const std::vector<banco::ParListado> pares = {
        {"adult sows", 3,
         Hembras + "SELECT e.IDAnimal, e.Nombre, e.UltParto, c.Nacidos, c.NacidosVivos, "
                   "(SELECT sum(dc.NumeroLechonesDestetos) FROM DesteteCamada dc WHERE dc.IDCamada = c.IDCamada "
                   "AND dc.FechaDestete < e.Fin) AS Destetos, e.UltServ, " + Ultimos + " FROM e "
                   "LEFT JOIN Camada c ON c.IDAnimal = e.IDAnimal AND c.IDParto = "
                   "(SELECT max(p.IDParto) FROM Partos p WHERE p.IDAnimal = e.IDAnimal AND p.Fecha = e.UltParto) "
                   "WHERE e.UltParto IS NOT NULL ORDER BY e.Nombre, e.IDAnimal",
         periodo, true},
        {"sows in milk", 67,
         Hembras + "SELECT e.IDAnimal, e.Nombre, e.UltParto, c.Nacidos, c.NacidosVivos, " + Ultimos + " FROM e "
                   "LEFT JOIN Camada c ON c.IDAnimal = e.IDAnimal AND c.IDParto = "
                   "(SELECT max(p.IDParto) FROM Partos p WHERE p.IDAnimal = e.IDAnimal AND p.Fecha = e.UltParto) "
                   "WHERE e.Lactando = 1 ORDER BY e.Nombre, e.IDAnimal",
         periodo, true},
        {"cross-fosterings", 68,
         "SELECT at.IDAnimalEntrega, o.Nombre, co.IDParto, co.NacidosVivos, at.FechaAtete, at.NumeroLechones, d.Nombre, "
         "cd.IDParto FROM FechasListados fl INNER JOIN Atetes at ON at.FechaAtete >= date(fl.Inicial) "
         "AND at.FechaAtete < datetime(date(fl.Final), '+1 day') LEFT JOIN Animales o ON o.IDAnimal = at.IDAnimalEntrega "
         "LEFT JOIN Camada co ON co.IDCamada = at.IDCamadaEntrega LEFT JOIN Animales d ON d.IDAnimal = at.IDAnimalRecibe "
         "LEFT JOIN Camada cd ON cd.IDCamada = at.IDCamadaRecibe ORDER BY at.FechaAtete, o.Nombre, at.IDAtete",
         periodo, true},
        {"gilts", 4,
         Hembras + "SELECT e.IDAnimal, e.Nombre, e.UltServ, " + Ultimos + " FROM e WHERE e.UltParto IS NULL "
                   "AND (e.Apta <= e.Dia OR e.UltServ IS NOT NULL OR e.UltPalp IS NOT NULL) ORDER BY e.Nombre, e.IDAnimal",
         periodo, true},
        {"boars", 5,
         "WITH d AS (SELECT datetime(date(Final), '+1 day') AS Fin FROM FechasListados LIMIT 1) "
         "SELECT a.IDAnimal, a.Nombre, (SELECT pe.Peso FROM Pesajes pe WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 "
         "AND pe.Fecha < d.Fin ORDER BY pe.Fecha DESC LIMIT 1) FROM d, Animales a WHERE a.Sexo = 0 "
         "AND coalesce(a.EsPajilla, 0) = 0 AND (a.Fechadesalida >= d.Fin OR (a.Fechadesalida IS NULL AND a.Presente <> 0)) "
         "AND (coalesce(a.FechaIngresoGranja, a.Nacimiento) IS NULL OR coalesce(a.FechaIngresoGranja, a.Nacimiento) < d.Fin) "
         "AND (a.Rep <> 0 OR EXISTS (SELECT 1 FROM CaloresServicios cs WHERE cs.IDToro = a.IDAnimal AND cs.EsServicio <> 0 "
         "AND cs.Fecha < d.Fin)) ORDER BY a.Nombre, a.IDAnimal",
         periodo, true},
        // The page also shows the findings and treatment of the latest check, and for the service
        // that stands on the listing date the farrowing it gives (the female's state above).
        {"services", 11,
         Hembras + ", p AS (SELECT date(Inicial) AS Inicio, datetime(date(Final), '+1 day') AS Fin, "
                   "coalesce((SELECT CAST(Valor AS INTEGER) FROM ParametrosVarios WHERE Nombre = 'DiasGestacion' "
                   "AND CAST(Valor AS INTEGER) > 0 LIMIT 1), 114) AS Gestacion FROM FechasListados LIMIT 1), "
                   "v AS (SELECT cs.IDCalorServicio, cs.IDAnimal, cs.Fecha, cs.IDToro, cs.IDEmpleado, p.Fin, p.Gestacion, "
                   "(SELECT max(pp.Fecha) FROM Partos pp WHERE pp.IDAnimal = cs.IDAnimal AND pp.IDParto > 0 AND pp.Fecha < cs.Fecha) "
                   "AS Previo FROM p INNER JOIN CaloresServicios cs ON cs.Fecha >= p.Inicio AND cs.Fecha < p.Fin "
                   "WHERE cs.EsServicio <> 0) "
                   "SELECT v.IDAnimal, a.Nombre, a.NombreAlterno, (SELECT count(*) FROM CaloresServicios c2 WHERE c2.IDAnimal = v.IDAnimal "
                   "AND c2.EsServicio <> 0 AND c2.Fecha <= v.Fecha AND c2.Fecha > coalesce(v.Previo, '')), v.Fecha, t.Nombre, "
                   "julianday(v.Fecha) - julianday(coalesce((SELECT min(d.FechaDestete) FROM DesteteCamada d WHERE d.IDAnimal = "
                   "v.IDAnimal AND d.FechaDestete >= v.Previo AND d.FechaDestete <= v.Fecha), v.Previo, a.Nacimiento)), em.Nombre, "
                   "pa.Fecha, h1.Descripcion, h2.Descripcion, h3.Descripcion, h4.Descripcion, pa.Tratamiento, "
                   "CASE WHEN e.Estado IN ('P', 'S') AND e.UltServ = v.Fecha THEN date(v.Fecha, '+' || v.Gestacion || ' days') END, "
                   "CASE WHEN e.Estado IN ('P', 'S') AND e.UltServ = v.Fecha THEN 1 + coalesce((SELECT max(x.IDParto) FROM Partos x "
                   "WHERE x.IDAnimal = v.IDAnimal AND x.Fecha = e.UltParto), 0) END "
                   "FROM v INNER JOIN Animales a ON a.IDAnimal = v.IDAnimal LEFT JOIN Animales t ON t.IDAnimal = v.IDToro "
                   "LEFT JOIN ListaEmpleados em ON em.IDEmpleado = v.IDEmpleado "
                   "LEFT JOIN Palpaciones pa ON pa.IDPalpacion = (SELECT q.IDPalpacion FROM Palpaciones q WHERE q.IDAnimal = "
                   "v.IDAnimal AND q.Fecha < v.Fin ORDER BY q.Fecha DESC, q.IDPalpacion DESC LIMIT 1) "
                   "LEFT JOIN ListaHallazgos h1 ON h1.IDHallazgo = pa.IDHallazgoOvarico "
                   "LEFT JOIN ListaHallazgos h2 ON h2.IDHallazgo = pa.IDHallazgoUtero "
                   "LEFT JOIN ListaHallazgos h3 ON h3.IDHallazgo = pa.IDHallazgoCervix "
                   "LEFT JOIN ListaHallazgos h4 ON h4.IDHallazgo = pa.IDHallazgoSecrecion "
                   "LEFT JOIN e ON e.IDAnimal = v.IDAnimal ORDER BY a.Nombre, v.Fecha, v.IDCalorServicio",
         periodo, true},
        {"open gilts", 8,
         Hembras + "SELECT e.IDAnimal, e.Nombre, " + Ultimos + " FROM e WHERE e.UltParto IS NULL AND e.Estado = 'V' "
                   "AND (e.Apta <= e.Dia OR e.UltServ IS NOT NULL OR e.UltPalp IS NOT NULL)",
         periodo},
        {"open sows", 9,
         Hembras + "SELECT e.IDAnimal, e.Nombre, " + Ultimos + " FROM e WHERE e.UltParto IS NOT NULL AND e.Lactando = 0 "
                   "AND e.Estado = 'V'",
         periodo},
        {"pregnant females", 13,
         Hembras + "SELECT e.IDAnimal, e.Nombre, e.UltServ, " + Ultimos + " FROM e WHERE e.Estado = 'P'",
         periodo},
    };
    return banco::correrListados(argc, argv, pares);
}
