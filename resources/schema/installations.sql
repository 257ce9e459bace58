-- Tables of the installations (farm, shed, pen, cage) and of the stays of animals in them.

CREATE TABLE Potreros (
    IDPotrero INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) COLLATE NOCASE,
    Area REAL,
    FuentesDeAgua VARCHAR(50),
    TipoPasto VARCHAR(50),
    Topografia VARCHAR(50),
    IDPastoreo INTEGER,
    Activo BOOLEAN DEFAULT -1,
    IDPersona INTEGER,
    Persona VARCHAR(50),
    Ubicacion VARCHAR(50),
    IDPotreroPadre INTEGER,
    TipoInstalacion INTEGER,
    IDNombreCompuesto VARCHAR(255) COLLATE NOCASE,
    IDDispositivoITH INTEGER,
    TipoPiso VARCHAR(50),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaPotrero VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Potreros_IDPotreroPadre ON Potreros (IDPotreroPadre);

-- One row per stay of an animal (or, on a farm worked by lots, of a lot) in an installation.
CREATE TABLE Pastoreo (
    IDPotrero INTEGER,
    IDAnimal INTEGER,
    FechaEntrada DATETIME,
    FechaSalida DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPastoreo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
-- An animal's stays by day, covering what the lists of who is present at a date read of them.
CREATE INDEX Pastoreo_IDAnimal ON Pastoreo (IDAnimal, FechaEntrada, FechaSalida, IDPotrero);
-- An installation's stays: those open now, those that cover a date.
CREATE INDEX Pastoreo_IDPotrero ON Pastoreo (IDPotrero, FechaSalida, FechaEntrada);
CREATE INDEX Pastoreo_GuidPastoreo ON Pastoreo (GuidPastoreo);

CREATE TABLE ListaTipoInstalacion (
    IDTipoInstalacion INTEGER PRIMARY KEY,
    Nombre VARCHAR(50),
    GuidTipoInstalacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (1, 'Granja');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (2, 'Galpón');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (3, 'Corral');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (4, 'Jaula');

-- How an installation keeps its animals; the record card keeps it without showing it.
CREATE TABLE ListaPastoreo (
    IDPastoreo INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    GuidTipoPastoreo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaPastoreo (IDPastoreo, Descripcion) VALUES (1, 'Confinamiento');
INSERT INTO ListaPastoreo (IDPastoreo, Descripcion) VALUES (2, 'Semiconfinamiento');
INSERT INTO ListaPastoreo (IDPastoreo, Descripcion) VALUES (3, 'Al aire libre');

-- The ids last listed in the installations window (animals, or lots on a fattening farm).
CREATE TABLE PastoreoVisual (
    IDAnimal INTEGER
);

-- The kinds of field work done on the installations.
CREATE TABLE ListaLabores (
    IDLabor INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(250) COLLATE NOCASE,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaLabor VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- The units of field work.
CREATE TABLE ListaUnidad (
    IDUnidad INTEGER PRIMARY KEY AUTOINCREMENT,
    Unidad VARCHAR(50) COLLATE NOCASE,
    GuidListaUnidad VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaUnidad (IDUnidad, Unidad) VALUES (1, 'Kilogramo');
INSERT INTO ListaUnidad (IDUnidad, Unidad) VALUES (2, 'Litro');
INSERT INTO ListaUnidad (IDUnidad, Unidad) VALUES (3, 'Unidad');
INSERT INTO ListaUnidad (IDUnidad, Unidad) VALUES (4, 'Hora');
INSERT INTO ListaUnidad (IDUnidad, Unidad) VALUES (5, 'Jornal');

-- One row per piece of field work done on an installation. `Detalle` holds the labour type.
CREATE TABLE Labores (
    IDLabor INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPotrero INTEGER,
    Fecha DATETIME,
    Detalle INTEGER,
    IDElemento INTEGER,
    Cantidad REAL,
    Unidades INTEGER,
    Valor REAL,
    IDListaCuentasKardex INTEGER,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidLaborRealizada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Labores_IDPotrero ON Labores (IDPotrero, Fecha);

-- Forage-yield measurements of an installation (not synchronised).
CREATE TABLE Aforos (
    IDPotrero INTEGER,
    Fecha DATETIME,
    Aforo REAL,
    Modificado DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX Aforos_IDPotrero ON Aforos (IDPotrero, Fecha);

-- Every stay with the name of its animal; on a fattening farm the stays are of lots, whose
-- names come in `NombreLote`. The first three columns and the GUID at the eighth place are fixed:
-- the animal window's stays grid edits the rows through them. The names are computed values
-- (a sub-query would still name its table as their origin), so that a row deleted through that
-- grid deletes the stay alone.
CREATE VIEW cns_Pastoreo AS
SELECT p.IDPotrero AS IDPotrero, p.FechaEntrada AS FechaEntrada, p.FechaSalida AS FechaSalida,
       p.IDAnimal AS IDAnimal, p.Creado AS Creado, p.Modificado AS Modificado,
       CAST((SELECT a.Nombre FROM Animales a WHERE a.IDAnimal = p.IDAnimal) AS VARCHAR(50)) AS Nombre,
       p.GuidPastoreo AS GuidPastoreo,
       CAST((SELECT l.Nombre FROM Lote l WHERE l.IDLote = p.IDAnimal) AS VARCHAR(50)) AS NombreLote
FROM Pastoreo p;

-- Each installation with the farm, shed, pen and cage on the path from it up to its farm (three
-- levels above it at most), each level taken by the type of the installation found there and
-- null for the levels below the installation itself; with the temperature-humidity logger of
-- each of those installations.
CREATE VIEW cns_PotreroNiveles AS
SELECT i0.IDPotrero,
    CASE 1 WHEN i0.TipoInstalacion THEN i0.IDPotrero WHEN i1.TipoInstalacion THEN i1.IDPotrero
           WHEN i2.TipoInstalacion THEN i2.IDPotrero WHEN i3.TipoInstalacion THEN i3.IDPotrero END AS IDGranja,
    CASE 2 WHEN i0.TipoInstalacion THEN i0.IDPotrero WHEN i1.TipoInstalacion THEN i1.IDPotrero
           WHEN i2.TipoInstalacion THEN i2.IDPotrero END AS IDGalpon,
    CASE 3 WHEN i0.TipoInstalacion THEN i0.IDPotrero WHEN i1.TipoInstalacion THEN i1.IDPotrero END AS IDCorral,
    CASE 4 WHEN i0.TipoInstalacion THEN i0.IDPotrero END AS IDJaula,
    CASE 1 WHEN i0.TipoInstalacion THEN i0.IDDispositivoITH WHEN i1.TipoInstalacion THEN i1.IDDispositivoITH
           WHEN i2.TipoInstalacion THEN i2.IDDispositivoITH WHEN i3.TipoInstalacion THEN i3.IDDispositivoITH END AS ITHGranja,
    CASE 2 WHEN i0.TipoInstalacion THEN i0.IDDispositivoITH WHEN i1.TipoInstalacion THEN i1.IDDispositivoITH
           WHEN i2.TipoInstalacion THEN i2.IDDispositivoITH END AS ITHGalpon,
    CASE 3 WHEN i0.TipoInstalacion THEN i0.IDDispositivoITH WHEN i1.TipoInstalacion THEN i1.IDDispositivoITH END AS ITHCorral,
    CASE 4 WHEN i0.TipoInstalacion THEN i0.IDDispositivoITH END AS ITHJaula
FROM Potreros i0
LEFT JOIN Potreros i1 ON i1.IDPotrero = i0.IDPotreroPadre
LEFT JOIN Potreros i2 ON i2.IDPotrero = i1.IDPotreroPadre
LEFT JOIN Potreros i3 ON i3.IDPotrero = i2.IDPotreroPadre;

-- The stays of animals with the levels of their installation. The animals come first (CROSS
-- JOIN keeps that order): the lists by name then read each animal's stays through its index,
-- whether or not the engine has statistics of the farm file. The installation filter of the
-- context menu copies each stay's own installation too.
CREATE VIEW cns_PastoreoGalpon AS
SELECT p.IDAnimal, a.Nombre, p.IDPotrero, p.FechaEntrada, p.FechaSalida, n.IDGranja, n.IDGalpon, n.IDCorral, n.IDJaula
FROM Animales a
CROSS JOIN Pastoreo p ON p.IDAnimal = a.IDAnimal
JOIN cns_PotreroNiveles n ON n.IDPotrero = p.IDPotrero;

-- The same for the stays of lots, with the logger of each level.
CREATE VIEW cns_LoteGalpon AS
SELECT p.IDAnimal AS IDLote, l.Nombre, p.FechaEntrada, p.FechaSalida, n.IDGranja, n.IDGalpon, n.IDCorral, n.IDJaula,
    n.ITHGranja, n.ITHGalpon, n.ITHCorral, n.ITHJaula
FROM Lote l
CROSS JOIN Pastoreo p ON p.IDAnimal = l.IDLote
JOIN cns_PotreroNiveles n ON n.IDPotrero = p.IDPotrero;
