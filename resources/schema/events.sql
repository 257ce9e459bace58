-- Tables of the reproductive and production records.

-- Farrowings: one row per farrowing, keyed by animal and parity number; every female carries a
-- parity-0 placeholder row with no date.
CREATE TABLE Partos (
    IDAnimal INTEGER,
    IDParto INTEGER,
    IDObservacion INTEGER,
    Fecha DATETIME,
    FechaPrimerControl DATETIME,
    IDCria INTEGER,
    Sexo BOOLEAN DEFAULT 0,
    Peso REAL,
    IDCria2 INTEGER,
    SexoCria2 BOOLEAN DEFAULT 0,
    PesoCria2 REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidParto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Partos_Animal ON Partos (IDAnimal, IDParto);

-- Farrowing observations offered when a farrowing is recorded.
CREATE TABLE ListaObsParto (
    IDObservacion INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    GuidListaObservacionParto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- Weaning types; the template carries them.
CREATE TABLE TipoDestete (
    idTipoDestete INTEGER PRIMARY KEY,
    TipoDestete VARCHAR(50) COLLATE NOCASE
);
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (1, 'Normal');
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (2, 'Precoz');
INSERT INTO TipoDestete (idTipoDestete, TipoDestete) VALUES (3, 'Tardío');

-- Heats and services of a female; a heat that was not served names no sire.
CREATE TABLE CaloresServicios (
    IDCalorServicio INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDToro INTEGER,
    IDEmpleado INTEGER,
    Fecha DATETIME,
    Observaciones TEXT,
    EsServicio BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCalorServicio VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX CaloresServicios_Animal ON CaloresServicios (IDAnimal, Fecha);

-- Pregnancy checks; DiasGestacion above 0 means pregnant.
CREATE TABLE Palpaciones (
    IDPalpacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDHallazgoOvarico INTEGER,
    IDHallazgoUtero INTEGER,
    IDHallazgoCervix INTEGER,
    IDHallazgoSecrecion INTEGER,
    Fecha DATETIME,
    DiasGestacion INTEGER,
    EstimarPorPalpacion BOOLEAN DEFAULT 0,
    Tratamiento VARCHAR(255),
    FechaPartoEsperado DATETIME,
    IDVitTecnico INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPalpacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Palpaciones_Animal ON Palpaciones (IDAnimal, Fecha);

-- Abortions of a female, numbered from 1 for each female.
CREATE TABLE Abortos (
    IDAnimal INTEGER,
    Aborto INTEGER,
    Fecha DATETIME,
    EdadFeto INTEGER,
    Sexo INTEGER,
    Observaciones TEXT,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAborto VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Abortos_Animal ON Abortos (IDAnimal, Fecha);

-- Weighings of an animal (of a lot on a fattening farm: the mean weight per head).
CREATE TABLE Pesajes (
    IDPesaje INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    Peso REAL,
    Edad REAL,
    Condicion REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPesaje VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Pesajes_Animal ON Pesajes (IDAnimal, Fecha);

-- Litters: one per farrowing of a sow (or opened by a cross-fostering).
CREATE TABLE Camada (
    IDCamada INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDParto INTEGER,
    Nacidos INTEGER,
    Momias INTEGER,
    Mortinatos INTEGER,
    NacidosVivos INTEGER,
    PesoAlNacer REAL,
    FechaCamada DATETIME,
    IDPadre INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCamada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Camada_Animal ON Camada (IDAnimal, IDParto);

-- The piglets born in a litter.
CREATE TABLE CamadaCria (
    IDCamadaCria INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCamada INTEGER,
    IDParto INTEGER,
    IDCria INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCamadaCria VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX CamadaCria_Camada ON CamadaCria (IDCamada);
CREATE INDEX CamadaCria_Cria ON CamadaCria (IDCria);

-- Litter weanings; a litter with a row here counts as weaned.
CREATE TABLE DesteteCamada (
    IDDestete INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDCamada INTEGER,
    FechaDestete DATETIME,
    NumeroLechonesDestetos INTEGER,
    PesoDestete REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidDesteteCamada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX DesteteCamada_Camada ON DesteteCamada (IDCamada);
CREATE INDEX DesteteCamada_Animal ON DesteteCamada (IDAnimal);

-- Individual weanings: one row per weaned animal, whose own weaning date follows it.
CREATE TABLE Destetes (
    IDDestete INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    idTipoDestete INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidDestete VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Destetes_Animal ON Destetes (IDAnimal);

-- Cross-fosterings: piglets moved from one sow's litter to another's.
CREATE TABLE Atetes (
    IDAtete INTEGER PRIMARY KEY AUTOINCREMENT,
    FechaAtete DATETIME,
    IDAnimalEntrega INTEGER,
    IDCamadaEntrega INTEGER,
    IDAnimalRecibe INTEGER,
    IDCamadaRecibe INTEGER,
    NumeroLechones INTEGER,
    NuevaCamada BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAtete VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Atetes_Entrega ON Atetes (IDAnimalEntrega);
CREATE INDEX Atetes_Recibe ON Atetes (IDAnimalRecibe);

-- The registered piglets that a cross-fostering moved.
CREATE TABLE AteteCria (
    IDAteteCria INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAtete INTEGER,
    IDCria INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAteteCria VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX AteteCria_Atete ON AteteCria (IDAtete);
CREATE INDEX AteteCria_Cria ON AteteCria (IDCria);

-- Deaths of piglets of a litter before weaning.
CREATE TABLE MuerteCamada (
    IDMuerte INTEGER PRIMARY KEY AUTOINCREMENT,
    FechaMuerte DATETIME,
    IDAnimal INTEGER,
    IDCamada INTEGER,
    IDDiagnostico INTEGER,
    NumeroLechonesMuertos INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidMuerteCamada VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX MuerteCamada_Animal ON MuerteCamada (IDAnimal);

-- The piglets of each litter still being raised, that is still to be weaned or fostered out:
-- those born alive, plus those fostered in, less those fostered out, dead and weaned. A litter
-- opened by a cross-fostering has no piglets born alive; its piglets are those fostered in.
CREATE VIEW cns_lechonesCriados AS
SELECT c.IDCamada AS idcamada, c.IDAnimal AS idanimal,
       coalesce(c.NacidosVivos, 0)
       + coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a WHERE a.IDCamadaRecibe = c.IDCamada), 0)
       - coalesce((SELECT sum(a.NumeroLechones) FROM Atetes a WHERE a.IDCamadaEntrega = c.IDCamada), 0)
       - coalesce((SELECT sum(m.NumeroLechonesMuertos) FROM MuerteCamada m WHERE m.IDCamada = c.IDCamada), 0)
       - coalesce((SELECT sum(d.NumeroLechonesDestetos) FROM DesteteCamada d
                   WHERE d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal), 0) AS destetos
FROM Camada c;

-- A female's latest dated farrowing: its date, parity number and recorded offspring.
CREATE VIEW sb_UltimoParto AS
SELECT p.IDAnimal AS IDAnimal, p.Fecha AS FechaUltimoParto, p.IDParto AS NumUltimoParto, p.IDCria AS IDCria
FROM Partos p
WHERE p.Fecha IS NOT NULL
  AND p.rowid = (SELECT q.rowid FROM Partos q WHERE q.IDAnimal = p.IDAnimal AND q.Fecha IS NOT NULL
                 ORDER BY q.Fecha DESC, q.IDParto DESC LIMIT 1);

-- The conception of a female's current pregnancy: her latest pregnancy check after her last
-- farrowing, when it found her pregnant and no abortion came on or after it; the check's date
-- less the gestation days found. A later check that found her empty, an abortion or a farrowing
-- ends the pregnancy.
CREATE VIEW sb_FechaConcepcion AS
SELECT pa.IDAnimal AS IDAnimal,
       datetime(pa.Fecha, '-' || pa.DiasGestacion || ' days') AS FechaConcepcion
FROM Palpaciones pa
WHERE pa.DiasGestacion > 0
  AND pa.rowid = (SELECT q.rowid FROM Palpaciones q
                  WHERE q.IDAnimal = pa.IDAnimal
                    AND q.Fecha > coalesce((SELECT max(r.Fecha) FROM Partos r WHERE r.IDAnimal = q.IDAnimal), '')
                  ORDER BY q.Fecha DESC, q.rowid DESC LIMIT 1)
  AND NOT EXISTS (SELECT 1 FROM Abortos ab WHERE ab.IDAnimal = pa.IDAnimal AND ab.Fecha >= pa.Fecha);

-- Dry-offs: the day a female's lactation ended and the lactation days from her last farrowing.
-- A row is addressed by female and day.
CREATE TABLE Secado (
    IDSecado INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    DiasLactancia INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidSecado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Secado_Animal ON Secado (IDAnimal, Fecha);

-- Body-condition scores (1 to 6, halves allowed), one per animal and day.
CREATE TABLE CondicionCorporal (
    IDCondicionCorporal INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    Condicion REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCondicionCorporal VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX CondicionCorporal_Animal ON CondicionCorporal (IDAnimal, Fecha);

-- Curative treatments of an animal (of a lot on a fattening farm), identified by animal,
-- diagnosis, treatment and day. Records made automatically from reproductive events carry "+".
CREATE TABLE Curativa (
    IDCurativa INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    IDDiagnostico INTEGER,
    Fecha DATETIME,
    Tratamiento VARCHAR(255),
    Valor CURRENCY DEFAULT 0,
    TipoAnimal BOOLEAN DEFAULT -1,
    IDTratamiento INTEGER DEFAULT 0,
    IDListaCuentasKardex INTEGER,
    IDSalidaKardex INTEGER DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidCurativa VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Curativa_Animal ON Curativa (IDAnimal, Fecha);

-- The diagnoses that every path deriving a health record from a reproductive event writes by
-- id: every farm file carries them.
INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (19, 'Aborto');
INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (20, 'Momias');
INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (21, 'Mortinatos');
INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (23, 'Reabsorción embrionaria');

-- The parts of the reproductive tract that pregnancy-check findings describe.
CREATE TABLE ListaPartes (
    IDParte INTEGER PRIMARY KEY,
    Parte VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaParteUtero VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO ListaPartes (IDParte, Parte) VALUES (0, 'Ovario y útero');
INSERT INTO ListaPartes (IDParte, Parte) VALUES (1, 'Cérvix');
INSERT INTO ListaPartes (IDParte, Parte) VALUES (2, 'Secreción');

-- Findings of pregnancy checks, by the part they concern and its side.
CREATE TABLE ListaHallazgos (
    IDHallazgo INTEGER PRIMARY KEY AUTOINCREMENT,
    Parte INTEGER,
    Izquierdo BOOLEAN DEFAULT 0,
    Derecho BOOLEAN DEFAULT 0,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaHallazgo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaHallazgos_Descripcion ON ListaHallazgos (Descripcion);

-- Milk recordings of a female; the first recording of a lactation is marked `EsPrimero`.
CREATE TABLE ControlLechero (
    IDControlLechero INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    Litros REAL,
    EsPrimero BOOLEAN DEFAULT 0,
    DiasLactancia INTEGER,
    Grasa REAL,
    Proteina REAL,
    Reductasa REAL,
    CS REAL,
    UFC REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidControlLechero VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ControlLechero_Animal ON ControlLechero (IDAnimal, Fecha);

-- The farm's own dated events, shown by name on the indicator animation.
CREATE TABLE Evento (
    IDEvento INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATETIME,
    Nombre VARCHAR(20),
    Comentarios VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidEvento VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
