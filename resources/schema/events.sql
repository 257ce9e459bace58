-- Tables of the reproductive and production records.

-- Farrowings: one row per farrowing, keyed by animal and parity number; every female carries a
-- parity-0 placeholder row with no date.
CREATE TABLE Partos (
    IDAnimal INTEGER,
    IDParto INTEGER,
    IDObservacion INTEGER,
    Fecha DATETIME,
    FechaPrimerControl DATETIME,
    IDCria INTEGER,
    Sexo BOOLEAN,
    Peso REAL,
    IDCria2 INTEGER,
    SexoCria2 BOOLEAN,
    PesoCria2 REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidParto VARCHAR(38) COLLATE NOCASE DEFAULT ('{' || hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || substr('89AB', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)) || '}')
);
CREATE INDEX Partos_Animal ON Partos (IDAnimal, IDParto);

-- Farrowing observations offered when a farrowing is recorded.
CREATE TABLE ListaObsParto (
    IDObservacion INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    GuidListaObservacionParto VARCHAR(38) COLLATE NOCASE DEFAULT ('{' || hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || substr('89AB', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)) || '}')
);

-- Weaning types; the template carries them.
CREATE TABLE TipoDestete (
    idTipoDestete INTEGER PRIMARY KEY,
    TipoDestete VARCHAR(50) COLLATE NOCASE
);
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (1, 'Normal');
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (2, 'Precoz');
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (3, 'Tardío');
