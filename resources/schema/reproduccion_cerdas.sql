-- The stored views of the herd's reproduction listings: adult sows, sows in milk, gilts, boars,
-- services and cross-fosterings of the period, open gilts and sows, pregnant females. Each one
-- reads the females' state on the listing date from sb_EstadoHembras, so that a sow counts in
-- the same state in all of them. Each yields the animal's key first, then the page's columns in
-- the page's order; dates are written as "YYYY-MM-DD" so that they sort as text, worked-out
-- weights and gains without trailing zeros.

-- The breeding animals' identification as the listings show it: name, alternate name, dam,
-- sire; and on the listing date: the latest body-condition score, the latest weighing with the
-- gain since the first one (in all and per day), the latest pregnancy check. Each column is one
-- lookup through the animal's index, so that a listing that joins a few animals reads only
-- theirs.
CREATE VIEW sb_FichaCerdas AS
SELECT a.IDAnimal AS IDAnimal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       (SELECT cc.Fecha FROM CondicionCorporal cc
        WHERE cc.IDAnimal = a.IDAnimal AND cc.Fecha < f.Fin ORDER BY cc.Fecha DESC LIMIT 1) AS FechaCondicion,
       (SELECT cc.Condicion FROM CondicionCorporal cc
        WHERE cc.IDAnimal = a.IDAnimal AND cc.Fecha < f.Fin ORDER BY cc.Fecha DESC LIMIT 1) AS Condicion,
       (SELECT max(pe.Fecha) FROM Pesajes pe
        WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin) AS FechaPesaje,
       (SELECT pe.Peso FROM Pesajes pe
        WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin
        ORDER BY pe.Fecha DESC, pe.IDPesaje DESC LIMIT 1) AS PesoUltimo,
       (SELECT CASE WHEN u.Peso IS NULL OR u.Fecha = q.Fecha THEN NULL
                    ELSE printf('%g', round(u.Peso - q.Peso, 2)) END
        FROM (SELECT pe.Peso AS Peso, pe.Fecha AS Fecha FROM Pesajes pe
              WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin
              ORDER BY pe.Fecha DESC, pe.IDPesaje DESC LIMIT 1) u,
             (SELECT pe.Peso AS Peso, pe.Fecha AS Fecha FROM Pesajes pe
              WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin
              ORDER BY pe.Fecha, pe.IDPesaje LIMIT 1) q) AS GananciaAcumulada,
       (SELECT CASE WHEN u.Peso IS NULL OR julianday(u.Fecha) <= julianday(q.Fecha) THEN NULL
                    ELSE printf('%g', round((u.Peso - q.Peso) / (julianday(u.Fecha) - julianday(q.Fecha)), 3)) END
        FROM (SELECT pe.Peso AS Peso, pe.Fecha AS Fecha FROM Pesajes pe
              WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin
              ORDER BY pe.Fecha DESC, pe.IDPesaje DESC LIMIT 1) u,
             (SELECT pe.Peso AS Peso, pe.Fecha AS Fecha FROM Pesajes pe
              WHERE pe.IDAnimal = a.IDAnimal AND pe.Peso > 0 AND pe.Fecha < f.Fin
              ORDER BY pe.Fecha, pe.IDPesaje LIMIT 1) q) AS GananciaDiaria,
       (SELECT max(pa.Fecha) FROM Palpaciones pa WHERE pa.IDAnimal = a.IDAnimal AND pa.Fecha < f.Fin) AS FechaPalpacion
FROM Animales a,
     (SELECT datetime(date(fl.Final), '+1 day') AS Fin FROM FechasListados fl LIMIT 1) f
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre;

-- The gilts: females present on the listing date that have not farrowed and are fit for service
-- (a female without a birth date: once she has been served or checked).
CREATE VIEW sb_NuliparasListado AS
SELECT e.*
FROM sb_EstadoHembras e
WHERE e.NumPartos = 0
  AND ((e.FechaApta IS NOT NULL AND e.FechaApta <= e.FechaListado)
       OR e.FechaUltimoServicio IS NOT NULL OR e.FechaPalpacion IS NOT NULL);

