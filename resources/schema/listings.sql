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

-- The current selection criteria of listings and reports: one row per admitted value of one
-- criterion item (Tipo 1, a list value shown as the list shows it) or per bound of one
-- comparison (Tipo 2, an operator character followed by the bound as typed). No key: the
-- writers look for an identical row before they add one. The criteria dialogs drop and create
-- it anew with this definition.
CREATE TABLE Filtro (Subsistema VARCHAR(255) CHECK (length(Subsistema) <= 255), Item VARCHAR(255) CHECK (length(Item) <= 255), Tipo INTEGER CHECK (Tipo BETWEEN 0 AND 255), Valor VARCHAR(255) CHECK (length(Valor) <= 255));

-- Saved filters: a named copy of the criteria, and its criteria rows.
CREATE TABLE FiltroPersonalizado (
    IDFiltroPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFiltroPersonalizado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE TABLE FiltroPersonalizadoDetalle (
    IDFiltroPersonalizadoDetalle INTEGER PRIMARY KEY AUTOINCREMENT,
    IDFiltroPersonalizado INTEGER,
    Subsistema VARCHAR(255),
    Item VARCHAR(255),
    Tipo INTEGER,
    Valor VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFiltroPersonalizadoDetalle VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX FiltroPersonalizadoDetalle_Filtro ON FiltroPersonalizadoDetalle (IDFiltroPersonalizado);

-- One row per dated weighing of an animal: the animal, the date, the weight, the gain since the
-- animal's first weighing and the date of that first weighing. Readers order an animal's rows by
-- date.
CREATE VIEW sb_GanDiariaPeso AS
SELECT p.IDAnimal AS Animal,
       p.Fecha AS Fecha,
       p.Peso AS Peso,
       p.Peso - (SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = p.IDAnimal AND q.Fecha IS NOT NULL
                 ORDER BY q.Fecha, q.rowid LIMIT 1) AS GPesoAcum,
       (SELECT min(q.Fecha) FROM Pesajes q WHERE q.IDAnimal = p.IDAnimal) AS PrimeraFecha
FROM Pesajes p
WHERE p.Fecha IS NOT NULL AND p.Peso IS NOT NULL;

-- One row per lactation of a female: the farrowing that opens it, its first milking (the
-- farrowing's first control, else the first recording marked first), and its end: the first
-- dry-off after the farrowing and before the next one (FinSinParto), else the next farrowing
-- (FinConParto). A lactation still running has no later farrowing and ends, for its readers,
-- on the last day of the calendar.
CREATE VIEW sb_Lactancias AS
SELECT x.IDAnimal AS IDAnimal,
       x.FechaParto AS FechaParto,
       x.PrimerOrdeno AS "PrimerOrdeño",
       CASE WHEN x.Secado IS NOT NULL THEN x.Secado
            WHEN x.Siguiente IS NULL THEN '9999-12-31 00:00:00' END AS FinSinParto,
       CASE WHEN x.Secado IS NULL THEN x.Siguiente END AS FinConParto
FROM (SELECT p.IDAnimal AS IDAnimal,
             p.Fecha AS FechaParto,
             coalesce(p.FechaPrimerControl,
                      (SELECT min(c.Fecha) FROM ControlLechero c
                       WHERE c.IDAnimal = p.IDAnimal AND c.EsPrimero <> 0 AND c.Fecha >= p.Fecha)) AS PrimerOrdeno,
             (SELECT min(s.Fecha) FROM Partos s
              WHERE s.IDAnimal = p.IDAnimal AND s.IDParto > 0 AND s.Fecha > p.Fecha) AS Siguiente,
             (SELECT min(d.Fecha) FROM Secado d
              WHERE d.IDAnimal = p.IDAnimal AND d.Fecha >= p.Fecha
                AND d.Fecha < coalesce((SELECT min(s.Fecha) FROM Partos s
                                        WHERE s.IDAnimal = p.IDAnimal AND s.IDParto > 0 AND s.Fecha > p.Fecha),
                                       '9999-12-31 00:00:00')) AS Secado
      FROM Partos p
      WHERE p.IDParto > 0 AND p.Fecha IS NOT NULL) x;
