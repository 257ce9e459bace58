-- Tables of the economy and the herd's valuation.

-- Value of each animal in each valued month.
CREATE TABLE AnimalValorizacion (
    IDAnimalValorizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Anio INTEGER,
    Mes INTEGER,
    Valor CURRENCY,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalValorizacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX AnimalValorizacion_Animal ON AnimalValorizacion (IDAnimal, Anio, Mes);