-- The sows: the females present on the listing date that have farrowed, with what the adult
-- sows' page and the sows in milk' page show of them: her latest litter with its figures up to
-- weaning (born, mummified, stillborn, born alive, birth weight, piglets fostered in less those
-- fostered out, dead, the weaning day (the last one of the litter), weaned piglets, their mean
-- weight, that weight brought to 21 days of age (the gain per day from birth times 21, plus the
-- birth weight) and the litter's age at weaning), her latest service of the cycle and body
-- condition. The litter's figures are worked out once per sow, in a subquery that is not merged.
CREATE VIEW sb_CerdasListado AS
SELECT CAST(z.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       z.EdadMeses AS Edad,
       z.NumPartos AS NumUltimoParto,
       date(z.FechaUltimoParto) AS FechaParto,
       z.Nacidos AS Nacidos,
       z.Momias AS Momias,
       z.Mortinatos AS Mortinatos,
       z.NacidosVivos AS NacidosVivos,
       z.PesoAlNacer AS "Peso nacimiento",
       CASE WHEN z.IDCamada IS NULL THEN NULL ELSE z.AtetesRecibidos - z.AtetesEntregados END AS Atetes,
       CASE WHEN z.IDCamada IS NULL THEN NULL ELSE z.Muertos END AS Muertos,
       date(z.FechaDestete) AS FechaDestete,
       z.Destetos AS "Lechones Destetos",
       CASE WHEN z.PesoDestete IS NULL THEN NULL ELSE printf('%g', z.PesoDestete) END AS "Destete peso",
       CASE WHEN z.FechaDestete IS NULL OR z.PesoDestete IS NULL OR z.PesoAlNacer IS NULL
                 OR julianday(z.FechaDestete) <= julianday(z.FechaCamada) THEN NULL
            ELSE printf('%g', round((z.PesoDestete - z.PesoAlNacer) / (julianday(z.FechaDestete) - julianday(z.FechaCamada))
                                    * 21 + z.PesoAlNacer, 2)) END AS Ajustado_21,
       CASE WHEN z.FechaDestete IS NULL OR z.FechaCamada IS NULL THEN NULL
            ELSE CAST(julianday(date(z.FechaDestete)) - julianday(date(z.FechaCamada)) AS INTEGER) END AS EdadDestete,
       z.DiasAbiertos AS DiasAbiertos,
       CASE WHEN z.ServiciosCiclo > 0 THEN z.ServiciosCiclo END AS NumUltimoServicio,
       date(z.FechaUltimoServicio) AS FechaUltimoServicio,
       t.Nombre AS Semental,
       date(z.PartoEsperado) AS PartoEsperado,
       date(f.FechaCondicion) AS FechaCondicion,
       f.Condicion AS Condicion,
       z.Lactando AS Lactando,
       f.Nombre AS Nombre
FROM (SELECT e.IDAnimal AS IDAnimal, e.EdadMeses AS EdadMeses, e.NumPartos AS NumPartos,
             e.FechaUltimoParto AS FechaUltimoParto, e.DiasAbiertos AS DiasAbiertos, e.ServiciosCiclo AS ServiciosCiclo,
             e.FechaUltimoServicio AS FechaUltimoServicio, e.IDToroUltimoServicio AS IDToroUltimoServicio,
             e.PartoEsperado AS PartoEsperado, e.Lactando AS Lactando,
             c.IDCamada AS IDCamada, c.FechaCamada AS FechaCamada, c.Nacidos AS Nacidos, c.Momias AS Momias,
             c.Mortinatos AS Mortinatos, c.NacidosVivos AS NacidosVivos, c.PesoAlNacer AS PesoAlNacer,
             coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a
                       WHERE a.IDAnimalRecibe = e.IDAnimal AND a.IDCamadaRecibe = c.IDCamada AND a.FechaAtete < e.FinListado), 0)
                 AS AtetesRecibidos,
             coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a
                       WHERE a.IDAnimalEntrega = e.IDAnimal AND a.IDCamadaEntrega = c.IDCamada
                         AND a.FechaAtete < e.FinListado), 0) AS AtetesEntregados,
             coalesce((SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m
                       WHERE m.IDAnimal = e.IDAnimal AND m.IDCamada = c.IDCamada AND m.FechaMuerte < e.FinListado), 0)
                 AS Muertos,
             (SELECT max(d.FechaDestete) FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = e.IDAnimal AND d.FechaDestete < e.FinListado) AS FechaDestete,
             (SELECT sum(d.NumeroLechonesDestetos) FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = e.IDAnimal AND d.FechaDestete < e.FinListado) AS Destetos,
             (SELECT round(sum(d.PesoDestete * d.NumeroLechonesDestetos) / nullif(sum(d.NumeroLechonesDestetos), 0), 2)
              FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = e.IDAnimal AND d.FechaDestete < e.FinListado) AS PesoDestete
      FROM sb_EstadoHembras e
      LEFT JOIN Camada c ON c.IDAnimal = e.IDAnimal AND c.IDParto = e.NumPartos
      WHERE e.NumPartos > 0
      LIMIT -1 OFFSET 0) z
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = z.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = z.IDToroUltimoServicio;

