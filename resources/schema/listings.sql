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

-- Each female's last service (heats that were not served do not count).
CREATE VIEW sb_UltimoServicio AS
SELECT cs.IDAnimal AS IDAnimal, max(cs.Fecha) AS FechaUltimoServicio
FROM CaloresServicios cs
WHERE cs.EsServicio <> 0
GROUP BY cs.IDAnimal;

-- One row per litter with its weaning: the dam, the farrowing date, the piglets' mean weight at
-- birth, and, from the litter weanings of the dam, the last weaning date, the piglets weaned and
-- their mean weight (weighted by the piglets of each weaning).
CREATE VIEW sb_camadas AS
SELECT c.IDCamada AS IDCamada, c.IDAnimal AS IDAnimal, c.IDParto AS IDParto, c.FechaCamada AS FechaCamada,
       c.Nacidos AS Nacidos, c.Momias AS Momias, c.Mortinatos AS Mortinatos, c.NacidosVivos AS NacidosVivos,
       c.PesoAlNacer AS PesoAlNacer,
       (SELECT max(d.FechaDestete) FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal)
           AS FechaDestete,
       (SELECT sum(d.NumeroLechonesDestetos) FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal)
           AS NumeroLechonesDestetos,
       (SELECT sum(d.PesoDestete * d.NumeroLechonesDestetos) / nullif(sum(d.NumeroLechonesDestetos), 0)
        FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal) AS PesoDestete
FROM Camada c;

-- One row per lactation: the farrowing that opens it and the dry-off that ends it (the first
-- one from that farrowing on, empty while she is in milk).
CREATE VIEW sb_PartoSecado AS
SELECT p.IDAnimal AS IDAnimal, p.IDParto AS IDParto, p.Fecha AS FechaParto,
       (SELECT min(s.Fecha) FROM Secado s WHERE s.IDAnimal = p.IDAnimal AND s.Fecha >= p.Fecha) AS FechaSecado
FROM Partos p
WHERE p.Fecha IS NOT NULL AND p.IDParto > 0;

-- The preventive treatments of the health plan that fall due a number of days from farrowing
-- (negative before it, positive after it).
CREATE VIEW sb_Preventivas AS
SELECT l.DescripcionTratamiento AS DescripcionTratamiento, p.Dias AS Dias
FROM ParamPreventiva p
INNER JOIN ListaPreventiva l ON l.IDPreventiva = p.IDTratamiento
WHERE p.Dias IS NOT NULL;

-- Each present animal's weight adjusted to the farm's adjustment age (EdadAjustePeso days, 270
-- when not set): its birth weight (its weighing on the day of birth, else the farm's default of
-- its sex) plus the gain per day up to its latest weighing, times the adjustment age; "-" when
-- it has no weighing after birth. Beside it, the animal's parents, its latest weighing with the
-- daily gain in grams since the weighing before and the gain in kilograms since the first, and
-- the day it reaches the adjustment age; the relative value is left to the work-table engine.
CREATE VIEW vw_PesosAjustados AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       a.NombreAlterno AS NombreAlterno,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       a.Sexo AS Sexo,
       date(a.FechaUltimo) AS PesajeUltimoFecha,
       a.UltimoPeso AS UltimoPeso,
       (SELECT CASE WHEN julianday(date(a.FechaUltimo)) > julianday(date(x.Fecha))
                    THEN printf('%.0f', 1000.0 * (a.UltimoPeso - x.Peso)
                                        / (julianday(date(a.FechaUltimo)) - julianday(date(x.Fecha)))) END
        FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha < a.FechaUltimo
        ORDER BY x.Fecha DESC, x.IDPesaje DESC LIMIT 1) AS GDP,
       (SELECT printf('%.1f', a.UltimoPeso - x.Peso) FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha IS NOT NULL
        ORDER BY x.Fecha, x.IDPesaje LIMIT 1) AS GanPesoAcum,
       CASE WHEN a.Nacimiento IS NULL THEN NULL
            ELSE date(a.Nacimiento, '+' || CAST(a.EdadAjuste AS INTEGER) || ' days') END AS "Fecha Edad Ajuste",
       CASE WHEN a.FechaUltimo IS NULL OR a.Nacimiento IS NULL OR julianday(a.FechaUltimo) <= julianday(a.Nacimiento) THEN '-'
            ELSE printf('%.2f', a.PesoNacer + (a.UltimoPeso - a.PesoNacer) / (julianday(a.FechaUltimo) - julianday(a.Nacimiento))
                                               * a.EdadAjuste) END AS PesoAjustado,
       'Calculado' AS ValorRelativo
FROM (SELECT b.*,
             (SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = b.IDAnimal AND x.Fecha = b.FechaUltimo ORDER BY x.IDPesaje DESC LIMIT 1)
                 AS UltimoPeso,
             coalesce((SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = b.IDAnimal AND x.Fecha >= date(b.Nacimiento)
                         AND x.Fecha < date(b.Nacimiento, '+1 day') LIMIT 1),
                      (SELECT CAST(v.Valor AS REAL) FROM ParametrosVarios v
                       WHERE v.Nombre = CASE WHEN b.Sexo <> 0 THEN 'PesoNacimientoHembras' ELSE 'PesoNacimientoMachos' END
                         AND trim(v.Valor) <> '' LIMIT 1), 0) AS PesoNacer
      FROM (SELECT an.IDAnimal AS IDAnimal, an.Nombre AS Nombre, an.NombreAlterno AS NombreAlterno, an.IDMadre AS IDMadre,
                   an.IDPadre AS IDPadre, an.Sexo AS Sexo, an.Nacimiento AS Nacimiento,
                   (SELECT x.Fecha FROM Pesajes x WHERE x.IDAnimal = an.IDAnimal AND x.Fecha IS NOT NULL
                    ORDER BY x.Fecha DESC LIMIT 1) AS FechaUltimo,
                   ea.EdadAjuste AS EdadAjuste
            FROM Animales an
            CROSS JOIN (SELECT coalesce((SELECT CAST(v.Valor AS REAL) FROM ParametrosVarios v
                                         WHERE v.Nombre = 'EdadAjustePeso' AND trim(v.Valor) <> '' LIMIT 1), 270) AS EdadAjuste) ea
            WHERE an.Presente <> 0
            LIMIT -1) b
      LIMIT -1) a
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
ORDER BY a.Nombre;
