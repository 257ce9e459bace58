-- Stored queries of the animal history page and of the history picker. They read the whole life
-- of an animal, not the listing period: the page is the animal's complete record.

-- The animals present on the farm.
CREATE VIEW sb_Presentes AS
SELECT a.IDAnimal AS IDAnimal
FROM Animales a
WHERE a.Presente <> 0;

-- The services of each female (heats that were not served are left out): the boar's name and
-- main breed, and the employee who served her.
CREATE VIEW sb_Servicios AS
SELECT cs.IDAnimal AS IDAnimal, cs.Fecha AS FechaServicio, cs.IDToro AS IDToro, t.Nombre AS NombreToro,
       (SELECT r.Nombre FROM RazaAnimales ra INNER JOIN Razas r ON r.IDRaza = ra.IDRaza1
        WHERE ra.IDAnimal = cs.IDToro LIMIT 1) AS RazaToro,
       e.Nombre AS NombreEmpleado, cs.Observaciones AS Observaciones
FROM CaloresServicios cs
LEFT JOIN Animales t ON t.IDAnimal = cs.IDToro
LEFT JOIN ListaEmpleados e ON e.IDEmpleado = cs.IDEmpleado
WHERE cs.EsServicio <> 0;

-- The pregnancy checks of each female; the history page shows every column after the first two
-- under its own name.
CREATE VIEW sb_Palpaciones AS
SELECT p.IDAnimal AS IDAnimal, p.Fecha AS FechaPalpacion, p.DiasGestacion AS DiasGestacion,
       p.FechaPartoEsperado AS FechaPartoEsperado, p.Tratamiento AS Tratamiento
FROM Palpaciones p;

-- The farrowings of each female (not her parity-0 placeholder), with the observation noted.
CREATE VIEW sb_PartosHistoria AS
SELECT p.IDAnimal AS IDAnimal, p.IDParto AS IDParto, p.Fecha AS FechaParto, o.Descripcion AS Observacion
FROM Partos p
LEFT JOIN ListaObsParto o ON o.IDObservacion = p.IDObservacion
WHERE p.IDParto > 0;

