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
CREATE INDEX Pastoreo_IDAnimal ON Pastoreo (IDAnimal, FechaEntrada);

CREATE TABLE ListaTipoInstalacion (
    IDTipoInstalacion INTEGER PRIMARY KEY,
    Nombre VARCHAR(50),
    GuidTipoInstalacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (1, 'Granja');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (2, 'Galpón');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (3, 'Corral');
INSERT INTO ListaTipoInstalacion (IDTipoInstalacion, Nombre) VALUES (4, 'Jaula');

-- The stays with the name of the animal (or lot) of each. The first three columns and the GUID
-- at the eighth place are fixed: the animal window's stays grid edits the rows through them. The
-- name comes from a sub-query so that a row deleted through the grid deletes the stay alone.
CREATE VIEW IF NOT EXISTS cns_Pastoreo AS
SELECT p.IDPotrero AS IDPotrero, p.FechaEntrada AS FechaEntrada, p.FechaSalida AS FechaSalida,
       p.IDAnimal AS IDAnimal, p.Creado AS Creado, p.Modificado AS Modificado,
       coalesce((SELECT a.Nombre FROM Animales a WHERE a.IDAnimal = p.IDAnimal),
                (SELECT l.Nombre FROM Lote l WHERE l.IDLote = p.IDAnimal)) AS Nombre,
       p.GuidPastoreo AS GuidPastoreo
FROM Pastoreo p;