-- Adult sows.
CREATE VIEW vw_ListVigenteVacas AS
SELECT Animal, "ID Animal", NombreAlterno, Madre, Padre, Raza, Edad, NumUltimoParto, FechaParto, Nacidos, Momias,
       Mortinatos, NacidosVivos, "Peso nacimiento", Atetes, Muertos, FechaDestete, "Lechones Destetos", "Destete peso",
       Ajustado_21, EdadDestete, DiasAbiertos, NumUltimoServicio, FechaUltimoServicio, Semental, PartoEsperado,
       FechaCondicion, Condicion
FROM sb_CerdasListado
ORDER BY Nombre, CAST(Animal AS INTEGER);

-- Sows in milk on the listing date: their litter at birth, open days and body condition.
CREATE VIEW vw_ListVigenteCerdasLactancia AS
SELECT Animal, "ID Animal", NombreAlterno, Madre, Padre, Raza, Edad, NumUltimoParto, FechaParto, Nacidos, Momias,
       Mortinatos, NacidosVivos, "Peso nacimiento", DiasAbiertos, FechaCondicion, Condicion
FROM sb_CerdasListado
WHERE Lactando = 1
ORDER BY Nombre, CAST(Animal AS INTEGER);

-- The cross-fosterings of the listing period (both ends included), under the sow that gave the
-- piglets: her litter (its parity number), its sire, its piglets born alive, the piglets moved
-- and the sow and litter that took them.
CREATE VIEW vw_ListAtetes AS
SELECT CAST(at.IDAnimalEntrega AS TEXT) AS Animal,
       o.Nombre AS "Cerda Origen",
       o.NombreAlterno AS NombreAlterno,
       pa.Nombre AS Padre,
       co.IDParto AS NumeroParto,
       co.NacidosVivos AS NacidosVivos,
       date(at.FechaAtete) AS FechaAtete,
       at.NumeroLechones AS Atetes,
       d.Nombre AS "Cerda Destino",
       cd.IDParto AS "Parto número"
FROM FechasListados fl
INNER JOIN Atetes at ON at.FechaAtete >= date(fl.Inicial) AND at.FechaAtete < datetime(date(fl.Final), '+1 day')
LEFT JOIN Animales o ON o.IDAnimal = at.IDAnimalEntrega
LEFT JOIN Camada co ON co.IDCamada = at.IDCamadaEntrega
LEFT JOIN Animales pa ON pa.IDAnimal = co.IDPadre
LEFT JOIN Animales d ON d.IDAnimal = at.IDAnimalRecibe
LEFT JOIN Camada cd ON cd.IDCamada = at.IDCamadaRecibe
ORDER BY at.FechaAtete, o.Nombre, at.IDAtete;
CREATE INDEX IF NOT EXISTS Atetes_Fecha ON Atetes (FechaAtete);

