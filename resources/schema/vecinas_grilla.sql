-- Tables of other parts of the program that the data-entry grid binds or reads, in the least
-- form the grid needs until their owners bring their own (a table created earlier by its owner
-- is kept as it is), and the template rows that the grid's records write by number.

CREATE TABLE IF NOT EXISTS TransferenciaEmbriones (
    IDTransferencia INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATETIME,
    IDAnimal INTEGER,
    IDPadre INTEGER,
    IDMadreGenetica INTEGER,
    IDCria INTEGER,
    EdadEmbrion INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidTransferenciaEmbrion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS ListaCompradores (
    IDComprador INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaComprador VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS ListaMotivosBonificacionLeche (
    IDMotivoBonificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivoBonificacionLeche VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS Mercado (
    IDMercado INTEGER PRIMARY KEY AUTOINCREMENT,
    IDComprador INTEGER,
    Fecha DATETIME,
    Numero VARCHAR(50),
    FechaInicio DATETIME,
    FechaFinal DATETIME,
    PrecioBase REAL,
    LitrosLeche REAL,
    BonifVolumen REAL,
    PtgeProteina REAL,
    BonifProteina REAL,
    PtgeGrasa REAL,
    BonifGrasa REAL,
    SolidosTotale REAL,
    BonifSolidos REAL,
    UFC REAL,
    BonifUFC REAL,
    CCSS REAL,
    BonifCCSS REAL,
    Reductasa REAL,
    BonifReductasa REAL,
    Temperatura REAL,
    BonifTemperatura REAL,
    FrecRecoleccion INTEGER,
    BonifFrecRecol REAL,
    Otros INTEGER,
    BonifOtros REAL,
    LitrosCuota REAL,
    PrecioCuota REAL,
    PrecioTotal REAL,
    PromedioTotal REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidMercado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS Persona (
    IDPersona INTEGER PRIMARY KEY AUTOINCREMENT,
    TipoPersona VARCHAR(50),
    Nombre VARCHAR(100) COLLATE NOCASE,
    Cedula VARCHAR(50),
    Domicilio VARCHAR(255),
    Telefono VARCHAR(50),
    FechaAlta DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPersona VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS VisitasTecnicas (
    IDVisita INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPersona INTEGER,
    IDPotrero INTEGER,
    fechaVisita DATETIME,
    cantMachos INTEGER,
    cantHembras INTEGER,
    totAnimales INTEGER,
    totAprobados INTEGER,
    totRechazados INTEGER,
    causaRechazo VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidVisitaTecnica VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS TipoDispositivo (
    IDTipoDispositivo INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50)
);
INSERT OR IGNORE INTO TipoDispositivo (IDTipoDispositivo, Descripcion) VALUES (6, 'Tolvane');

CREATE TABLE IF NOT EXISTS ListaCorreo (
    IDCorreo INTEGER PRIMARY KEY AUTOINCREMENT,
    Correo VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaCorreo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS LimiteElemento (
    IDLimiteElemento INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    CantidadMinima REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidLimiteElemento VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

CREATE TABLE IF NOT EXISTS Capitalizacion (
    IDCapitalizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCategoria INTEGER,
    Anio INTEGER,
    Mes INTEGER,
    Valor CURRENCY,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCapitalizacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- The diagnosis that the last farrowing type with a health record writes, and the uterus finding
-- of a reabsorption or an abortion mark.
INSERT OR IGNORE INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (22, 'Parto distócico');
INSERT OR IGNORE INTO ListaHallazgos (IDHallazgo, Parte, Descripcion) VALUES (44, 0, 'Útero vacío');
