-- The farm's registered field devices (the temperature-humidity loggers among them), as far as
-- the installations need them: installations point to their logger by its id.
CREATE TABLE TolvaneDispositivo (
    IDTolvaneDispositivo INTEGER PRIMARY KEY AUTOINCREMENT,
    Imei VARCHAR(50) COLLATE NOCASE,
    TipoDispositivo INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidTolvaneDispositivo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
