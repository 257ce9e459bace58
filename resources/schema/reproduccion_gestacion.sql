-- The listings of pregnancy checks, farrowings, lactations, drying and weaning.
--
-- Every view reads the listing period once, from the one row of FechasListados: the projection
-- date P, the period's first day I and last day F. Stored dates are "YYYY-MM-DD HH:MM:SS" text,
-- so "on or before day D" is "< the day after D" and such bounds still reach the rows through the
-- (IDAnimal, Fecha) indexes. An animal that left the farm on the listing date is gone on it.
-- Ages are whole months (days / 30.4375); dates are shown as "YYYY-MM-DD"; worked-out milk figures
-- with one decimal at most, a whole value without one, as the program writes numbers.

CREATE INDEX DesteteCamada_AnimalFecha ON DesteteCamada (IDAnimal, FechaDestete);
CREATE INDEX DesteteCamada_Fecha ON DesteteCamada (FechaDestete);
CREATE INDEX Secado_Fecha ON Secado (Fecha);
CREATE INDEX Partos_AnimalFecha ON Partos (IDAnimal, Fecha);
CREATE INDEX Partos_Fecha ON Partos (Fecha);

-- The listing period as days: P the projection date, I and F the bounds of the period, and the
-- day after each as the exclusive upper bound of stored date-times.
CREATE VIEW sb_PeriodoGestacion AS
SELECT date(Proyeccion) AS P, date(Proyeccion, '+1 day') AS P1,
       date(Inicial) AS I, date(Final) AS F, date(Final, '+1 day') AS F1
FROM FechasListados LIMIT 1;

-- A lactation opens with a farrowing (parity 1 on) and ends at the first weaning of a litter of
-- hers or her first dry-off on or after the farrowing day, whichever comes first, as long as it
-- comes before her next farrowing, which opens the next lactation.
--
-- The lactation each female on the farm is in at the projection date: her latest farrowing on
-- or before it, not yet ended by a weaning or a dry-off on or before that day. The set is read
-- apart (LIMIT -1 OFFSET 0) so that the listings that order it or add to it still reach the
-- females through the exit-date index and each farrowing through the female's own rows.
CREATE VIEW sb_LactacionVigente AS
SELECT u.IDAnimal AS IDAnimal, u.IDParto AS IDParto, u.FechaParto AS FechaParto, u.IDCria AS IDCria,
       u.P AS P, u.P1 AS P1
FROM (SELECT a.IDAnimal AS IDAnimal, pt.IDParto AS IDParto, pt.Fecha AS FechaParto, pt.IDCria AS IDCria,
             d.P AS P, d.P1 AS P1
      FROM sb_PeriodoGestacion d
      JOIN Animales a ON (a.Fechadesalida IS NULL OR a.Fechadesalida >= d.P1) AND a.Sexo <> 0
                         AND coalesce(a.EsPajilla, 0) = 0
      JOIN Partos pt ON pt.rowid = (SELECT q.rowid FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0
                                    AND q.Fecha < d.P1 ORDER BY q.Fecha DESC LIMIT 1)
      LIMIT -1 OFFSET 0) u
