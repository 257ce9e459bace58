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

-- Entries of animals into a lot; the weight is that of the whole group.
CREATE TABLE LoteEntrada (
    IDLoteEntrada INTEGER PRIMARY KEY AUTOINCREMENT,
    IDLote INTEGER,
    Fecha DATETIME,
    EdadEntrada INTEGER,
    PesoEntrada REAL,
    ValorEntrada REAL,
    CantidadAnimales INTEGER,
    IDMotivoEntrada INTEGER,
    GuiaMovilizacion VARCHAR(50),
    IDLoteOrigen INTEGER,
    IDOrigen INTEGER,
    IDLoteSalidaAsociada INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidLoteEntrada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX LoteEntrada_Lote ON LoteEntrada (IDLote, Fecha);

-- Exits of animals from a lot; the weight is that of the whole group.
CREATE TABLE LoteSalida (
    IDLoteSalida INTEGER PRIMARY KEY AUTOINCREMENT,
    IDLote INTEGER,
    Fecha DATETIME,
    EdadSalida INTEGER,
    PesoSalida REAL,
    CantidadAnimales INTEGER,
    IDMotivoSalida INTEGER,
    GuiaMovilizacion VARCHAR(50),
    Factura VARCHAR(50),
    Valor REAL,
    IDDestino INTEGER,
    IDLoteDestino INTEGER,
    IDCausaMuerte INTEGER,
    IDLoteEntradaAsociada INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidLoteSalida VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX LoteSalida_Lote ON LoteSalida (IDLote, Fecha);

-- Preventive treatments applied to an animal (to a lot on a fattening farm).
CREATE TABLE PreventivaAplicada (
    IDPreventivaAplicada INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDPreventiva INTEGER,
    Fecha DATETIME,
    Valor REAL,
    IDListaCuentasKardex INTEGER,
    IDSalidaKardex INTEGER DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPreventivaAplicada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX PreventivaAplicada_Animal ON PreventivaAplicada (IDAnimal, Fecha);

-- The reference growth curve: live weight in kg by age in days.
CREATE TABLE DatoNormalPeso (
    IDDatoNormalPeso INTEGER PRIMARY KEY AUTOINCREMENT,
    Edad REAL,
    Peso REAL,
    Fecha DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidDatoNormalPeso VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- The reference feed curve: kg of feed per animal and day by age in days.
CREATE TABLE DatoNormalAlimento (
    IDDatoNormalAlimento INTEGER PRIMARY KEY AUTOINCREMENT,
    Edad REAL,
    Alimento REAL,
    Fecha DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidDatoNormalAlimento VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- The sale price per kg of a growing pig by band of age in days (the band holds its first age,
-- not its last).
CREATE TABLE PrecioVentaLechon (
    IDPrecioVentaLechon INTEGER PRIMARY KEY AUTOINCREMENT,
    EdadInicial INTEGER,
    EdadFinal INTEGER,
    Precio REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPrecioVentaLechon VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- The feed of each feeding plan by band of age in days, with its cost per kg and the reference
-- weights at the band's two ages.
CREATE TABLE AlimentoCosto (
    IDAlimentoCosto INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPlanAlimentacion INTEGER,
    IDReferencia INTEGER,
    Costo REAL,
    EdadInicial INTEGER,
    EdadFinal INTEGER,
    KilosInicial REAL,
    KilosFinal REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAlimentoCosto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX AlimentoCosto_Plan ON AlimentoCosto (IDPlanAlimentacion, EdadInicial);
