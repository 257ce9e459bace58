-- Tables of the breed-society registration.

-- Height at the sacrum of an animal, in centimetres, one row per measurement.
CREATE TABLE ASacro (
    IDAnimal INTEGER,
    Fecha DATETIME,
    Altura REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ASacro_Animal ON ASacro (IDAnimal, Fecha);

-- Scrotal circumference of a male, one row per measurement.
CREATE TABLE PEscrotal (
    IDAnimal INTEGER,
    Fecha DATETIME,
    PEscrotal REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX PEscrotal_Animal ON PEscrotal (IDAnimal, Fecha);