WHERE NOT EXISTS (SELECT 1 FROM DesteteCamada w WHERE w.IDAnimal = u.IDAnimal
                  AND w.FechaDestete >= date(u.FechaParto) AND w.FechaDestete < u.P1)
  AND NOT EXISTS (SELECT 1 FROM Secado se WHERE se.IDAnimal = u.IDAnimal
                  AND se.Fecha >= date(u.FechaParto) AND se.Fecha < u.P1);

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
       CAST((julianday(date(p.Fecha)) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
       p.IDParto AS NumParto, date(p.Fecha) AS FechaParto, s.Nombre AS Semental,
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
       m.NumUltimoParto AS NumUltimoParto, m.UltParto AS UltParto, m.Cria AS Cria, m.DiasLactancia AS DiasLactancia,
       rtrim(rtrim(printf('%.1f', coalesce(m.Acumulado, 0)), '0'), '.') AS AcumuladoLeche,
       CASE WHEN m.DiasUltimo > 0 THEN rtrim(rtrim(printf('%.1f', m.Acumulado / m.DiasUltimo), '0'), '.') END AS PromAcum,
       date(m.UltimoControl) AS UltControl,
       coalesce((SELECT CASE WHEN c.Litros = CAST(c.Litros AS INTEGER) THEN CAST(c.Litros AS INTEGER) ELSE c.Litros END
                 FROM ControlLechero c WHERE c.IDAnimal = m.Animal AND c.Fecha = m.UltimoControl LIMIT 1), 0)
           AS LitrosUltimoCl
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             CAST((julianday(v.P) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
             v.IDParto AS NumUltimoParto, date(v.FechaParto) AS UltParto, cr.Nombre AS Cria,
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
       m.NumUltimoParto AS NumUltimoParto, m.UltParto AS UltParto, m.Cria AS Cria,
       m.UltCondicion AS UltCondicion, m.Cond AS Cond, m.DiasLactancia AS DiasLactancia,
       rtrim(rtrim(printf('%.1f', coalesce(m.Total, 0)), '0'), '.') AS "Lactancia total Lts",
       CASE WHEN m.DiasLactancia > 0 THEN rtrim(rtrim(printf('%.1f', coalesce(m.Total, 0) / m.DiasLactancia), '0'), '.') END
           AS "Leche/Día",
       rtrim(rtrim(printf('%.1f', coalesce(m.Total305, 0)), '0'), '.') AS Acumulado305,
       date(m.UltimoControl) AS UltControl,
       (SELECT CASE WHEN c.Litros = CAST(c.Litros AS INTEGER) THEN CAST(c.Litros AS INTEGER) ELSE c.Litros END
        FROM ControlLechero c WHERE c.IDAnimal = m.Animal AND c.Fecha = m.UltimoControl LIMIT 1) AS Litros
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             CAST((julianday(date(l.FechaFin)) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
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

-- What the pregnancy-check listings show of a female at the projection date: her last
-- farrowing, weighing (with the daily gain since the weighing before it, in grams a day, as the
-- program writes it: whole, thousands apart, none when nothing was gained or both fell on one
-- day), body condition, heat, service (numbered within her current cycle, with the days since
-- it) and pregnancy check, each the latest on or before that day. Days open are worked out by
-- the work table's own rule. The females are read apart, through the exit-date index.
CREATE VIEW sb_FichaControlReproductivo AS
SELECT x.Animal AS Animal, x.Nombre AS Nombre, x.NombreAlterno AS NombreAlterno, x.Edad AS Edad,
       x.NumUltimoParto AS NumUltimoParto, x.UltParto AS UltParto, 'Calculado' AS DiasAbiertos,
       x.UltPesaje AS UltPesaje, x.Peso AS Peso,
       CASE WHEN x.Gramos IS NULL OR x.Gramos = 0 THEN NULL
            WHEN abs(x.Gramos) >= 1000 THEN (x.Gramos / 1000) || ',' || substr('00' || (abs(x.Gramos) % 1000), -3)
            ELSE x.Gramos END AS GDP,
       x.UltCondicion AS UltCondicion, x.Cond AS Cond, x.fultcelo AS fultcelo, x.NumUltimoServicio AS NumUltimoServicio,
       x.FServicio AS FServicio, x.Semental AS Semental, x.Dias AS Dias,
       x.Animal AS IDAnimal, x.FechaParto AS FechaParto, x.FechaServicio AS FechaServicio, x.P AS P, x.P1 AS P1
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             CAST((julianday(d.P) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
             pt.IDParto AS NumUltimoParto, date(pt.Fecha) AS UltParto,
             date(pe.Fecha) AS UltPesaje, pe.Peso AS Peso,
             (SELECT CAST(round(1000.0 * (pe.Peso - q.Peso) / (julianday(date(pe.Fecha)) - julianday(date(q.Fecha))))
                          AS INTEGER)
              FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < pe.Fecha AND date(q.Fecha) < date(pe.Fecha)
              ORDER BY q.Fecha DESC LIMIT 1) AS Gramos,
             date(cc.Fecha) AS UltCondicion, cc.Condicion AS Cond,
             (SELECT date(max(h.Fecha)) FROM CaloresServicios h WHERE h.IDAnimal = a.IDAnimal AND h.Fecha < d.P1) AS fultcelo,
             (SELECT count(*) FROM CaloresServicios n
              WHERE n.IDAnimal = a.IDAnimal AND n.EsServicio <> 0 AND n.Fecha <= sv.Fecha
                AND n.Fecha > coalesce(pt.Fecha, '')) AS NumUltimoServicio,
             date(sv.Fecha) AS FServicio, t.Nombre AS Semental,
             CAST(julianday(d.P) - julianday(date(sv.Fecha)) AS INTEGER) AS Dias,
             pt.Fecha AS FechaParto, sv.Fecha AS FechaServicio, d.P AS P, d.P1 AS P1
      FROM sb_PeriodoGestacion d
      JOIN Animales a ON (a.Fechadesalida IS NULL OR a.Fechadesalida >= d.P1) AND a.Sexo <> 0
                         AND coalesce(a.EsPajilla, 0) = 0
      LEFT JOIN Partos pt ON pt.rowid = (SELECT q.rowid FROM Partos q WHERE q.IDAnimal = a.IDAnimal AND q.IDParto > 0
                                         AND q.Fecha < d.P1 ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN Pesajes pe ON pe.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1
                                          ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN CondicionCorporal cc ON cc.rowid = (SELECT q.rowid FROM CondicionCorporal q
                                                    WHERE q.IDAnimal = a.IDAnimal AND q.Fecha < d.P1
                                                    ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN CaloresServicios sv ON sv.rowid = (SELECT q.rowid FROM CaloresServicios q
                                                   WHERE q.IDAnimal = a.IDAnimal AND q.EsServicio <> 0 AND q.Fecha < d.P1
                                                   ORDER BY q.Fecha DESC LIMIT 1)
      LEFT JOIN Animales t ON t.IDAnimal = sv.IDToro
      LIMIT -1 OFFSET 0) x;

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

-- The pregnancy checks carried out: each female on the farm whose latest check on or before the
-- projection date came in her current cycle (after her last farrowing), gilts and sows, found
-- pregnant or empty, with that check.
CREATE VIEW vw_ListPalpado AS
SELECT f.Animal AS Animal, f.Nombre AS Nombre, f.NombreAlterno AS NombreAlterno, f.Edad AS Edad,
       f.NumUltimoParto AS NumUltimoParto, f.UltParto AS UltParto, f.DiasAbiertos AS DiasAbiertos,
       f.UltPesaje AS UltPesaje, f.Peso AS Peso, f.GDP AS GDP, f.UltCondicion AS UltCondicion, f.Cond AS Cond,
       f.fultcelo AS fultcelo, f.NumUltimoServicio AS NumUltimoServicio, f.FServicio AS FServicio,
       f.Semental AS Semental, f.Dias AS Dias,
       date(pa.Fecha) AS fUltPalpacion,
       (SELECT h.Hallazgos FROM sb_HallazgoPalpacion h WHERE h.IDPalpacion = pa.IDPalpacion) AS Hallazgos,
       pa.Tratamiento AS Tratamiento
FROM sb_FichaControlReproductivo f
JOIN Palpaciones pa ON pa.rowid = (SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = f.IDAnimal AND q.Fecha < f.P1
                                   ORDER BY q.Fecha DESC LIMIT 1)
WHERE pa.Fecha > coalesce(f.FechaParto, '')
ORDER BY f.Nombre;

-- The weaning programme: the sows in milk at the projection date with their last litter: the
-- piglets fostered in less those fostered out, the dead, and those expected at weaning (born
-- alive, fostered, less the dead and any already weaned); the weaning is planned at the farm's
-- weaning age (EdadDestete, in days; 21 when not set) from the farrowing.
CREATE VIEW vw_ListDestetes AS
SELECT x.Animal AS Animal, x.Nombre AS Nombre, x.NombreAlterno AS NombreAlterno, x.Madre AS Madre, x.Padre AS Padre,
       'Calculado' AS Raza, x.Edad AS Edad, x.NumUltimoParto AS NumUltimoParto, x.UltParto AS UltParto,
       x.Nacidos AS CamadaNacidos, x.Momias AS CamadaMomias, x.Mortinatos AS CamadaMortinatos,
       x.NacidosVivos AS CamadaNacidosVivos, x.PesoNacer AS "Peso nacimiento", x.Recibidos - x.Entregados AS CamadaAtetes,
       x.Muertos AS CamadaMuertos,
       coalesce(x.NacidosVivos, 0) + x.Recibidos - x.Entregados - x.Muertos - x.Destetados AS CamadaDestetosEsp,
       x.DiasLactancia AS DiasLactancia, x.fDestete AS fDestete
FROM (SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
             ma.Nombre AS Madre, pa.Nombre AS Padre,
             CAST((julianday(v.P) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
             v.IDParto AS NumUltimoParto, date(v.FechaParto) AS UltParto,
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

-- The females that stand for a pregnancy check at the projection date: served after their last
-- farrowing (gilts: served at all), with no check, abortion or farrowing since that service.
CREATE VIEW vw_ListPalpaciones AS
SELECT f.Animal AS Animal, f.Nombre AS Nombre, f.NombreAlterno AS NombreAlterno, f.Edad AS Edad,
       f.NumUltimoParto AS NumUltimoParto, f.UltParto AS UltParto, f.DiasAbiertos AS DiasAbiertos,
       f.UltPesaje AS UltPesaje, f.Peso AS Peso, f.GDP AS GDP, f.UltCondicion AS UltCondicion, f.Cond AS Cond,
       f.fultcelo AS fultcelo, f.NumUltimoServicio AS NumUltimoServicio, f.FServicio AS FServicio,
       f.Semental AS Semental, f.Dias AS Dias,
       date(pa.Fecha) AS fUltPalpacion,
       (SELECT h.Hallazgos FROM sb_HallazgoPalpacion h WHERE h.IDPalpacion = pa.IDPalpacion) AS Hallazgos,
       pa.Tratamiento AS Tratamiento
FROM sb_FichaControlReproductivo f
LEFT JOIN Palpaciones pa ON pa.rowid = (SELECT q.rowid FROM Palpaciones q WHERE q.IDAnimal = f.IDAnimal
                                        AND q.Fecha < f.P1 ORDER BY q.Fecha DESC LIMIT 1)
WHERE f.FechaServicio IS NOT NULL
  AND f.FechaServicio > coalesce(f.FechaParto, '')
  AND (pa.Fecha IS NULL OR date(pa.Fecha) < date(f.FechaServicio))
  AND NOT EXISTS (SELECT 1 FROM Abortos ab WHERE ab.IDAnimal = f.IDAnimal
                  AND ab.Fecha >= date(f.FechaServicio) AND ab.Fecha < f.P1)
ORDER BY f.Nombre;

-- The sows to dry: those in milk at the projection date and pregnant again, by a conception
-- after the farrowing that gave their litter. The expected farrowing is the conception plus the
-- farm's gestation length (DiasGestacion; 114 days when not set), the drying date sixty days
-- before it. The listing keeps those whose drying date comes before the projection date.
CREATE VIEW vw_ListVacasSecar AS
SELECT a.IDAnimal AS Animal, a.Nombre AS Nombre, a.NombreAlterno AS NombreAlterno,
       CAST((julianday(v.P) - julianday(date(a.Nacimiento))) / 30.4375 AS INTEGER) AS Edad,
       v.IDParto AS NumUltimoParto, date(v.FechaParto) AS UltParto,
       date(fc.FechaConcepcion, '+' || g.Dias || ' days') AS PartoEsperado,
       date(cc.Fecha) AS UltCondicion, cc.Condicion AS Cond,
       date(fc.FechaConcepcion, '+' || (g.Dias - 60) || ' days') AS FechaSecar
FROM sb_LactacionVigente v
JOIN sb_FechaConcepcion fc ON fc.IDAnimal = v.IDAnimal AND fc.FechaConcepcion > v.FechaParto
                           AND fc.FechaConcepcion < v.P1
JOIN (SELECT coalesce((SELECT CAST(pv.Valor AS INTEGER) FROM ParametrosVarios pv
                       WHERE pv.Nombre = 'DiasGestacion' AND CAST(pv.Valor AS INTEGER) > 0 LIMIT 1), 114) AS Dias) g
JOIN Animales a ON a.IDAnimal = v.IDAnimal
LEFT JOIN CondicionCorporal cc ON cc.rowid = (SELECT q.rowid FROM CondicionCorporal q
                                              WHERE q.IDAnimal = v.IDAnimal AND q.Fecha < v.P1
                                              ORDER BY q.Fecha DESC LIMIT 1)
ORDER BY FechaSecar, a.Nombre;
