-- The stored views of the herd's reproduction listings: adult sows, sows in milk, gilts, boars,
-- services and cross-fosterings of the period, open gilts and sows, pregnant females. Each one
-- reads the females' state on the listing date from sb_EstadoHembras, so that a sow counts in
-- the same state in all of them. Each yields the animal's key first, then the page's columns in
-- the page's order; dates are written as "YYYY-MM-DD" so that they sort as text.

-- The litters of the females with their figures on the listing date: born, mummified,
-- stillborn, born alive, birth weight, piglets fostered in less those fostered out, dead, the
-- weaning day (the last one of the litter), weaned piglets, their mean weight, that weight
-- brought to 21 days of age (the gain per day from birth times 21, plus the birth weight) and
-- the litter's age at weaning. The listings join the litter of her latest parity.
CREATE VIEW sb_CamadasCerdas AS
SELECT x.*,
       CASE WHEN x.FechaDestete IS NULL OR x.PesoDestete IS NULL OR x.PesoAlNacer IS NULL
                 OR julianday(x.FechaDestete) <= julianday(x.FechaCamada) THEN NULL
            ELSE round((x.PesoDestete - x.PesoAlNacer) / (julianday(x.FechaDestete) - julianday(x.FechaCamada)) * 21
                       + x.PesoAlNacer, 2) END AS Ajustado21,
       CASE WHEN x.FechaDestete IS NULL OR x.FechaCamada IS NULL THEN NULL
            ELSE CAST(julianday(x.FechaDestete) - julianday(date(x.FechaCamada)) AS INTEGER) END AS EdadDestete
FROM (SELECT c.IDCamada AS IDCamada, c.IDAnimal AS IDAnimal, c.IDParto AS IDParto, c.FechaCamada AS FechaCamada,
             c.Nacidos AS Nacidos, c.Momias AS Momias, c.Mortinatos AS Mortinatos, c.NacidosVivos AS NacidosVivos,
             c.PesoAlNacer AS PesoAlNacer,
             coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a
                       WHERE a.IDAnimalRecibe = c.IDAnimal AND a.IDCamadaRecibe = c.IDCamada AND a.FechaAtete < f.Fin), 0)
             - coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a
                         WHERE a.IDAnimalEntrega = c.IDAnimal AND a.IDCamadaEntrega = c.IDCamada AND a.FechaAtete < f.Fin), 0)
                 AS Atetes,
             coalesce((SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m
                       WHERE m.IDAnimal = c.IDAnimal AND m.IDCamada = c.IDCamada AND m.FechaMuerte < f.Fin), 0) AS Muertos,
             (SELECT date(max(d.FechaDestete)) FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal AND d.FechaDestete < f.Fin) AS FechaDestete,
             (SELECT sum(d.NumeroLechonesDestetos) FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal AND d.FechaDestete < f.Fin) AS Destetos,
             (SELECT round(sum(d.PesoDestete * d.NumeroLechonesDestetos) / nullif(sum(d.NumeroLechonesDestetos), 0), 2)
              FROM DesteteCamada d
              WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal AND d.FechaDestete < f.Fin) AS PesoDestete
      FROM Camada c,
           (SELECT datetime(date(fl.Final), '+1 day') AS Fin FROM FechasListados fl LIMIT 1) f) x;

-- The breeding animals' identification as the listings show it: name, alternate name, dam,
-- sire, and the latest body-condition score on the listing date.
CREATE VIEW sb_FichaCerdas AS
SELECT a.IDAnimal AS IDAnimal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       (SELECT cc.Fecha FROM CondicionCorporal cc
        WHERE cc.IDAnimal = a.IDAnimal AND cc.Fecha < f.Fin ORDER BY cc.Fecha DESC LIMIT 1) AS FechaCondicion,
       (SELECT cc.Condicion FROM CondicionCorporal cc
        WHERE cc.IDAnimal = a.IDAnimal AND cc.Fecha < f.Fin ORDER BY cc.Fecha DESC LIMIT 1) AS Condicion
FROM Animales a,
     (SELECT datetime(date(fl.Final), '+1 day') AS Fin FROM FechasListados fl LIMIT 1) f
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre;

-- Adult sows: the females present on the listing date that have farrowed.
CREATE VIEW vw_ListVigenteVacas AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       f.Nombre AS "ID Animal",
       f.NombreAlterno AS NombreAlterno,
       f.Madre AS Madre,
       f.Padre AS Padre,
       'Calculado' AS Raza,
       e.EdadMeses AS Edad,
       e.NumPartos AS NumUltimoParto,
       date(e.FechaUltimoParto) AS FechaParto,
       u.Nacidos AS Nacidos,
       u.Momias AS Momias,
       u.Mortinatos AS Mortinatos,
       u.NacidosVivos AS NacidosVivos,
       u.PesoAlNacer AS "Peso nacimiento",
       u.Atetes AS Atetes,
       u.Muertos AS Muertos,
       u.FechaDestete AS FechaDestete,
       u.Destetos AS "Lechones Destetos",
       u.PesoDestete AS "Destete peso",
       u.Ajustado21 AS Ajustado_21,
       u.EdadDestete AS EdadDestete,
       e.DiasAbiertos AS DiasAbiertos,
       CASE WHEN e.ServiciosCiclo > 0 THEN e.ServiciosCiclo END AS NumUltimoServicio,
       date(e.FechaUltimoServicio) AS FechaUltimoServicio,
       t.Nombre AS Semental,
       date(e.PartoEsperado) AS PartoEsperado,
       date(f.FechaCondicion) AS FechaCondicion,
       f.Condicion AS Condicion
FROM sb_EstadoHembras e
INNER JOIN sb_FichaCerdas f ON f.IDAnimal = e.IDAnimal
LEFT JOIN sb_CamadasCerdas u ON u.IDAnimal = e.IDAnimal AND u.IDParto = e.NumPartos
LEFT JOIN Animales t ON t.IDAnimal = e.IDToroUltimoServicio
WHERE e.NumPartos > 0
ORDER BY f.Nombre, e.IDAnimal;
