-- Tables of the web synchronisation.

-- Per-table synchronisation state: the last upload time and the last downloaded version of each
-- synchronised table, keyed by its local table name.
CREATE TABLE DatosCentralizacion (
    IDDatosCentralizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreTabla VARCHAR(50) COLLATE NOCASE,
    FechaUltimoEnvio DATETIME,
    FechaUltimaDescarga DATETIME,
    VersionUltimaDescarga INTEGER
);
CREATE INDEX DatosCentralizacion_NombreTabla ON DatosCentralizacion (NombreTabla);
