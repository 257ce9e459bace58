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
