-- Tables of the animals and their breeds.

-- Breed catalogue. Compositions refer to breeds by id; composition texts use the short name.
CREATE TABLE Razas (
    IDRaza INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) COLLATE NOCASE,
    NombreCorto VARCHAR(10) COLLATE NOCASE,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaRaza VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- Breed composition of an animal (of a lot on a fattening farm): up to four breeds, each the
-- fraction Num/Den; a slot is empty when its breed id is 0.
CREATE TABLE RazaAnimales (
    IDAnimal INTEGER,
    IDRaza1 INTEGER DEFAULT 0,
    Num1 REAL DEFAULT 0,
    Den1 REAL DEFAULT 0,
    IDRaza2 INTEGER DEFAULT 0,
    Num2 REAL DEFAULT 0,
    Den2 REAL DEFAULT 0,
    IDRaza3 INTEGER DEFAULT 0,
    Num3 REAL DEFAULT 0,
    Den3 REAL DEFAULT 0,
    IDRaza4 INTEGER DEFAULT 0,
    Num4 REAL DEFAULT 0,
    Den4 REAL DEFAULT 0,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalRaza VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE UNIQUE INDEX RazaAnimales_IDAnimal ON RazaAnimales (IDAnimal);

-- Breed composition of a litter, in the same form.
CREATE TABLE RazaCamada (
    IDCamada INTEGER,
    IDRaza1 INTEGER DEFAULT 0,
    Num1 REAL DEFAULT 0,
    Den1 REAL DEFAULT 0,
    IDRaza2 INTEGER DEFAULT 0,
    Num2 REAL DEFAULT 0,
    Den2 REAL DEFAULT 0,
    IDRaza3 INTEGER DEFAULT 0,
    Num3 REAL DEFAULT 0,
    Den3 REAL DEFAULT 0,
    IDRaza4 INTEGER DEFAULT 0,
    Num4 REAL DEFAULT 0,
    Den4 REAL DEFAULT 0,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidRazaCamada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE UNIQUE INDEX RazaCamada_IDCamada ON RazaCamada (IDCamada);

-- One row per composition with the names of its breeds. Readers take the columns by position
-- (a group of five per breed starting at 1, 6, 11 and 16: id, numerator, denominator, name,
-- short name) or by name, so both the order and the names are fixed.
CREATE VIEW cns_Razas AS
SELECT RazaAnimales.IDAnimal AS IDAnimal,
       RazaAnimales.IDRaza1 AS IDRaza1, RazaAnimales.Num1 AS Num1, RazaAnimales.Den1 AS Den1,
       Razas.Nombre AS "Razas.Nombre", Razas.NombreCorto AS "Razas.NombreCorto",
       RazaAnimales.IDRaza2 AS IDRaza2, RazaAnimales.Num2 AS Num2, RazaAnimales.Den2 AS Den2,
       Razas_1.Nombre AS "Razas_1.Nombre", Razas_1.NombreCorto AS "Razas_1.NombreCorto",
       RazaAnimales.IDRaza3 AS IDRaza3, RazaAnimales.Num3 AS Num3, RazaAnimales.Den3 AS Den3,
       Razas_2.Nombre AS "Razas_2.Nombre", Razas_2.NombreCorto AS "Razas_2.NombreCorto",
       RazaAnimales.IDRaza4 AS IDRaza4, RazaAnimales.Num4 AS Num4, RazaAnimales.Den4 AS Den4,
       Razas_3.Nombre AS "Razas_3.Nombre", Razas_3.NombreCorto AS "Razas_3.NombreCorto"
FROM RazaAnimales
LEFT JOIN Razas ON Razas.IDRaza = RazaAnimales.IDRaza1
LEFT JOIN Razas AS Razas_1 ON Razas_1.IDRaza = RazaAnimales.IDRaza2
LEFT JOIN Razas AS Razas_2 ON Razas_2.IDRaza = RazaAnimales.IDRaza3
LEFT JOIN Razas AS Razas_3 ON Razas_3.IDRaza = RazaAnimales.IDRaza4;

-- One row per animal (or semen straw); the number is chosen by the program (largest + 1000).
-- The engine keeps the largest number the table ever held, so a deleted animal's number is
-- never given again and nothing left under it can pass to a new animal.
CREATE TABLE Animales (
    IDAnimal INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(50) COLLATE NOCASE,
    NombreAlterno VARCHAR(50) COLLATE NOCASE,
    Sexo BOOLEAN DEFAULT 0,
    EsPajilla BOOLEAN DEFAULT 0,
    Nacimiento DATETIME,
    IngresoSistema DATETIME,
    Color VARCHAR(50),
    IDPadre INTEGER,
    NumAsocPadre VARCHAR(50) COLLATE NOCASE,
    IDMadre INTEGER,
    NumAsocMadre VARCHAR(50) COLLATE NOCASE,
    NumAsoc VARCHAR(50) COLLATE NOCASE,
    Puntaje REAL,
    Rep BOOLEAN DEFAULT 0,
    TransferenciaEmbrion BOOLEAN DEFAULT 0,
    MadreReceptora INTEGER,
    EdadEmbrion VARCHAR(50),
    Presente BOOLEAN DEFAULT -1,
    Vivo BOOLEAN DEFAULT -1,
    FechaIngresoGranja DATETIME,
    Motivodeingreso INTEGER,
    Origen VARCHAR(50),
    Fechadesalida DATETIME,
    MotivoSalida INTEGER,
    Destino INTEGER,
    ValorIngreso CURRENCY,
    ValorActual CURRENCY,
    ValorSalida CURRENCY,
    FechaCastracion DATETIME,
    FechaDestete DATETIME,
    IDTipoDestete INTEGER,
    idPosicionPrefijo INTEGER,
    idPosConsLetra INTEGER,
    idPosIdentif INTEGER,
    Comentarios TEXT,
    PosicionTatuaje VARCHAR(50),
    NumeroMicrochip VARCHAR(50) COLLATE NOCASE,
    FechaAsignMicro DATETIME,
    Familia VARCHAR(50) COLLATE NOCASE,
    Criador VARCHAR(100),
    Imagen BLOB,
    NombreBrandal VARCHAR(50) COLLATE NOCASE,
    TecnicoRegistrador VARCHAR(100),
    FincaNacimiento VARCHAR(100),
    IDPaisNacimiento INTEGER,
    IDDepartamentoNacimiento INTEGER,
    IDMunicipioNacimiento INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimal VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Animales_Nombre ON Animales (Nombre);
CREATE INDEX Animales_NumeroMicrochip ON Animales (NumeroMicrochip);
CREATE INDEX Animales_NumAsoc ON Animales (NumAsoc);
CREATE INDEX Animales_IDPadre ON Animales (IDPadre);
CREATE INDEX Animales_IDMadre ON Animales (IDMadre);

-- The identifications of each animal, one row per animal; farms add a column per
-- identification type of their own.
CREATE TABLE Identificacion (
    IDIdentificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Nombre VARCHAR(50) COLLATE NOCASE,
    Orejera VARCHAR(50) COLLATE NOCASE,
    IdentificacionNacional VARCHAR(50) COLLATE NOCASE,
    IdentificacionSanitaria VARCHAR(50) COLLATE NOCASE,
    CertificadoADN VARCHAR(50) COLLATE NOCASE,
    Otra VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidIdentificacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Identificacion_IDAnimal ON Identificacion (IDAnimal);
CREATE INDEX Identificacion_Nombre ON Identificacion (Nombre);
CREATE INDEX Identificacion_Orejera ON Identificacion (Orejera);

-- Entries of animals into the farm (births, purchases, re-entries).
CREATE TABLE EntradaAnimales (
    IDEntradaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    IDMotivoEntrada INTEGER,
    Origen VARCHAR(50),
    GuiaMovilizacion VARCHAR(50),
    IDTransaccion INTEGER,
    IDGranja INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalEntrada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX EntradaAnimales_IDAnimal ON EntradaAnimales (IDAnimal);

-- Entry motives; the template carries them. Id 1 is birth, id 5 a re-entry.
CREATE TABLE ListaMotivosEntrada (
    IDMotivoEntrada INTEGER PRIMARY KEY,
    NombreMotivo VARCHAR(50) COLLATE NOCASE,
    GuidListaMotivoEntrada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (1, 'Nacimiento');
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (2, 'Compra');
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (3, 'Donación');
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (4, 'Traslado');
INSERT INTO ListaMotivosEntrada (IDMotivoEntrada, NombreMotivo) VALUES (5, 'Reingreso');

-- Exits of animals from the farm.
CREATE TABLE SalidaAnimales (
    IDSalidaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    IDMotivoSalida INTEGER,
    IDMotivoVenta INTEGER,
    IDDiagnostico INTEGER,
    IDTransaccion INTEGER,
    Destino INTEGER,
    Factura VARCHAR(50),
    GuiaMovilizacion VARCHAR(50),
    ActaDefuncion VARCHAR(50),
    Observaciones TEXT,
    Peso REAL,
    Valor REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalSalida VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX SalidaAnimales_IDAnimal ON SalidaAnimales (IDAnimal);

-- The day from which a female counts as fit for service: her birth date plus the farm's age of
-- fit gilts in months (farm parameter EdadAptaNovillas; 0 when not set). A female without a
-- birth date has no row.
CREATE VIEW sb_FechaApta AS
SELECT a.IDAnimal AS IDAnimal,
       datetime(a.Nacimiento, '+' || coalesce((SELECT CAST(p.Valor AS INTEGER) FROM ParametrosVarios p
                                               WHERE p.Nombre = 'EdadAptaNovillas' AND trim(p.Valor) <> '' LIMIT 1), 0)
                                 || ' months') AS FechaApta
FROM Animales a
WHERE a.Sexo <> 0 AND coalesce(a.EsPajilla, 0) = 0 AND a.Nacimiento IS NOT NULL;

-- The path of each animal through farms: one row per farm it arrived at; the row without an
-- exit date is its stay in the farm it is in now.
CREATE TABLE Trazabilidad (
    IDTrazabilidad INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    NombreFinca VARCHAR(100) COLLATE NOCASE,
    NombreBaseDatos VARCHAR(255) COLLATE NOCASE,
    Departamento INTEGER,
    Municipio INTEGER,
    Vereda VARCHAR(100) COLLATE NOCASE,
    FechaEntrada DATETIME,
    FechaSalida DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidTrazabilidad VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Trazabilidad_IDAnimal ON Trazabilidad (IDAnimal, FechaSalida);

-- Fertility evaluations of a male: a dated text.
CREATE TABLE Fertilidad (
    IDAnimal INTEGER,
    Fecha DATETIME,
    Descripcion VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX Fertilidad_Animal ON Fertilidad (IDAnimal, Fecha);

-- The farrowings of the parity panel: every row of Partos (the parity-0 row included) with the
-- names of the offspring recorded on it; a farrowing without offspring keeps its row.
CREATE VIEW cns_Partos AS
SELECT p.IDAnimal AS IDAnimal, p.IDParto AS IDParto, p.Fecha AS Fecha, p.IDObservacion AS IDObservacion,
       p.IDCria AS IDCria, c.Nombre AS Nombre, coalesce(p.Sexo, 0) AS Sexo, coalesce(p.Peso, 0) AS Peso,
       coalesce(p.IDCria2, 0) AS IDCria2, c2.Nombre AS Nombre2
FROM Partos p
LEFT JOIN Animales c ON c.IDAnimal = p.IDCria
LEFT JOIN Animales AS c2 ON c2.IDAnimal = p.IDCria2;

-- Heats and services with the sire's name and breed composition and the employee's name; a heat
-- without a sire keeps its row.
CREATE VIEW cns_CaloresServicios AS
SELECT cs.IDAnimal AS IDAnimal, cs.Fecha AS Fecha, cs.IDToro AS IDToro, cs.EsServicio AS EsServicio,
       Animales.Nombre AS "Animales.Nombre",
       r.Num1 AS Num1, r.Den1 AS Den1, r.Num2 AS Num2, r.Den2 AS Den2,
       r.Num3 AS Num3, r.Den3 AS Den3, r.Num4 AS Num4, r.Den4 AS Den4,
       Razas.NombreCorto AS "Razas.NombreCorto", Razas_1.NombreCorto AS "Razas_1.NombreCorto",
       Razas_2.NombreCorto AS "Razas_2.NombreCorto", Razas_3.NombreCorto AS "Razas_3.NombreCorto",
       listaEmpleados.Nombre AS "listaEmpleados.Nombre"
FROM CaloresServicios cs
LEFT JOIN Animales ON Animales.IDAnimal = cs.IDToro
LEFT JOIN RazaAnimales r ON r.IDAnimal = cs.IDToro
LEFT JOIN Razas ON Razas.IDRaza = r.IDRaza1
LEFT JOIN Razas AS Razas_1 ON Razas_1.IDRaza = r.IDRaza2
LEFT JOIN Razas AS Razas_2 ON Razas_2.IDRaza = r.IDRaza3
LEFT JOIN Razas AS Razas_3 ON Razas_3.IDRaza = r.IDRaza4
LEFT JOIN ListaEmpleados AS listaEmpleados ON listaEmpleados.IDEmpleado = cs.IDEmpleado;

-- Pregnancy checks with the descriptions of their four findings (ovary, uterus, cervix,
-- secretion); an empty finding gives Null.
CREATE VIEW cns_Palpaciones AS
SELECT pa.IDAnimal AS IDAnimal, pa.Fecha AS Fecha, pa.DiasGestacion AS DiasGestacion,
       pa.FechaPartoEsperado AS FechaPartoEsperado, pa.EstimarPorPalpacion AS EstimarPorPalpacion,
       pa.Tratamiento AS Tratamiento,
       ListaHallazgos.Descripcion AS "ListaHallazgos.Descripcion",
       ListaHallazgos_1.Descripcion AS "ListaHallazgos_1.Descripcion",
       ListaHallazgos_2.Descripcion AS "ListaHallazgos_2.Descripcion",
       ListaHallazgos_3.Descripcion AS "ListaHallazgos_3.Descripcion"
FROM Palpaciones pa
LEFT JOIN ListaHallazgos ON ListaHallazgos.IDHallazgo = pa.IDHallazgoOvarico
LEFT JOIN ListaHallazgos AS ListaHallazgos_1 ON ListaHallazgos_1.IDHallazgo = pa.IDHallazgoUtero
LEFT JOIN ListaHallazgos AS ListaHallazgos_2 ON ListaHallazgos_2.IDHallazgo = pa.IDHallazgoCervix
LEFT JOIN ListaHallazgos AS ListaHallazgos_3 ON ListaHallazgos_3.IDHallazgo = pa.IDHallazgoSecrecion;

-- A litter's breed composition with the short names of its breeds.
CREATE VIEW cns_RazasCamada AS
SELECT rc.IDCamada AS IDCamada,
       rc.Num1 AS Num1, rc.Den1 AS Den1, rc.Num2 AS Num2, rc.Den2 AS Den2,
       rc.Num3 AS Num3, rc.Den3 AS Den3, rc.Num4 AS Num4, rc.Den4 AS Den4,
       Razas.NombreCorto AS "Razas.NombreCorto", Razas_1.NombreCorto AS "Razas_1.NombreCorto",
       Razas_2.NombreCorto AS "Razas_2.NombreCorto", Razas_3.NombreCorto AS "Razas_3.NombreCorto"
FROM RazaCamada rc
LEFT JOIN Razas ON Razas.IDRaza = rc.IDRaza1
LEFT JOIN Razas AS Razas_1 ON Razas_1.IDRaza = rc.IDRaza2
LEFT JOIN Razas AS Razas_2 ON Razas_2.IDRaza = rc.IDRaza3
LEFT JOIN Razas AS Razas_3 ON Razas_3.IDRaza = rc.IDRaza4;
