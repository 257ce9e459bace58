-- Tables of the supplies inventory and the semen inventory.

-- Entries of supplies; the value is that of the whole entry.
CREATE TABLE EntradasKardex (
    IDEntradaKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    Fecha DATETIME,
    Proveedor VARCHAR(255),
    Cantidad REAL,
    Valor REAL,
    Restante INTEGER,
    Factura VARCHAR(50),
    IDMotivoCompraKardex INTEGER,
    IDProveedor INTEGER,
    IDEntradaSemen INTEGER,
    Usuario VARCHAR(50),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidKardexEntrada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX EntradasKardex_Elemento ON EntradasKardex (IDElemento, Fecha);

-- Exits of supplies, valued at the element's weighted unit value of their day.
CREATE TABLE SalidasKardex (
    IDSalidaKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    Fecha DATETIME,
    Motivo VARCHAR(255),
    Cantidad REAL,
    Valor CURRENCY,
    IDMotivoSalidaKardex INTEGER,
    IDListaCuentasKardex INTEGER,
    IDAnimal INTEGER,
    IDSalidaSemen INTEGER,
    Usuario VARCHAR(50),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidKardexSalida VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX SalidasKardex_Elemento ON SalidasKardex (IDElemento, Fecha);

-- Monthly physical inventories of supplies: quantity on hand and its total value.
CREATE TABLE InventarioKardex (
    IDInventarioKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATETIME,
    IDElemento INTEGER,
    Cantidad REAL,
    Valor REAL,
    Observaciones VARCHAR(255),
    Usuario VARCHAR(50),
    IDInventarioSemen INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidKardexInventario VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX InventarioKardex_Elemento ON InventarioKardex (IDElemento, Fecha);

-- The months that hold an inventory, latest first: the first row's month is the open one,
-- everything dated before its first day is closed.
CREATE VIEW cns_InventarioKardexAnioMes AS
SELECT DISTINCT CAST(strftime('%Y', Fecha) AS INTEGER) AS Anio, CAST(strftime('%m', Fecha) AS INTEGER) AS Mes
FROM InventarioKardex
WHERE Fecha IS NOT NULL
ORDER BY Anio DESC, Mes DESC;

-- The exit motives that the program writes by id.
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion) VALUES (2, 'Tratamiento curativo');
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion) VALUES (3, 'Tratamiento preventivo');
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion) VALUES (4, 'Traslado a otra finca');
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion) VALUES (8, 'Labores');
INSERT INTO ListaMotivosSalidaKardex (IDListaMotivosSalidaKardex, Descripcion) VALUES (10, 'Alimentación');

-- Exits of semen straws; an exit used by a service names it by the service's GUID.
CREATE TABLE SalidasSemen (
    IDSalidaSemen INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    IDMotivoSalida INTEGER,
    IDCuentaKardex INTEGER,
    Valor REAL,
    Fecha DATETIME,
    Motivo VARCHAR(255),
    Cantidad INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidSemenSalida VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    GuidServicio VARCHAR(38) COLLATE NOCASE
);
