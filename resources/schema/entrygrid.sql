-- Tables written by the data-entry grid.

-- Abortions of a female: her running abortion number, the foetus' age in days and sex (0 male,
-- any other value female) and remarks.
CREATE TABLE Abortos (
    IDAnimal INTEGER,
    Aborto INTEGER,
    Fecha DATETIME,
    EdadFeto INTEGER,
    Sexo INTEGER,
    Observaciones VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAborto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Abortos_Animal ON Abortos (IDAnimal, Fecha);
