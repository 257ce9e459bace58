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
    GuidAnimalValorizacion VARCHAR(38) COLLATE NOCASE DEFAULT ('{' || hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || substr('89AB', 1 + abs(random()) % 4, 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)) || '}')
);
CREATE INDEX AnimalValorizacion_Animal ON AnimalValorizacion (IDAnimal, Anio, Mes);
