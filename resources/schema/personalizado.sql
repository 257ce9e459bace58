-- Tables of user-defined reports and listings that the work-table engine reads: the field
-- catalogue, the operation catalogue, report definitions, saved listings and their fields, and
-- the grid of the report by time. The work tables themselves (Personalizado, Totales and their
-- copies) are made and dropped by the engine and are not part of the template.

-- The field catalogue: one row per field a user can put in a report or listing. `Consulta` is an
-- expression over the lot (alias a), the listing period (alias fl) and `Tabla`; empty for a
-- field whose value is calculated.
CREATE TABLE CampoPersonalizado (
    IDCampoPersonalizado INTEGER PRIMARY KEY,
    Nombre VARCHAR(100),
    Tipo VARCHAR(10),
    Consulta TEXT,
    Tabla VARCHAR(100),
    Activo BOOLEAN DEFAULT -1,
    Descripcion VARCHAR(255)
);
CREATE INDEX CampoPersonalizado_Nombre ON CampoPersonalizado (Nombre);

-- The aggregate operations of a report row (the same ids in every farm file).
CREATE TABLE TotalesOperaciones (
    IDTotalesOperaciones INTEGER PRIMARY KEY,
    Operacion VARCHAR(50)
);
INSERT INTO TotalesOperaciones (IDTotalesOperaciones, Operacion) VALUES
    (1, 'Conteo'), (2, 'Suma'), (3, 'Promedio'), (4, 'Máximo'), (5, 'Mínimo'), (6, 'Mediana'),
    (7, 'Conteo distintos');

-- Report definitions and their rows (saved filter x field x operation).
CREATE TABLE PersonalizadoDatos (
    IDPersonalizadoDatos INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(100),
    Fecha DATETIME,
    TipoPeriodo INTEGER,
    Periodos INTEGER,
    Periodicidad INTEGER,
    Temporal BOOLEAN DEFAULT 0,
    Tipo VARCHAR(1),
    IDCampoCategorico INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPersonalizadoDatos VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE TABLE PersonalizadoDetalle (
    IDPersonalizadoDetalle INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPersonalizadoDatos INTEGER,
    IDFiltroPersonalizado INTEGER,
    IDCampoPersonalizado INTEGER,
    IDTotalesOperaciones INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPersonalizadoDetalle VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX PersonalizadoDetalle_Datos ON PersonalizadoDetalle (IDPersonalizadoDatos);

-- Saved user-defined listings and their fields (listing 0 is the one being composed).
CREATE TABLE ListadoPersonalizado (
    IDListadoPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(100),
    IncluirNoPresentes BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListadoPersonalizado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE TABLE CampoListadoPersonalizado (
    IDCampoListadoPersonalizado INTEGER PRIMARY KEY AUTOINCREMENT,
    IDListadoPersonalizado INTEGER,
    IDCampoPersonalizado INTEGER,
    Agrupado INTEGER,
    Ordenado INTEGER,
    Orden INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCampoListadoPersonalizado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX CampoListadoPersonalizado_Listado ON CampoListadoPersonalizado (IDListadoPersonalizado);

-- The grid of a report by time: one row per report row, found by its number, and one value
-- column per period or category. The rows are kept; each report overwrites what it uses.
CREATE TABLE InformePorTiempoPersonalizado (
    "Número" INTEGER PRIMARY KEY,
    IDFiltro INTEGER DEFAULT 0,
    IDVariable INTEGER DEFAULT 0,
    IDOperacion INTEGER DEFAULT 0,
    "1" REAL, "2" REAL, "3" REAL, "4" REAL, "5" REAL, "6" REAL, "7" REAL, "8" REAL, "9" REAL, "10" REAL,
    "11" REAL, "12" REAL, "13" REAL, "14" REAL, "15" REAL, "16" REAL, "17" REAL, "18" REAL, "19" REAL, "20" REAL,
    "21" REAL, "22" REAL, "23" REAL, "24" REAL, "25" REAL, "26" REAL, "27" REAL, "28" REAL, "29" REAL, "30" REAL,
    "31" REAL, "32" REAL, "33" REAL, "34" REAL, "35" REAL, "36" REAL, "37" REAL, "38" REAL, "39" REAL, "40" REAL,
    "41" REAL, "42" REAL, "43" REAL, "44" REAL, "45" REAL, "46" REAL, "47" REAL, "48" REAL, "49" REAL, "50" REAL
);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
INSERT INTO InformePorTiempoPersonalizado ("Número") SELECT i FROM n;

-- The lots present in the listing period: started by its end and not closed before its start.
-- The lot's id is given as IDAnimal, the key of every work table.
CREATE VIEW sb_PresentesLote AS
SELECT l.IDLote AS IDAnimal
FROM Lote l, FechasListados fl
WHERE (l.FechaInicio IS NULL OR l.FechaInicio <= fl.Final)
  AND (l.FechaFin IS NULL OR l.FechaFin >= fl.Inicial);
