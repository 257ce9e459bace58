-- Tables that the data-entry grid owns: the abortions that its farrowing rows record, and the
-- mastitis tests typed into its grid.

-- One row per abortion of a female, numbered per female in date order; the sex of the foetus
-- is 0 for a male and any other value for a female.
CREATE TABLE Abortos (
    IDAnimal INTEGER,
    Aborto SMALLINT,
    Fecha DATETIME,
    EdadFeto SMALLINT,
    Sexo INTEGER,
    Observaciones TEXT,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAborto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Abortos_Animal ON Abortos (IDAnimal, Fecha);

-- Mastitis tests: the score of each quarter from 0 to 10, empty when not scored. The total of a
-- test is never stored. Not synchronised.
CREATE TABLE ControlMastitis (
    IDControl INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    Ade_Der SMALLINT,
    Det_Der SMALLINT,
    Det_Izq SMALLINT,
    Ade_Izq SMALLINT,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ControlMastitis_Animal ON ControlMastitis (IDAnimal, Fecha);