-- Gilts: category (worked out by the work-table engine), parents, breed, age, open days, the
-- latest service of the cycle, the expected farrowing, the latest weighing and the gains.
CREATE VIEW vw_ListVigenteNovillas AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       'Calculado' AS "Categoría",
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       e.EdadMeses AS Edad,
       e.DiasAbiertos AS DiasAbiertos,
       CASE WHEN e.ServiciosCiclo > 0 THEN e.ServiciosCiclo END AS NumUltimoServicio,
       date(e.FechaUltimoServicio) AS FechaUltimoServicio,
       t.Nombre AS Semental,
       date(e.PartoEsperado) AS PartoEsperado,
       date(f.FechaPesaje) AS FechaPesaje,
       f.PesoUltimo AS PesajeUltimoPeso,
       f.GananciaDiaria AS "Pesaje ganancia diaria",
       f.GananciaAcumulada AS "Pesaje ganancia acumulada"
FROM sb_NuliparasListado e
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = e.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = e.IDToroUltimoServicio
ORDER BY f.Nombre, e.IDAnimal;

-- Boars: males present on the listing date kept for breeding or that served a female by then.
CREATE VIEW vw_ListVigenteMachos AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       'Calculado' AS "Categoría",
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL
            ELSE CAST((julianday(d.Dia) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) END AS Edad,
       date(f.FechaPesaje) AS FechaPesaje,
       f.PesoUltimo AS PesajeUltimoPeso,
       f.GananciaDiaria AS "Pesaje ganancia diaria",
       f.GananciaAcumulada AS "Pesaje ganancia acumulada"
FROM (SELECT date(fl.Final) AS Dia, datetime(date(fl.Final), '+1 day') AS Fin FROM FechasListados fl LIMIT 1) d
INNER JOIN Animales a
    ON (a.Fechadesalida >= d.Fin OR (a.Fechadesalida IS NULL AND a.Presente <> 0))
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = a.IDAnimal
WHERE a.Sexo = 0 AND coalesce(a.EsPajilla, 0) = 0
  AND (coalesce(a.FechaIngresoGranja, a.Nacimiento) IS NULL OR coalesce(a.FechaIngresoGranja, a.Nacimiento) < d.Fin)
  AND (a.Rep <> 0 OR EXISTS (SELECT 1 FROM CaloresServicios cs
                             WHERE cs.IDToro = a.IDAnimal AND cs.EsServicio <> 0 AND cs.Fecha < d.Fin))
ORDER BY f.Nombre, a.IDAnimal;
CREATE INDEX IF NOT EXISTS CaloresServicios_Toro ON CaloresServicios (IDToro);

-- The services of the listing period (both ends included), one row per service: its number in
-- the female's cycle (since her farrowing or abortion before it), the boar and his breed, the
-- open days up to it (from the end of the lactation before it, from the farrowing when she was
-- served in milk, for a gilt from the day she was fit), the inseminator; her latest pregnancy
-- check up to the period's end (findings and treatment); the expected farrowing and its parity
-- while the service stands on the period's end.
CREATE VIEW sb_ServiciosPeriodo AS
SELECT s.*,
       (SELECT count(*) FROM CaloresServicios c2
        WHERE c2.IDAnimal = s.IDAnimal AND c2.EsServicio <> 0 AND c2.Fecha > s.InicioCiclo
          AND (c2.Fecha < s.Fecha OR (c2.Fecha = s.Fecha AND c2.IDCalorServicio <= s.IDCalorServicio))) AS Numero,
       CASE WHEN s.PartoPrevio IS NULL THEN s.FechaApta
            ELSE coalesce((SELECT min(x.Fecha) FROM
                              (SELECT d.FechaDestete AS Fecha FROM DesteteCamada d
                               WHERE d.IDAnimal = s.IDAnimal AND d.FechaDestete >= s.PartoPrevio AND d.FechaDestete <= s.Fecha
                               UNION ALL
                               SELECT se.Fecha FROM Secado se
                               WHERE se.IDAnimal = s.IDAnimal AND se.Fecha >= s.PartoPrevio AND se.Fecha <= s.Fecha) x),
                          s.PartoPrevio) END AS InicioAbierto
FROM (SELECT r.*,
             CASE WHEN coalesce(r.AbortoPrevio, '') > coalesce(r.PartoPrevio, '') THEN r.AbortoPrevio
                  ELSE coalesce(r.PartoPrevio, '') END AS InicioCiclo
      FROM (SELECT cs.IDCalorServicio AS IDCalorServicio, cs.IDAnimal AS IDAnimal, cs.Fecha AS Fecha, cs.IDToro AS IDToro,
                   cs.IDEmpleado AS IDEmpleado, p.Fin AS Fin,
                   (SELECT max(pp.Fecha) FROM Partos pp
                    WHERE pp.IDAnimal = cs.IDAnimal AND pp.IDParto > 0 AND pp.Fecha < cs.Fecha) AS PartoPrevio,
                   (SELECT max(ab.Fecha) FROM Abortos ab WHERE ab.IDAnimal = cs.IDAnimal AND ab.Fecha < cs.Fecha) AS AbortoPrevio,
                   CASE WHEN a.Nacimiento IS NULL THEN NULL
                        ELSE datetime(a.Nacimiento, '+' || p.Apta || ' months') END AS FechaApta
            FROM (SELECT date(fl.Inicial) AS Inicio, datetime(date(fl.Final), '+1 day') AS Fin,
                         coalesce((SELECT CAST(pv.Valor AS INTEGER) FROM ParametrosVarios pv
                                   WHERE pv.Nombre = 'EdadAptaNovillas' AND CAST(pv.Valor AS INTEGER) > 0 LIMIT 1), 0) AS Apta
                  FROM FechasListados fl LIMIT 1) p
            INNER JOIN CaloresServicios cs ON cs.Fecha >= p.Inicio AND cs.Fecha < p.Fin
            INNER JOIN Animales a ON a.IDAnimal = cs.IDAnimal
            WHERE cs.EsServicio <> 0
            LIMIT -1 OFFSET 0) r
      LIMIT -1 OFFSET 0) s;
CREATE INDEX IF NOT EXISTS CaloresServicios_Fecha ON CaloresServicios (Fecha);

CREATE VIEW vw_ListServicios AS
SELECT CAST(s.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       s.Numero AS NumServ,
       date(s.Fecha) AS fServicio,
       t.Nombre AS Toro,
       'Calculado' AS RazaSemental,
       CASE WHEN s.InicioAbierto IS NULL OR s.InicioAbierto > s.Fecha THEN NULL
            ELSE CAST(julianday(date(s.Fecha)) - julianday(date(s.InicioAbierto)) AS INTEGER) END AS "Días abiertos",
       em.Nombre AS Inseminador,
       date(pa.Fecha) AS FechaPalpacion,
       trim(coalesce(h1.Descripcion, '') || ' ' || coalesce(h2.Descripcion, '') || ' '
            || coalesce(h3.Descripcion, '') || ' ' || coalesce(h4.Descripcion, '')) AS Hallazgos,
       pa.Tratamiento AS Tratamiento,
       CASE WHEN e.FechaServicioVigente = s.Fecha THEN date(e.PartoEsperado) END AS PartoEsperado,
       CASE WHEN e.FechaServicioVigente = s.Fecha THEN e.NumPartos + 1 END AS "Parto esperado número"
FROM sb_ServiciosPeriodo s
INNER JOIN Animales a ON a.IDAnimal = s.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = s.IDToro
LEFT JOIN ListaEmpleados em ON em.IDEmpleado = s.IDEmpleado
LEFT JOIN Palpaciones pa ON pa.IDPalpacion = (SELECT q.IDPalpacion FROM Palpaciones q
                                              WHERE q.IDAnimal = s.IDAnimal AND q.Fecha < s.Fin
                                              ORDER BY q.Fecha DESC, q.IDPalpacion DESC LIMIT 1)
LEFT JOIN ListaHallazgos h1 ON h1.IDHallazgo = pa.IDHallazgoOvarico
LEFT JOIN ListaHallazgos h2 ON h2.IDHallazgo = pa.IDHallazgoUtero
LEFT JOIN ListaHallazgos h3 ON h3.IDHallazgo = pa.IDHallazgoCervix
LEFT JOIN ListaHallazgos h4 ON h4.IDHallazgo = pa.IDHallazgoSecrecion
LEFT JOIN sb_EstadoHembras e ON e.IDAnimal = s.IDAnimal
ORDER BY a.Nombre, s.Fecha, s.IDCalorServicio;

-- Open gilts: gilts neither served nor pregnant on the listing date.
CREATE VIEW vw_ListNovillasVacias AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       e.EdadMeses AS Edad,
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       e.DiasAbiertos AS DiasAbiertos,
       date(f.FechaPesaje) AS FechaPesaje,
       f.PesoUltimo AS PesajeUltimoPeso,
       f.GananciaDiaria AS "Pesaje ganancia diaria",
       f.GananciaAcumulada AS "Pesaje ganancia acumulada",
       date(f.FechaCondicion) AS FechaCondicion,
       f.Condicion AS Condicion,
       CASE WHEN e.ServiciosCiclo > 0 THEN e.ServiciosCiclo END AS NumUltimoServicio,
       date(e.FechaUltimoServicio) AS FechaUltimoServicio,
       t.Nombre AS Semental,
       date(f.FechaPalpacion) AS FechaPalpacion
FROM sb_NuliparasListado e
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = e.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = e.IDToroUltimoServicio
WHERE e.Estado = 'Vacía'
ORDER BY f.Nombre, e.IDAnimal;

-- Open sows: sows that have farrowed, are not in milk, and are neither served nor pregnant on
-- the listing date.
CREATE VIEW vw_ListVacasVacias AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       e.EdadMeses AS Edad,
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       date(f.FechaPesaje) AS FechaPesaje,
       f.PesoUltimo AS PesajeUltimoPeso,
       date(f.FechaCondicion) AS FechaCondicion,
       f.Condicion AS Condicion,
       e.NumPartos AS NumUltimoParto,
       date(e.FechaUltimoParto) AS FechaParto,
       e.DiasAbiertos AS DiasAbiertos,
       CASE WHEN e.ServiciosCiclo > 0 THEN e.ServiciosCiclo END AS NumUltimoServicio,
       date(e.FechaUltimoServicio) AS FechaUltimoServicio,
       t.Nombre AS Semental,
       date(f.FechaPalpacion) AS FechaPalpacion
FROM sb_EstadoHembras e
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = e.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = e.IDToroUltimoServicio
WHERE e.NumPartos > 0 AND e.Lactando = 0 AND e.Estado = 'Vacía'
ORDER BY f.Nombre, e.IDAnimal;

-- Pregnant females: a pregnancy check found them pregnant and nothing ended it by the listing
-- date; their current parity, the service that stands, the latest weighing and condition, and
-- the farrowing expected (its parity and day).
CREATE VIEW "vw_ListHembrasPreñadas" AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       e.EdadMeses AS Edad,
       CASE WHEN e.NumPartos > 0 THEN e.NumPartos END AS "Parto actual número",
       date(e.FechaUltimoParto) AS FechaParto,
       CASE WHEN e.ServiciosCiclo > 0 AND e.FechaServicioVigente IS NOT NULL THEN e.ServiciosCiclo END AS "Servicio ult número",
       date(e.FechaServicioVigente) AS FechaServicio,
       t.Nombre AS Semental,
       e.DiasAbiertos AS DiasAbiertos,
       (SELECT em.Nombre FROM CaloresServicios cs INNER JOIN ListaEmpleados em ON em.IDEmpleado = cs.IDEmpleado
        WHERE cs.IDAnimal = e.IDAnimal AND cs.EsServicio <> 0 AND cs.Fecha = e.FechaServicioVigente
        ORDER BY cs.IDCalorServicio DESC LIMIT 1) AS Inseminador,
       date(f.FechaPesaje) AS FechaPesaje,
       f.PesoUltimo AS PesajeUltimoPeso,
       date(f.FechaCondicion) AS FechaCondicion,
       f.Condicion AS Condicion,
       e.NumPartos + 1 AS "Parto esperado número",
       date(e.PartoEsperado) AS PartoEsperado
FROM sb_EstadoHembras e
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = e.IDAnimal
LEFT JOIN Animales t ON t.IDAnimal = e.IDToroVigente
WHERE e.Estado = 'Preñada'
ORDER BY e.PartoEsperado, f.Nombre, e.IDAnimal;
