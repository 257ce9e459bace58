-- Tables of the shared helpers.

-- Deletion records: one row per deleted synchronised row, written before the row is deleted and
-- removed by the synchronisation once uploaded. GuidRegistro holds the braced 38-character GUID.
CREATE TABLE RegistroEliminado (
    NombreTabla VARCHAR(50) COLLATE NOCASE,
    FechaModificacion DATETIME,
    GuidRegistro VARCHAR(38) COLLATE NOCASE
);
CREATE INDEX RegistroEliminado_NombreTabla ON RegistroEliminado (NombreTabla);
