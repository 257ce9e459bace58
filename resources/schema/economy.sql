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

-- Income and expense entries, each booked to an item of an activity.
CREATE TABLE Economia (
    IDTransaccion INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATETIME,
    IDActividad INTEGER,
    IDRubro INTEGER,
    Detalle VARCHAR(255),
    Valor CURRENCY,
    Ingreso BOOLEAN,
    Soporte VARCHAR(50),
    GuidEconomia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX Economia_Rubro ON Economia (IDRubro);