-- The litters of each sow with their weaning (the last date, the piglets weaned and their mean
-- weight, as the litter listings give them), the piglets fostered in and out of them and the
-- piglets that died before weaning (each empty when there was none). Weanings are found by their
-- litter ("+" keeps the sow's index, which holds all her weanings, out of the plan); fosterings
-- and deaths through the sow, whose rows the indexes hold together.
CREATE VIEW sb_CamadasHistoria AS
SELECT c.IDCamada AS IDCamada, c.IDAnimal AS IDAnimal, c.FechaCamada AS FechaCamada, c.Nacidos AS Nacidos,
       c.Momias AS Momias, c.Mortinatos AS Mortinatos, c.NacidosVivos AS NacidosVivos, c.PesoAlNacer AS PesoAlNacer,
       (SELECT max(d.FechaDestete) FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND +d.IDAnimal = c.IDAnimal)
           AS FechaDestete,
       (SELECT sum(d.NumeroLechonesDestetos) FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND +d.IDAnimal = c.IDAnimal)
           AS NumeroLechonesDestetos,
       (SELECT sum(d.PesoDestete * d.NumeroLechonesDestetos) / nullif(sum(d.NumeroLechonesDestetos), 0)
        FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND +d.IDAnimal = c.IDAnimal) AS PesoDestete,
       (SELECT sum(a.NumeroLechones) FROM Atetes a WHERE a.IDAnimalRecibe = c.IDAnimal AND a.IDCamadaRecibe = c.IDCamada)
           AS AtetesPositivos,
       (SELECT sum(a.NumeroLechones) FROM Atetes a WHERE a.IDAnimalEntrega = c.IDAnimal AND a.IDCamadaEntrega = c.IDCamada)
           AS AtetesNegativos,
       (SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m WHERE m.IDAnimal = c.IDAnimal AND m.IDCamada = c.IDCamada)
           AS MuerteCamada
FROM Camada c;

-- Every weighing of each animal: the weight, the grams gained per day since the weighing before
-- it and the kilograms gained since the first one. The first weighing has no daily gain.
CREATE VIEW sb_HistoriaPesajes AS
SELECT p.IDAnimal AS IDAnimal, a.Nombre AS Nombre, p.Fecha AS FechaPesaje, p.Peso AS Peso,
       (SELECT CASE WHEN julianday(p.Fecha) > julianday(q.Fecha)
                    THEN CAST(round((p.Peso - q.Peso) * 1000 / (julianday(p.Fecha) - julianday(q.Fecha))) AS INTEGER) END
        FROM Pesajes q
        WHERE q.IDAnimal = p.IDAnimal AND (q.Fecha < p.Fecha OR (q.Fecha = p.Fecha AND q.IDPesaje < p.IDPesaje))
        ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1) AS GananciaDiaria,
       round(p.Peso - (SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = p.IDAnimal
                       ORDER BY q.Fecha, q.IDPesaje LIMIT 1), 2) AS GananciaAcumulada
FROM Pesajes p
LEFT JOIN Animales a ON a.IDAnimal = p.IDAnimal;

-- Every body-condition score of each animal.
CREATE VIEW sb_HistoriaCondicion AS
SELECT c.IDAnimal AS IDAnimal, a.Nombre AS Nombre, c.Fecha AS Fecha, c.Condicion AS Condicion
FROM CondicionCorporal c
LEFT JOIN Animales a ON a.IDAnimal = c.IDAnimal;

-- Every curative treatment of each animal: the page shows the date, diagnosis, treatment and
-- cost, the columns from the third on.
CREATE VIEW sb_HistoriaCurativa AS
SELECT c.IDAnimal AS Animal, a.NombreAlterno AS NombreAlterno, c.Fecha AS fCurativa, d.Descripcion AS Diagnostico,
       c.Tratamiento AS Tratamiento, c.Valor AS Valor
FROM Curativa c
LEFT JOIN Animales a ON a.IDAnimal = c.IDAnimal
LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico;

-- Every preventive treatment applied to each animal: the page shows the date, then the
-- treatment and the quantity, the columns from the fifth on.
CREATE VIEW sb_HistoriaPreventiva AS
SELECT p.IDAnimal AS Animal, a.Nombre AS Nombre, p.Fecha AS fPrevent, p.IDPreventivaAplicada AS IDPreventivaAplicada,
       l.DescripcionTratamiento AS Tratamiento, p.Valor AS Valor
FROM PreventivaAplicada p
LEFT JOIN Animales a ON a.IDAnimal = p.IDAnimal
LEFT JOIN ListaPreventiva l ON l.IDPreventiva = p.IDPreventiva;

-- One row per child of each animal, as its dam or as its sire: the child's parents, its age in
-- years and months at the listing's projection date, its sex and its last weighing (its date as
-- day/month/year, the weight without trailing zeros). The breed composition is worked out by
-- the work-table engine ("Calculado").
CREATE VIEW vw_ListHijosInventario AS
SELECT x.IDAnimal AS IDAnimal, h.IDAnimal AS IdHijo,
       -- "+": the page's order by name must not make the engine walk every animal by the name index.
       +h.Nombre AS NombreHijo, m.Nombre AS Madre, p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN h.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(fl.Proyeccion) - julianday(h.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(fl.Proyeccion) - julianday(h.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS EdadHijo,
       h.Sexo AS SexoHijo, h.Color AS Color, strftime('%d/%m/%Y', u.Fecha) AS UltPesaje,
       CASE WHEN u.Peso IS NULL THEN NULL ELSE printf('%g', u.Peso) END AS Kg
FROM Animales x
-- The children through the two parent indexes: a join on "mother or father" reads every animal.
INNER JOIN Animales h ON h.IDAnimal IN (SELECT a.IDAnimal FROM Animales a WHERE a.IDMadre = x.IDAnimal
                                        UNION ALL SELECT a.IDAnimal FROM Animales a WHERE a.IDPadre = x.IDAnimal)
CROSS JOIN FechasListados fl
LEFT JOIN Animales m ON m.IDAnimal = h.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = h.IDPadre
-- The child's latest weighing, picked as the latest-weighing view picks it, but looked up for
-- these children alone: joined to the view, the whole farm's latest weighings were worked out.
LEFT JOIN Pesajes u ON u.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = h.IDAnimal AND q.Fecha IS NOT NULL
                                  ORDER BY q.Fecha DESC LIMIT 1);
