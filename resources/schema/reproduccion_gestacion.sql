-- The listings of pregnancy checks, farrowings, lactations, drying and weaning.
--
-- The views read the listing period from the one row of FechasListados: the projection date P
-- (the listing date, the period's last day F for a period), the period's first day I. Stored dates are "YYYY-MM-DD HH:MM:SS" text,
-- so "on or before day D" is "< the day after D" and such bounds still reach the rows through the
-- (IDAnimal, Fecha) indexes. An animal that left the farm on the listing date is gone on it.
-- Who is in milk, served, pregnant or open, and her days open, come from the female state view
-- (sb_EstadoHembras). Ages are whole months (days / 30.416); dates are shown as "YYYY-MM-DD";
-- worked-out milk figures with one decimal at most, a whole value without one, as the program
-- writes numbers. Date columns bear names that the work table takes for text: their totals
-- count and group them, as the pages' totals headers type them.

CREATE INDEX IF NOT EXISTS DesteteCamada_AnimalFecha ON DesteteCamada (IDAnimal, FechaDestete);
CREATE INDEX IF NOT EXISTS DesteteCamada_Fecha ON DesteteCamada (FechaDestete);
CREATE INDEX IF NOT EXISTS Secado_Fecha ON Secado (Fecha);
CREATE INDEX IF NOT EXISTS Partos_AnimalFecha ON Partos (IDAnimal, Fecha, IDParto);
CREATE INDEX IF NOT EXISTS Partos_Fecha ON Partos (Fecha);

-- The listing period as days: P the projection date, I and F the bounds of the period, and the
-- day after each as the exclusive upper bound of stored date-times.
CREATE VIEW sb_PeriodoGestacion AS
SELECT date(Proyeccion) AS P, date(Proyeccion, '+1 day') AS P1,
       date(Inicial) AS I, date(Final) AS F, date(Final, '+1 day') AS F1
FROM FechasListados LIMIT 1;

-- A lactation opens with a farrowing (parity 1 on) and ends at the first weaning of a litter of
-- hers or her first dry-off on or after the farrowing day, whichever comes first; the next
-- farrowing opens the next one (the female state view reads it the same way on its date).
--
-- The lactation each female is in at the projection date, from the female state on that date:
-- the farrowing that opened it, her age and state.
CREATE VIEW sb_LactacionVigente AS
SELECT e.IDAnimal AS IDAnimal, pt.IDParto AS IDParto, pt.Fecha AS FechaParto, pt.IDCria AS IDCria,
       date(e.FechaListado) AS P, date(e.FechaListado, '+1 day') AS P1, e.EdadMeses AS Edad, e.Estado AS Estado,
       e.PartoEsperado AS PartoEsperado
FROM (SELECT * FROM sb_EstadoHembras WHERE Lactando = 1) e
JOIN Partos pt ON pt.rowid = (SELECT q.rowid FROM Partos q WHERE q.IDAnimal = e.IDAnimal AND q.IDParto > 0
                              AND q.Fecha = e.FechaUltimoParto ORDER BY q.IDParto DESC LIMIT 1);

-- The lactations that ended in the period, found from the weanings and dry-offs of the period:
-- each such day of a female ends the lactation of her latest farrowing on or before it when no
-- weaning or dry-off came between that farrowing and it.
CREATE VIEW sb_LactacionTerminada AS
SELECT e.IDAnimal AS IDAnimal, pt.IDParto AS IDParto, pt.Fecha AS FechaParto, pt.IDCria AS IDCria,
       e.Fin AS FechaFin
FROM (SELECT w.IDAnimal AS IDAnimal, w.FechaDestete AS Fin
      FROM sb_PeriodoGestacion d JOIN DesteteCamada w ON w.FechaDestete >= d.I AND w.FechaDestete < d.F1
      UNION
      SELECT se.IDAnimal, se.Fecha
      FROM sb_PeriodoGestacion d JOIN Secado se ON se.Fecha >= d.I AND se.Fecha < d.F1) e
JOIN Partos pt ON pt.rowid = (SELECT q.rowid FROM Partos q WHERE q.IDAnimal = e.IDAnimal AND q.IDParto > 0
                              AND q.Fecha < date(e.Fin, '+1 day') ORDER BY q.Fecha DESC LIMIT 1)
WHERE NOT EXISTS (SELECT 1 FROM DesteteCamada w WHERE w.IDAnimal = e.IDAnimal
                  AND w.FechaDestete >= date(pt.Fecha) AND w.FechaDestete < e.Fin)
  AND NOT EXISTS (SELECT 1 FROM Secado se WHERE se.IDAnimal = e.IDAnimal
                  AND se.Fecha >= date(pt.Fecha) AND se.Fecha < e.Fin);

-- Milk controls with the control before each of the same female. In a lactation, the litres of
-- a control stand for every day since the control before it, or since the farrowing for the
-- first one (the test-interval method).
CREATE VIEW sb_ControlAnterior AS
SELECT c.IDAnimal AS IDAnimal, c.Fecha AS Fecha, coalesce(c.Litros, 0) AS Litros,
       (SELECT max(c2.Fecha) FROM ControlLechero c2 WHERE c2.IDAnimal = c.IDAnimal AND c2.Fecha < c.Fecha) AS Anterior
FROM ControlLechero c;

-- Farrowings of the period, one row per farrowing, with the litter, its sire and the intervals:
-- the last one ends with this farrowing, the average runs from her first farrowing to this one.
CREATE VIEW vw_ListPartosOcurridos AS
SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno, 'Calculado' AS Raza,
       CAST((julianday(date(p.Fecha)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) AS Edad,
       p.IDParto AS NumParto, date(p.Fecha) AS FechaDelParto, s.Nombre AS Semental,
       c.Nacidos AS CamadaNacidos, c.Momias AS CamadaMomias, c.Mortinatos AS CamadaMortinatos,
       c.NacidosVivos AS CamadaNacidosVivos, c.PesoAlNacer AS PesoLote,
       (SELECT count(*) FROM CamadaCria cc WHERE cc.IDCamada = c.IDCamada) AS "Total de crías",
       p.Peso AS Peso,
       CAST(julianday(date(p.Fecha))
            - julianday(date((SELECT max(q.Fecha) FROM Partos q
                              WHERE q.IDAnimal = p.IDAnimal AND q.IDParto > 0 AND q.Fecha < p.Fecha))) AS INTEGER) AS Interp,
       (SELECT CASE WHEN count(*) > 1
                    THEN CAST(round((julianday(date(p.Fecha)) - julianday(date(min(q.Fecha)))) / (count(*) - 1)) AS INTEGER) END
        FROM Partos q WHERE q.IDAnimal = p.IDAnimal AND q.IDParto > 0 AND q.Fecha <= p.Fecha) AS PromInterp
FROM sb_PeriodoGestacion d
JOIN Partos p ON p.Fecha >= d.I AND p.Fecha < d.F1 AND p.IDParto > 0
JOIN Animales a ON a.IDAnimal = p.IDAnimal
LEFT JOIN Camada c ON c.IDCamada = (SELECT c2.IDCamada FROM Camada c2
                                    WHERE c2.IDAnimal = p.IDAnimal AND c2.IDParto = p.IDParto LIMIT 1)
LEFT JOIN Animales s ON s.IDAnimal = c.IDPadre;

-- Lactations in progress at the projection date: days in milk, the milk so far and its daily
-- average up to the last control, the last control. A sow without controls shows 0 litres.
CREATE VIEW vw_ListLactVigentes AS
SELECT m.Animal AS Animal, m.Nombre AS Nombre, m.NombreAlterno AS NombreAlterno, m.Edad AS Edad,
       m.NumUltimoParto AS NumUltimoParto, m.UltParto AS FechaUltParto, m.Cria AS Cria, m.DiasLactancia AS DiasLactancia,
       rtrim(rtrim(printf('%.1f', coalesce(m.Acumulado, 0)), '0'), '.') AS AcumuladoLeche,
       CASE WHEN m.DiasUltimo > 0 THEN rtrim(rtrim(printf('%.1f', m.Acumulado / m.DiasUltimo), '0'), '.') END AS PromAcum,
       date(m.UltimoControl) AS FechaUltControl,
       coalesce((SELECT CASE WHEN c.Litros = CAST(c.Litros AS INTEGER) THEN CAST(c.Litros AS INTEGER) ELSE c.Litros END
                 FROM ControlLechero c WHERE c.IDAnimal = m.Animal AND c.Fecha = m.UltimoControl LIMIT 1), 0)
           AS LitrosUltimoCl
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             v.Edad AS Edad, v.IDParto AS NumUltimoParto, date(v.FechaParto) AS UltParto, cr.Nombre AS Cria,
             CAST(julianday(v.P) - julianday(date(v.FechaParto)) AS INTEGER) AS DiasLactancia,
             (SELECT sum(k.Litros * (julianday(date(k.Fecha)) - julianday(max(coalesce(date(k.Anterior), ''), date(v.FechaParto)))))
              FROM sb_ControlAnterior k WHERE k.IDAnimal = v.IDAnimal AND k.Fecha >= date(v.FechaParto)
                AND k.Fecha < v.P1) AS Acumulado,
             (SELECT max(k.Fecha) FROM ControlLechero k WHERE k.IDAnimal = v.IDAnimal AND k.Fecha >= date(v.FechaParto)
                AND k.Fecha < v.P1) AS UltimoControl,
             (SELECT julianday(date(max(k.Fecha))) - julianday(date(v.FechaParto)) FROM ControlLechero k
              WHERE k.IDAnimal = v.IDAnimal AND k.Fecha >= date(v.FechaParto) AND k.Fecha < v.P1) AS DiasUltimo
      FROM sb_LactacionVigente v
      JOIN Animales a ON a.IDAnimal = v.IDAnimal
      LEFT JOIN Animales cr ON cr.IDAnimal = v.IDCria
      LIMIT -1 OFFSET 0) m;

-- Lactations that ended in the period, by the day they ended: their length, the milk of the
-- whole lactation, its daily average over the lactation, the milk of its first 305 days, her
-- last body condition on or before the end and the last control.
CREATE VIEW vw_ListLactTerminadas AS
SELECT m.Animal AS Animal, m.Nombre AS Nombre, m.NombreAlterno AS NombreAlterno, m.Edad AS Edad,
       m.NumUltimoParto AS NumUltimoParto, m.UltParto AS FechaUltParto, m.Cria AS Cria,
       m.UltCondicion AS FechaUltCondicion, m.Cond AS Cond, m.DiasLactancia AS DiasLactancia,
       rtrim(rtrim(printf('%.1f', coalesce(m.Total, 0)), '0'), '.') AS "Lactancia total Lts",
       CASE WHEN m.DiasLactancia > 0 THEN rtrim(rtrim(printf('%.1f', coalesce(m.Total, 0) / m.DiasLactancia), '0'), '.') END
           AS "Leche/Día",
       rtrim(rtrim(printf('%.1f', coalesce(m.Total305, 0)), '0'), '.') AS Acumulado305,
       date(m.UltimoControl) AS FechaUltControl,
       (SELECT CASE WHEN c.Litros = CAST(c.Litros AS INTEGER) THEN CAST(c.Litros AS INTEGER) ELSE c.Litros END
        FROM ControlLechero c WHERE c.IDAnimal = m.Animal AND c.Fecha = m.UltimoControl LIMIT 1) AS Litros
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             CAST((julianday(date(l.FechaFin)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) AS Edad,
             l.IDParto AS NumUltimoParto, date(l.FechaParto) AS UltParto, cr.Nombre AS Cria,
             date(cc.Fecha) AS UltCondicion, cc.Condicion AS Cond,
             CAST(julianday(date(l.FechaFin)) - julianday(date(l.FechaParto)) AS INTEGER) AS DiasLactancia,
             (SELECT sum(k.Litros * (julianday(date(k.Fecha)) - julianday(max(coalesce(date(k.Anterior), ''), date(l.FechaParto)))))
              FROM sb_ControlAnterior k WHERE k.IDAnimal = l.IDAnimal AND k.Fecha >= date(l.FechaParto)
                AND k.Fecha < l.FechaFin) AS Total,
             (SELECT sum(k.Litros * (min(julianday(date(k.Fecha)) - julianday(date(l.FechaParto)), 305)
                                     - min(julianday(max(coalesce(date(k.Anterior), ''), date(l.FechaParto)))
                                           - julianday(date(l.FechaParto)), 305)))
              FROM sb_ControlAnterior k WHERE k.IDAnimal = l.IDAnimal AND k.Fecha >= date(l.FechaParto)
                AND k.Fecha < l.FechaFin) AS Total305,
             (SELECT max(k.Fecha) FROM ControlLechero k WHERE k.IDAnimal = l.IDAnimal AND k.Fecha >= date(l.FechaParto)
                AND k.Fecha < l.FechaFin) AS UltimoControl,
             l.FechaFin AS FechaFin, l.FechaParto AS FechaParto
      FROM sb_LactacionTerminada l
      JOIN Animales a ON a.IDAnimal = l.IDAnimal
      LEFT JOIN Animales cr ON cr.IDAnimal = l.IDCria
      LEFT JOIN CondicionCorporal cc ON cc.rowid = (SELECT c2.rowid FROM CondicionCorporal c2
                                                    WHERE c2.IDAnimal = l.IDAnimal AND c2.Fecha < date(l.FechaFin, '+1 day')
                                                    ORDER BY c2.Fecha DESC LIMIT 1)
      LIMIT -1 OFFSET 0) m
ORDER BY m.FechaFin, m.Nombre, m.FechaParto;

-- What the pregnancy-check listings show of a female at the projection date, from her state on
-- that date: her parity, days open, and the service and pregnancy check of her current cycle
-- (the service numbered within the cycle, with the days since it); her last weighing (with the
-- daily gain since the weighing before it, in grams a day, as the program writes it: whole,
-- thousands apart, none when nothing was gained or both fell on one day), body condition and
-- heat, each the latest on or before that day.
CREATE VIEW sb_FichaControlReproductivo AS
SELECT x.Animal AS Animal, x.Nombre AS Nombre, x.NombreAlterno AS NombreAlterno, x.Edad AS Edad,
       x.NumUltimoParto AS NumUltimoParto, x.UltParto AS UltParto, x.DiasAbiertos AS DiasAbiertos,
       x.UltPesaje AS UltPesaje, x.Peso AS Peso,
       CASE WHEN x.Gramos IS NULL OR x.Gramos = 0 THEN NULL
            WHEN abs(x.Gramos) >= 1000 THEN (x.Gramos / 1000) || ',' || substr('00' || (abs(x.Gramos) % 1000), -3)
            ELSE x.Gramos END AS GDP,
       x.UltCondicion AS UltCondicion, x.Cond AS Cond, x.fultcelo AS fultcelo, x.NumUltimoServicio AS NumUltimoServicio,
       x.FServicio AS FServicio, x.Semental AS Semental, x.Dias AS Dias,
       x.Animal AS IDAnimal, x.Estado AS Estado, x.FechaPalpacion AS FechaPalpacion
FROM (SELECT e.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno, e.EdadMeses AS Edad,
             CASE WHEN e.NumPartos > 0 THEN e.NumPartos END AS NumUltimoParto, date(e.FechaUltimoParto) AS UltParto,
             e.DiasAbiertos AS DiasAbiertos,
             date(pe.Fecha) AS UltPesaje, pe.Peso AS Peso,
             (SELECT CAST(round(1000.0 * (pe.Peso - q.Peso) / (julianday(date(pe.Fecha)) - julianday(date(q.Fecha))))
                          AS INTEGER)
              FROM Pesajes q WHERE q.IDAnimal = e.IDAnimal AND q.Fecha < pe.Fecha AND date(q.Fecha) < date(pe.Fecha)
              ORDER BY q.Fecha DESC LIMIT 1) AS Gramos,
             date(cc.Fecha) AS UltCondicion, cc.Condicion AS Cond,
             (SELECT date(max(h.Fecha)) FROM CaloresServicios h
              WHERE h.IDAnimal = e.IDAnimal AND h.Fecha < date(e.FechaListado, '+1 day')) AS fultcelo,
             CASE WHEN e.ServiciosCiclo > 0 THEN e.ServiciosCiclo END AS NumUltimoServicio,
             date(e.FechaUltimoServicio) AS FServicio, t.Nombre AS Semental,
             CAST(julianday(e.FechaListado) - julianday(date(e.FechaUltimoServicio)) AS INTEGER) AS Dias,
             e.Estado AS Estado, e.FechaPalpacion AS FechaPalpacion
      FROM sb_EstadoHembras e
      JOIN Animales a ON a.IDAnimal = e.IDAnimal
      LEFT JOIN Pesajes pe ON pe.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = e.IDAnimal
                                          AND q.Fecha < date(e.FechaListado, '+1 day') ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN CondicionCorporal cc ON cc.rowid = (SELECT q.rowid FROM CondicionCorporal q
                                                    WHERE q.IDAnimal = e.IDAnimal
                                                      AND q.Fecha < date(e.FechaListado, '+1 day')
                                                    ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN Animales t ON t.IDAnimal = e.IDToroUltimoServicio) x;

-- A check's finding: the descriptions of its findings, else whether it found her pregnant.
CREATE VIEW sb_HallazgoPalpacion AS
SELECT pa.IDPalpacion AS IDPalpacion,
       coalesce(nullif(trim(coalesce(h1.Descripcion || ' ', '') || coalesce(h2.Descripcion || ' ', '')
                            || coalesce(h3.Descripcion || ' ', '') || coalesce(h4.Descripcion, '')), ''),
                CASE WHEN pa.DiasGestacion > 0 THEN 'Preñada' ELSE 'Vacía' END) AS Hallazgos
FROM Palpaciones pa
LEFT JOIN ListaHallazgos h1 ON h1.IDHallazgo = pa.IDHallazgoOvarico
LEFT JOIN ListaHallazgos h2 ON h2.IDHallazgo = pa.IDHallazgoUtero
LEFT JOIN ListaHallazgos h3 ON h3.IDHallazgo = pa.IDHallazgoCervix
LEFT JOIN ListaHallazgos h4 ON h4.IDHallazgo = pa.IDHallazgoSecrecion;

-- The pregnancy checks carried out: each female on the farm checked in her current cycle (since
-- her last farrowing or abortion), gilts and sows, found pregnant or empty, with that check.
CREATE VIEW vw_ListPalpado AS
SELECT f.Animal AS Animal, f.Nombre AS Nombre, f.NombreAlterno AS NombreAlterno, f.Edad AS Edad,
       f.NumUltimoParto AS NumUltimoParto, f.UltParto AS FechaUltParto, f.DiasAbiertos AS DiasAbiertos,
       f.UltPesaje AS FechaUltPesaje, f.Peso AS Peso, f.GDP AS GDP, f.UltCondicion AS FechaUltCondicion, f.Cond AS Cond,
       f.fultcelo AS FechaUltCelo, f.NumUltimoServicio AS NumUltimoServicio, f.FServicio AS FechaUltServicio,
       f.Semental AS Semental, f.Dias AS Dias,
       date(pa.Fecha) AS FechaUltPalpacion,
       (SELECT h.Hallazgos FROM sb_HallazgoPalpacion h WHERE h.IDPalpacion = pa.IDPalpacion) AS Hallazgos,
       pa.Tratamiento AS Tratamiento
FROM sb_FichaControlReproductivo f
LEFT JOIN Palpaciones pa ON pa.rowid = (SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = f.IDAnimal
                                        AND q.Fecha = f.FechaPalpacion ORDER BY q.IDPalpacion DESC LIMIT 1)
WHERE f.FechaPalpacion IS NOT NULL
ORDER BY f.Nombre;

-- The weaning programme: the sows in milk at the projection date with their last litter: the
-- piglets fostered in less those fostered out, the dead, and those expected at weaning (born
-- alive, fostered, less the dead and any already weaned); the weaning is planned at the farm's
-- weaning age (EdadDestete, in days; 21 when not set) from the farrowing.
CREATE VIEW vw_ListDestetes AS
SELECT x.Animal AS Animal, x.Nombre AS Nombre, x.NombreAlterno AS NombreAlterno, x.Madre AS Madre, x.Padre AS Padre,
       'Calculado' AS Raza, x.Edad AS Edad, x.NumUltimoParto AS NumUltimoParto, x.UltParto AS FechaUltParto,
       x.Nacidos AS CamadaNacidos, x.Momias AS CamadaMomias, x.Mortinatos AS CamadaMortinatos,
       x.NacidosVivos AS CamadaNacidosVivos, x.PesoNacer AS "Peso nacimiento", x.Recibidos - x.Entregados AS CamadaAtetes,
       x.Muertos AS CamadaMuertos,
       coalesce(x.NacidosVivos, 0) + x.Recibidos - x.Entregados - x.Muertos - x.Destetados AS CamadaDestetosEsp,
       x.DiasLactancia AS DiasLactancia, x.fDestete AS FechaProyDestete
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             ma.Nombre AS Madre, pa.Nombre AS Padre,
             v.Edad AS Edad, v.IDParto AS NumUltimoParto, date(v.FechaParto) AS UltParto,
             c.Nacidos AS Nacidos, c.Momias AS Momias, c.Mortinatos AS Mortinatos, c.NacidosVivos AS NacidosVivos,
             c.PesoAlNacer AS PesoNacer,
             coalesce((SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDAnimalRecibe = v.IDAnimal
                       AND t.IDCamadaRecibe = c.IDCamada AND t.FechaAtete < v.P1), 0) AS Recibidos,
             coalesce((SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDAnimalEntrega = v.IDAnimal
                       AND t.IDCamadaEntrega = c.IDCamada AND t.FechaAtete < v.P1), 0) AS Entregados,
             coalesce((SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m WHERE m.IDAnimal = v.IDAnimal
                       AND m.IDCamada = c.IDCamada AND m.FechaMuerte < v.P1), 0) AS Muertos,
             coalesce((SELECT sum(w.NumeroLechonesDestetos) FROM DesteteCamada w WHERE w.IDCamada = c.IDCamada
                       AND w.FechaDestete < v.P1), 0) AS Destetados,
             CAST(julianday(v.P) - julianday(date(v.FechaParto)) AS INTEGER) AS DiasLactancia,
             date(v.FechaParto, '+' || coalesce((SELECT CAST(pv.Valor AS INTEGER) FROM ParametrosVarios pv
                                                 WHERE pv.Nombre = 'EdadDestete' AND CAST(pv.Valor AS INTEGER) > 0
                                                 LIMIT 1), 21) || ' days') AS fDestete,
             v.FechaParto AS FechaParto
      FROM sb_LactacionVigente v
      JOIN Animales a ON a.IDAnimal = v.IDAnimal
      LEFT JOIN Animales ma ON ma.IDAnimal = a.IDMadre
      LEFT JOIN Animales pa ON pa.IDAnimal = a.IDPadre
      LEFT JOIN Camada c ON c.IDCamada = (SELECT c2.IDCamada FROM Camada c2
                                          WHERE c2.IDAnimal = v.IDAnimal AND c2.IDParto = v.IDParto LIMIT 1)) x
ORDER BY x.FechaParto, x.Nombre;

-- The females that stand for a pregnancy check at the projection date: served in their current
-- cycle, with no check since that service.
CREATE VIEW vw_ListPalpaciones AS
SELECT f.Animal AS Animal, f.Nombre AS Nombre, f.NombreAlterno AS NombreAlterno, f.Edad AS Edad,
       f.NumUltimoParto AS NumUltimoParto, f.UltParto AS FechaUltParto, f.DiasAbiertos AS DiasAbiertos,
       f.UltPesaje AS FechaUltPesaje, f.Peso AS Peso, f.GDP AS GDP, f.UltCondicion AS FechaUltCondicion, f.Cond AS Cond,
       f.fultcelo AS FechaUltCelo, f.NumUltimoServicio AS NumUltimoServicio, f.FServicio AS FechaUltServicio,
       f.Semental AS Semental, f.Dias AS Dias,
       date(pa.Fecha) AS FechaUltPalpacion,
       (SELECT h.Hallazgos FROM sb_HallazgoPalpacion h WHERE h.IDPalpacion = pa.IDPalpacion) AS Hallazgos,
       pa.Tratamiento AS Tratamiento
FROM sb_FichaControlReproductivo f
LEFT JOIN Palpaciones pa ON pa.rowid = (SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = f.IDAnimal
                                        AND q.Fecha = f.FechaPalpacion ORDER BY q.IDPalpacion DESC LIMIT 1)
WHERE f.Estado = 'Servida'
ORDER BY f.Nombre;

-- The sows to dry: those in milk at the projection date and found pregnant again. The drying
-- date is sixty days before the expected farrowing. The listing keeps those whose drying date
-- comes before the projection date.
CREATE VIEW vw_ListVacasSecar AS
SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno, v.Edad AS Edad,
       v.IDParto AS NumUltimoParto, date(v.FechaParto) AS FechaUltParto, date(v.PartoEsperado) AS FechaProxParto,
       date(cc.Fecha) AS FechaUltCondicion, cc.Condicion AS Cond, date(v.PartoEsperado, '-60 days') AS FechaSecar
FROM sb_LactacionVigente v
JOIN Animales a ON a.IDAnimal = v.IDAnimal
LEFT JOIN CondicionCorporal cc ON cc.rowid = (SELECT q.rowid FROM CondicionCorporal q
                                              WHERE q.IDAnimal = v.IDAnimal AND q.Fecha < v.P1
                                              ORDER BY q.Fecha DESC LIMIT 1)
WHERE v.Estado = 'Preñada' AND v.PartoEsperado IS NOT NULL
ORDER BY FechaSecar, a.Nombre;
