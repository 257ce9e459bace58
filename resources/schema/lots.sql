-- Tables of the lots (fattening farms work by lots instead of single animals).

-- The lots; a lot is open while it has no closing date.
CREATE TABLE Lote (
    IDLote INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) COLLATE NOCASE,
    FechaInicio DATETIME,
    FechaFin DATETIME,
    IDMotivoFinLote INTEGER,
    IDTecnico INTEGER,
    IDPlanAlimentacion INTEGER,
    IDOrigen INTEGER,
    Color VARCHAR(50),
    Familia VARCHAR(50) COLLATE NOCASE,
    Comentarios TEXT,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidLote VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Lote_Nombre ON Lote (Nombre);
