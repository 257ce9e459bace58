-- Tables of ovum pick-up, in-vitro fertilisation and embryo transfer.

-- Technicians of the in-vitro work and of pregnancy checks.
CREATE TABLE VitTecnico (
    IDVitTecnico INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(100) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaTecnicoInVitro VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
