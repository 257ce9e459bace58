-- Each female's reproductive state on the listing date: the one reading of parity, lactation,
-- service, pregnancy check and days open that every reproduction listing shares, so that a sow
-- counts as open, served, pregnant or in milk in the same way in all of them.
--
-- The listing date is the end of the listing period (for a listing of one date, that date); an
-- event counts when it falls on that day or before. A female counts while she is present on the
-- listing date: she came before or on it and did not leave on it or before it.
--
-- The rules:
-- - parity: her latest dated farrowing (its number and day);
-- - her cycle starts at her latest farrowing or abortion, whichever came last;
-- - she is in milk from her latest farrowing until the first weaning of one of her litters or
--   her dry-off, whichever comes first;
-- - within the cycle, her latest pregnancy check decides when it came on or after her latest
--   service: pregnant when it found gestation days, open when it did not; without a check after
--   her latest service she is served (awaiting a check); without a service or check she is open;
-- - the standing service is her latest service of the cycle while she is served or pregnant; the
--   conception is that service, else the positive check's day less the gestation it found;
-- - expected farrowing: the conception plus the farm's gestation length (parameter
--   "DiasGestacion", 114 days when the farm has none);
-- - her open period starts at the end of her latest lactation, or after an abortion on the
--   abortion, or for a female that never farrowed on the day she is fit for service (birth plus
--   the farm's "EdadAptaNovillas" months); it runs to the standing service, else to the listing
--   date; a sow served again while in milk counts from her farrowing; a sow still in milk and
--   not served again shows the open days of the cycle that gave her litter (from the end of the
--   lactation before it, or the day she was fit, to the service before the farrowing); a female
--   not yet fit for service has no open days.

-- Each layer is read as a subquery that is not merged into the next one, so that each column is
-- worked out once per female however often the next layer names it. The layer is DISTINCT for
-- that (its rows are distinct anyway: one per female), not cut by "LIMIT -1 OFFSET 0": a DISTINCT
-- subquery still takes the conditions of the listing that reads it, so a listing of gilts works
-- out the cycle of the gilts alone, under the same rule.
--
-- The animals leave through their exit date; the listings find the ones present through it.
CREATE INDEX IF NOT EXISTS Animales_Fechadesalida ON Animales (Fechadesalida);
-- A female's farrowings, weanings and services are read by day within her own: the latest
-- farrowing, the first weaning after it and the services of the cycle come from the index alone
-- or from the few rows of the range, not from every row of her history.
CREATE INDEX IF NOT EXISTS Partos_AnimalFecha ON Partos (IDAnimal, Fecha, IDParto);
CREATE INDEX IF NOT EXISTS DesteteCamada_AnimalFecha ON DesteteCamada (IDAnimal, FechaDestete);
CREATE INDEX IF NOT EXISTS CaloresServicios_AnimalFechaServicio ON CaloresServicios (IDAnimal, Fecha, EsServicio);

-- Layer 1: the females present on the listing date, with the events that bound their cycle.
CREATE VIEW sb_EstadoHembrasBase AS
SELECT a.IDAnimal AS IDAnimal,
       f.Dia AS FechaListado,
       f.Fin AS FinListado,
       a.Nacimiento AS Nacimiento,
       a.Rep AS Rep,
       (SELECT p.IDParto FROM Partos p
        WHERE p.IDAnimal = a.IDAnimal AND p.IDParto > 0 AND p.Fecha IS NOT NULL AND p.Fecha < f.Fin
        ORDER BY p.Fecha DESC, p.IDParto DESC LIMIT 1) AS NumPartos,
       (SELECT max(p.Fecha) FROM Partos p
        WHERE p.IDAnimal = a.IDAnimal AND p.IDParto > 0 AND p.Fecha < f.Fin) AS FechaUltimoParto,
       (SELECT max(ab.Fecha) FROM Abortos ab WHERE ab.IDAnimal = a.IDAnimal AND ab.Fecha < f.Fin) AS FechaUltimoAborto,
       f.Gestacion AS Gestacion,
       CASE WHEN a.Nacimiento IS NULL THEN NULL
            ELSE datetime(a.Nacimiento, '+' || f.Apta || ' months') END AS FechaApta
FROM (SELECT date(fl.Final) || ' 00:00:00' AS Dia,
             datetime(date(fl.Final), '+1 day') AS Fin,
             coalesce((SELECT CAST(pv.Valor AS INTEGER) FROM ParametrosVarios pv
                       WHERE pv.Nombre = 'DiasGestacion' AND CAST(pv.Valor AS INTEGER) > 0 LIMIT 1), 114) AS Gestacion,
             coalesce((SELECT CAST(pv.Valor AS INTEGER) FROM ParametrosVarios pv
                       WHERE pv.Nombre = 'EdadAptaNovillas' AND CAST(pv.Valor AS INTEGER) > 0 LIMIT 1), 0) AS Apta
      FROM FechasListados fl LIMIT 1) f
INNER JOIN Animales a
    ON (a.Fechadesalida >= f.Fin OR (a.Fechadesalida IS NULL AND a.Presente <> 0))
WHERE a.Sexo <> 0 AND coalesce(a.EsPajilla, 0) = 0
  AND (coalesce(a.FechaIngresoGranja, a.Nacimiento) IS NULL OR coalesce(a.FechaIngresoGranja, a.Nacimiento) < f.Fin);

-- Layer 2: her cycle's start, the end of her lactation, her latest service and check of the cycle.
CREATE VIEW sb_EstadoHembrasCiclo AS
SELECT b.*,
       b.InicioCiclo0 AS InicioCiclo,
       CASE WHEN b.FechaUltimoParto IS NULL THEN NULL ELSE
           (SELECT min(x.Fecha) FROM
               (SELECT d.FechaDestete AS Fecha FROM DesteteCamada d
                WHERE d.IDAnimal = b.IDAnimal AND d.FechaDestete >= b.FechaUltimoParto AND d.FechaDestete < b.FinListado
                UNION ALL
                SELECT s.Fecha FROM Secado s
                WHERE s.IDAnimal = b.IDAnimal AND s.Fecha >= b.FechaUltimoParto AND s.Fecha < b.FinListado) x) END
           AS FinLactancia,
       (SELECT cs.IDCalorServicio FROM CaloresServicios cs
        WHERE cs.IDAnimal = b.IDAnimal AND cs.EsServicio <> 0 AND cs.Fecha > b.InicioCiclo0 AND cs.Fecha < b.FinListado
        ORDER BY cs.Fecha DESC, cs.IDCalorServicio DESC LIMIT 1) AS IDServicio,
       (SELECT count(*) FROM CaloresServicios cs
        WHERE cs.IDAnimal = b.IDAnimal AND cs.EsServicio <> 0 AND cs.Fecha > b.InicioCiclo0 AND cs.Fecha < b.FinListado)
           AS ServiciosCiclo,
       (SELECT pa.IDPalpacion FROM Palpaciones pa
        WHERE pa.IDAnimal = b.IDAnimal AND pa.Fecha > b.InicioCiclo0 AND pa.Fecha < b.FinListado
        ORDER BY pa.Fecha DESC, pa.IDPalpacion DESC LIMIT 1) AS IDPalpacion,
       -- The service that gave her latest litter, and the end of the lactation before it.
       CASE WHEN b.FechaUltimoParto IS NULL THEN NULL ELSE
           (SELECT max(cs.Fecha) FROM CaloresServicios cs
            WHERE cs.IDAnimal = b.IDAnimal AND cs.EsServicio <> 0 AND cs.Fecha < b.FechaUltimoParto) END AS ServicioParto,
       CASE WHEN b.FechaUltimoParto IS NULL THEN NULL ELSE
           (SELECT min(x.Fecha) FROM
               (SELECT d.FechaDestete AS Fecha FROM DesteteCamada d
                WHERE d.IDAnimal = b.IDAnimal AND d.FechaDestete >= b.PartoAnterior AND d.FechaDestete < b.FechaUltimoParto
                UNION ALL
                SELECT s.Fecha FROM Secado s
                WHERE s.IDAnimal = b.IDAnimal AND s.Fecha >= b.PartoAnterior AND s.Fecha < b.FechaUltimoParto) x) END
           AS FinLactanciaAnterior
FROM (SELECT DISTINCT e.*,
             CASE WHEN coalesce(e.FechaUltimoAborto, '') > coalesce(e.FechaUltimoParto, '') THEN e.FechaUltimoAborto
                  ELSE coalesce(e.FechaUltimoParto, '') END AS InicioCiclo0,
             CASE WHEN e.FechaUltimoParto IS NULL THEN NULL ELSE
                 (SELECT max(p.Fecha) FROM Partos p
                  WHERE p.IDAnimal = e.IDAnimal AND p.IDParto > 0 AND p.Fecha < e.FechaUltimoParto) END AS PartoAnterior
      FROM sb_EstadoHembrasBase e) b;

-- Layer 3: the state itself.
CREATE VIEW sb_EstadoHembras AS
SELECT y.IDAnimal AS IDAnimal,
       y.FechaListado AS FechaListado,
       y.FinListado AS FinListado,
       y.Nacimiento AS Nacimiento,
       y.Rep AS Rep,
       CASE WHEN y.Nacimiento IS NULL THEN NULL
            ELSE CAST(julianday(y.FechaListado) - julianday(date(y.Nacimiento)) AS INTEGER) END AS EdadDias,
       CASE WHEN y.Nacimiento IS NULL THEN NULL
            ELSE CAST((julianday(y.FechaListado) - julianday(date(y.Nacimiento))) / 30.416 AS INTEGER) END AS EdadMeses,
       coalesce(y.NumPartos, 0) AS NumPartos,
       y.FechaUltimoParto AS FechaUltimoParto,
       y.FechaUltimoAborto AS FechaUltimoAborto,
       y.FechaApta AS FechaApta,
       y.FinLactancia AS FinLactancia,
       CASE WHEN y.FechaUltimoParto IS NOT NULL AND y.FinLactancia IS NULL
                 AND coalesce(y.FechaUltimoAborto, '') <= y.FechaUltimoParto THEN 1 ELSE 0 END AS Lactando,
       y.ServiciosCiclo AS ServiciosCiclo,
       y.FechaServicio AS FechaUltimoServicio,
       y.IDToro AS IDToroUltimoServicio,
       y.FechaPalpacion AS FechaPalpacion,
       y.DiasPalpacion AS DiasGestacionPalpacion,
       y.Estado AS Estado,
       CASE WHEN y.Estado = 'Preñada' THEN 1 ELSE 0 END AS Preniada,
       CASE WHEN y.Estado <> 'Vacía' THEN y.FechaServicio END AS FechaServicioVigente,
       CASE WHEN y.Estado <> 'Vacía' THEN y.IDToro END AS IDToroVigente,
       y.Concepcion AS FechaConcepcion,
       CASE WHEN y.Concepcion IS NULL THEN NULL
            ELSE datetime(y.Concepcion, '+' || y.Gestacion || ' days') END AS PartoEsperado,
       y.InicioAbierto AS InicioAbierto,
       CASE WHEN y.InicioAbierto IS NULL AND y.FechaUltimoParto IS NOT NULL AND y.FinLactancia IS NULL
                 THEN y.DiasParto
            WHEN y.InicioAbierto IS NULL OR y.InicioAbierto > y.FechaListado THEN NULL
            ELSE max(0, CAST(julianday(date(CASE WHEN y.Estado <> 'Vacía' AND y.FechaServicio IS NOT NULL
                                                 THEN y.FechaServicio ELSE y.FechaListado END))
                             - julianday(date(y.InicioAbierto)) AS INTEGER)) END AS DiasAbiertos,
       y.DiasParto AS DiasAbiertosParto
FROM (SELECT z.*,
             CASE WHEN z.DiasPalpacion > 0 AND z.FechaPalpacion >= coalesce(z.FechaServicio, '') THEN 'Preñada'
                  WHEN z.FechaPalpacion IS NOT NULL AND z.FechaPalpacion >= coalesce(z.FechaServicio, '') THEN 'Vacía'
                  WHEN z.FechaServicio IS NOT NULL THEN 'Servida'
                  ELSE 'Vacía' END AS Estado,
             CASE WHEN z.DiasPalpacion > 0 AND z.FechaPalpacion >= coalesce(z.FechaServicio, '')
                       THEN coalesce(z.FechaServicio, datetime(z.FechaPalpacion, '-' || z.DiasPalpacion || ' days'))
                  WHEN z.FechaPalpacion IS NOT NULL AND z.FechaPalpacion >= coalesce(z.FechaServicio, '') THEN NULL
                  ELSE z.FechaServicio END AS Concepcion,
             CASE WHEN z.FechaUltimoAborto IS NOT NULL AND z.FechaUltimoAborto = z.InicioCiclo THEN z.FechaUltimoAborto
                  WHEN z.FechaUltimoParto IS NOT NULL
                       THEN coalesce(z.FinLactancia, CASE WHEN z.FechaServicio IS NOT NULL THEN z.FechaUltimoParto END)
                  ELSE coalesce(z.FechaApta, CASE WHEN z.FechaServicio IS NOT NULL THEN z.FechaServicio END) END
                 AS InicioAbierto,
             -- The open days of the cycle that gave her latest litter: from the end of the
             -- lactation before it (a first litter: from the day she was fit) to its service.
             CASE WHEN z.ServicioParto IS NULL THEN NULL
                  WHEN z.PartoAnterior IS NULL AND z.FechaApta IS NOT NULL AND z.FechaApta <= z.ServicioParto
                       THEN CAST(julianday(date(z.ServicioParto)) - julianday(date(z.FechaApta)) AS INTEGER)
                  WHEN z.PartoAnterior IS NOT NULL AND z.FinLactanciaAnterior IS NOT NULL
                       THEN CAST(julianday(date(z.ServicioParto)) - julianday(date(z.FinLactanciaAnterior)) AS INTEGER)
                  END AS DiasParto
      FROM (SELECT DISTINCT c.*,
                   cs.Fecha AS FechaServicio,
                   cs.IDToro AS IDToro,
                   pa.Fecha AS FechaPalpacion,
                   pa.DiasGestacion AS DiasPalpacion
            FROM sb_EstadoHembrasCiclo c
            LEFT JOIN CaloresServicios cs ON cs.IDCalorServicio = c.IDServicio
            LEFT JOIN Palpaciones pa ON pa.IDPalpacion = c.IDPalpacion) z) y;
