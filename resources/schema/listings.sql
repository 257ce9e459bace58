-- Tables of the listing engine.

-- The listing period: exactly one row, always updated whole, never inserted or deleted by the
-- program. Readers use it as a one-row table in their statements.
CREATE TABLE FechasListados (
    Proyeccion DATETIME,
    Inicial DATETIME,
    Final DATETIME
);
INSERT INTO FechasListados (Proyeccion, Inicial, Final)
    VALUES ('2000-01-01 00:00:00', '1900-01-01 00:00:00', '2000-01-01 00:00:00');

-- Each animal's latest weighing: its weight and date.
CREATE VIEW sb_UltimoPesaje AS
SELECT p.IDAnimal AS IDAnimal, p.Peso AS UltimoPeso, p.Fecha AS FechaUltimoPesaje
FROM Pesajes p
WHERE p.Fecha IS NOT NULL
  AND p.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = p.IDAnimal AND q.Fecha IS NOT NULL
                 ORDER BY q.Fecha DESC LIMIT 1);

-- The sows of the relative-value listing: present females that have farrowed, with their
-- identification, parents, age (years, a point and months at the projection date) and last
-- parity; the columns holding "Calculado" are filled by the work-table engine.
CREATE VIEW vw_ListValRelativoVacas AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS Edad,
       (SELECT max(x.IDParto) FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha IS NOT NULL) AS "Núm. Últ. Parto",
       'Calculado' AS NumLactEval,
       'Calculado' AS "PartoVacaAño",
       'Calculado' AS PesoAjustadoCamadas,
       'Calculado' AS "KgsCerdaAño",
       'Calculado' AS MargenCarne,
       'Calculado' AS MargenVaca,
       'Calculado' AS ValorRelativoVaca
FROM Animales a
CROSS JOIN FechasListados fl
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
WHERE a.Sexo <> 0 AND a.Presente <> 0
  AND EXISTS (SELECT 1 FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.IDParto > 0 AND x.Fecha IS NOT NULL);
