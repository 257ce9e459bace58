-- Tables of the farm record.

-- The farm's basic record: one row per input control of the farm window, keyed by the control's
-- name. The window only updates rows, so the template carries one row per key; the web
-- passwords are kept in their protected form.
CREATE TABLE DatosFinca (
    Control VARCHAR(50) COLLATE NOCASE,
    Valor VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaDatoBasico VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX DatosFinca_Control ON DatosFinca (Control);
INSERT INTO DatosFinca (Control) VALUES ('txtNomFinca');
INSERT INTO DatosFinca (Control) VALUES ('cboPais');
INSERT INTO DatosFinca (Control) VALUES ('cboDepto');
INSERT INTO DatosFinca (Control) VALUES ('cboMpio');
INSERT INTO DatosFinca (Control) VALUES ('txtVereda');
INSERT INTO DatosFinca (Control) VALUES ('txtLatitud');
INSERT INTO DatosFinca (Control) VALUES ('txtLongitud');
INSERT INTO DatosFinca (Control) VALUES ('txtHectareas');
INSERT INTO DatosFinca (Control) VALUES ('cboExplotacion');
INSERT INTO DatosFinca (Control) VALUES ('txtAliasFinca');
INSERT INTO DatosFinca (Control) VALUES ('txtPassword');
INSERT INTO DatosFinca (Control) VALUES ('txtCodigoWeb');
INSERT INTO DatosFinca (Control) VALUES ('txtNomProp0');
INSERT INTO DatosFinca (Control) VALUES ('txtDirecProp0');
INSERT INTO DatosFinca (Control) VALUES ('txtTelProp0');
INSERT INTO DatosFinca (Control) VALUES ('txtMailProp0');
INSERT INTO DatosFinca (Control) VALUES ('txtNomProp1');
INSERT INTO DatosFinca (Control) VALUES ('txtDirecProp1');
INSERT INTO DatosFinca (Control) VALUES ('txtTelProp1');
INSERT INTO DatosFinca (Control) VALUES ('txtMailProp1');
INSERT INTO DatosFinca (Control) VALUES ('txtAltura');
INSERT INTO DatosFinca (Control) VALUES ('txtPrecipitacion');
INSERT INTO DatosFinca (Control) VALUES ('txtTempMax');
INSERT INTO DatosFinca (Control) VALUES ('txtTempMin');
INSERT INTO DatosFinca (Control) VALUES ('txtHumRel');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkPozo', '0');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkRio', '0');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkSuperficiales', '0');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkRiego', '0');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkAcueducto', '0');
INSERT INTO DatosFinca (Control, Valor) VALUES ('chkOtras', '0');

-- The ten animal categories (odd female, even male): the farm names them and sets the age
-- limits in months of the first six; the label is fixed.
CREATE TABLE Categorias (
    IDCategoria INTEGER PRIMARY KEY,
    Sexo BOOLEAN,
    Maxima REAL,
    Nombre VARCHAR(50),
    Etiqueta VARCHAR(50),
    Evento VARCHAR(50),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaCategoria VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (1, -1, 1, 'Hembra Lactante', 'Hembra Lactante');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (2, 0, 1, 'Macho Lactante', 'Macho Lactante');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (3, -1, 3, 'Hembra Crecimiento I', 'Hembra Crecimiento I');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (4, 0, 3, 'Macho Crecimiento I', 'Macho Crecimiento I');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (5, -1, 6, 'Hembra Crecimiento II', 'Hembra Crecimiento II');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (6, 0, 6, 'Macho Crecimiento II', 'Macho Crecimiento II');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (7, -1, 240, 'Nulípara', 'Nulípara');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (8, 0, 240, 'Macho Ceba', 'Macho Ceba');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (9, -1, 240, 'Cerda', 'Cerda');
INSERT INTO Categorias (IDCategoria, Sexo, Maxima, Nombre, Etiqueta) VALUES (10, 0, 240, 'Reproductor', 'Reproductor');

-- Breed prefixes used in animal names.
CREATE TABLE Prefijo (
    IDPrefijo INTEGER PRIMARY KEY AUTOINCREMENT,
    IDRaza INTEGER,
    Prefijo VARCHAR(10) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPrefijo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- Identification schemes: each names the column of Identificacion that holds an animal's name
-- under that scheme.
CREATE TABLE TipoIdentificacion (
    IDTipoIdentificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreTipoIdentificacion VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidTipoIdentificacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
-- The four predefined types, the name being the main one.
INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES ('Nombre');
INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES ('Orejera');
INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES ('IdentificacionNacional');
INSERT INTO TipoIdentificacion (NombreTipoIdentificacion) VALUES ('IdentificacionSanitaria');
INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', '1');
-- The herd is valued per head by age until the farm chooses otherwise.
INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('Valorizacion', 'Animal');

-- Places of the farm record: countries, their departments (regions or states) and the
-- municipalities numbered within each department. Other writers insert by position, so the
-- first three columns keep their order.
CREATE TABLE Paises (
    IDPais INTEGER CONSTRAINT IDPais PRIMARY KEY AUTOINCREMENT,
    Codigo VARCHAR(2),
    Nombre VARCHAR(50) COLLATE NOCASE,
    GuidListaPais VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
INSERT INTO Paises (Codigo, Nombre) VALUES ('CO', 'Colombia');
INSERT INTO Paises (Codigo, Nombre) VALUES ('VE', 'Venezuela');
INSERT INTO Paises (Codigo, Nombre) VALUES ('PE', 'Perú');
INSERT INTO Paises (Codigo, Nombre) VALUES ('US', 'EE.UU.');

CREATE TABLE Departamentos (
    IDDepartamento INTEGER,
    NombreDepartamento VARCHAR(60) COLLATE NOCASE,
    IDPais INTEGER,
    GuidListaDepartamento VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE UNIQUE INDEX Departamentos_ID ON Departamentos (IDDepartamento);
CREATE INDEX Departamentos_Pais ON Departamentos (IDPais);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais)
    SELECT d.id, d.nombre, p.IDPais FROM (
        SELECT 1 AS id, 'Amazonas' AS nombre UNION ALL SELECT 2, 'Antioquia' UNION ALL SELECT 3, 'Arauca'
        UNION ALL SELECT 4, 'Atlántico' UNION ALL SELECT 5, 'Bogotá D.C.' UNION ALL SELECT 6, 'Bolívar'
        UNION ALL SELECT 7, 'Boyacá' UNION ALL SELECT 8, 'Caldas' UNION ALL SELECT 9, 'Caquetá'
        UNION ALL SELECT 10, 'Casanare' UNION ALL SELECT 11, 'Cauca' UNION ALL SELECT 12, 'Cesar'
        UNION ALL SELECT 13, 'Chocó' UNION ALL SELECT 14, 'Córdoba' UNION ALL SELECT 15, 'Cundinamarca'
        UNION ALL SELECT 16, 'Guainía' UNION ALL SELECT 17, 'Guaviare' UNION ALL SELECT 18, 'Huila'
        UNION ALL SELECT 19, 'La Guajira' UNION ALL SELECT 20, 'Magdalena' UNION ALL SELECT 21, 'Meta'
        UNION ALL SELECT 22, 'Nariño' UNION ALL SELECT 23, 'Norte de Santander' UNION ALL SELECT 24, 'Putumayo'
        UNION ALL SELECT 25, 'Quindío' UNION ALL SELECT 26, 'Risaralda' UNION ALL SELECT 27, 'San Andrés y Providencia'
        UNION ALL SELECT 28, 'Santander' UNION ALL SELECT 29, 'Sucre' UNION ALL SELECT 30, 'Tolima'
        UNION ALL SELECT 31, 'Valle del Cauca' UNION ALL SELECT 32, 'Vaupés' UNION ALL SELECT 33, 'Vichada') d,
        Paises p WHERE p.Codigo = 'CO';

CREATE TABLE Municipios (
    IDDepartamento INTEGER,
    IDMunicipio INTEGER,
    NombreMunicipio VARCHAR(60) COLLATE NOCASE,
    GuidListaMunicipio VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE UNIQUE INDEX Municipios_ID ON Municipios (IDDepartamento, IDMunicipio);

-- Kinds of exploitation offered by the farm record.
CREATE TABLE ListaExplotacion (
    IDListaExplotacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE
);
INSERT INTO ListaExplotacion (Descripcion) VALUES ('Ciclo completo');
INSERT INTO ListaExplotacion (Descripcion) VALUES ('Cría');
INSERT INTO ListaExplotacion (Descripcion) VALUES ('Ceba');
INSERT INTO ListaExplotacion (Descripcion) VALUES ('Pie de cría');
INSERT INTO ListaExplotacion (Descripcion) VALUES ('Otra');

-- The farm record's lists. The description comes first and the value second, as the farm
-- window shows them; the numeric key stands last so that the grids find a row they edit.
CREATE TABLE DatosFincaTopografia (
    Nombre VARCHAR(50) COLLATE NOCASE,
    Valor REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaDatoTopografia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    IDDatoTopografia INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE DatosFincaEquipos (
    Nombre VARCHAR(50) COLLATE NOCASE,
    Valor CURRENCY,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaDatoEquipo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    IDDatoEquipo INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE TABLE DatosFincaUsos (
    Tipo VARCHAR(50) COLLATE NOCASE,
    Nombre VARCHAR(50) COLLATE NOCASE,
    Valor REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaDatoUso VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
-- Additional farm data, filled by the spreadsheet import and edited in the farm window.
CREATE TABLE DatosFincaAdicionales (
    CodParametro INTEGER,
    ValParametro VARCHAR(255),
    NomParametro VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaDatoAdicional VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    IDDatoAdicional INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The stays current at a date in one installation and below it, which the installation filter
-- turns into a listing work table; dropped and made again by every filter.
CREATE TABLE tmpPastoreo (
    animal INTEGER,
    IDPotrero INTEGER,
    FechaEntrada DATETIME,
    FechaSalida DATETIME
);
CREATE VIEW vw_ListTmpPastoreo AS
    SELECT t.animal AS Animal, a.Nombre AS Nombre, p.Nombre AS Instalacion, t.FechaEntrada AS FechaEntrada,
           t.FechaSalida AS FechaSalida
    FROM tmpPastoreo t LEFT JOIN Animales a ON a.IDAnimal = t.animal LEFT JOIN Potreros p ON p.IDPotrero = t.IDPotrero;

-- Free notes grouped by topic; the body is Rich Text Format text.
CREATE TABLE ListaTemas (
    IDListaTemas INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(100) COLLATE NOCASE,
    GuidTema VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE TABLE Anotacion (
    IDAnotacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDListaTemas INTEGER,
    Descripcion VARCHAR(100) COLLATE NOCASE,
    Texto TEXT,
    GuidAnotacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX Anotacion_Tema ON Anotacion (IDListaTemas);

-- The preventive-health plan: a treatment of the catalogue due at an age (with the sex it
-- applies to), on a date, or at a number of days from a farrowing. The synchronisation knows a
-- row by its GUID; the key at the end lets the grids find the row they edit.
CREATE TABLE ParamPreventiva (
    IDTratamiento INTEGER,
    Edad REAL,
    Sexo INTEGER,
    Fecha DATETIME,
    Frecuencia REAL,
    Dias REAL,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPreventivaParametros VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    IDParamPreventiva INTEGER PRIMARY KEY AUTOINCREMENT
);

-- The farm's chart of economic accounts: activities, account types (1 income, 2 expense), the
-- concepts of each type and the items against which income and expenses are booked.
CREATE TABLE ListaActividades (
    IDActividad INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(100) COLLATE NOCASE,
    Activo BOOLEAN DEFAULT -1,
    GuidListaActividadEconomia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
INSERT INTO ListaActividades (Descripcion) VALUES ('Porcicultura');
CREATE TABLE ListaTipos (
    IDTipo INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    GuidTipoCuentaEconomia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
INSERT INTO ListaTipos (IDTipo, Descripcion) VALUES (1, 'Ingresos');
INSERT INTO ListaTipos (IDTipo, Descripcion) VALUES (2, 'Egresos');
CREATE TABLE ListaConceptos (
    IDConcepto INTEGER PRIMARY KEY AUTOINCREMENT,
    IDTipo INTEGER,
    Descripcion VARCHAR(100) COLLATE NOCASE,
    GuidListaConceptoEconomia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (1, 'Venta de animales');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (1, 'Otros ingresos');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (2, 'Alimentación');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (2, 'Sanidad');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (2, 'Mano de obra');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (2, 'Instalaciones y equipos');
INSERT INTO ListaConceptos (IDTipo, Descripcion) VALUES (2, 'Servicios y otros gastos');
CREATE TABLE ListaRubros (
    IDRubro INTEGER PRIMARY KEY AUTOINCREMENT,
    IDActividad INTEGER,
    IDTipo INTEGER,
    IDConcepto INTEGER,
    Descripcion VARCHAR(100) COLLATE NOCASE,
    GuidListaRubroEconomia VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ListaRubros_Concepto ON ListaRubros (IDConcepto);
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 1, 1, 'Cerdas descarte');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 1, 1, 'Vacas descarte');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 1, 1, 'Venta de lechones');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 1, 1, 'Venta de cerdos cebados');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 1, 1, 'Venta de reproductores');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 2, 3, 'Concentrado');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 2, 4, 'Medicamentos');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 2, 4, 'Vacunas');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 2, 5, 'Salarios');
INSERT INTO ListaRubros (IDActividad, IDTipo, IDConcepto, Descripcion) VALUES (1, 2, 7, 'Energía');

-- Which economic activity each animal category belongs to (-1: none). The GUID column is
-- spelt "Activad" on purpose: the synchronisation knows it under that name.
CREATE TABLE CategoriasActividad (
    IDCategoria INTEGER,
    IDActividad INTEGER,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidActivadCategoria VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX CategoriasActividad_Categoria ON CategoriasActividad (IDCategoria);

-- Adjustments of weights by the age class of the dam (1: 2 years ... 5: 11 years or more).
CREATE TABLE AjusteEdadMadre (
    IDAjusteEdadMadre INTEGER PRIMARY KEY,
    EdadAnios VARCHAR(20),
    AjusteNacimiento REAL DEFAULT 0,
    AjusteMacho REAL DEFAULT 0,
    AjusteHembra REAL DEFAULT 0,
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAjusteEdadMadre VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
INSERT INTO AjusteEdadMadre (IDAjusteEdadMadre, EdadAnios) VALUES (1, '2');
INSERT INTO AjusteEdadMadre (IDAjusteEdadMadre, EdadAnios) VALUES (2, '3');
INSERT INTO AjusteEdadMadre (IDAjusteEdadMadre, EdadAnios) VALUES (3, '4');
INSERT INTO AjusteEdadMadre (IDAjusteEdadMadre, EdadAnios) VALUES (4, '5 a 10');
INSERT INTO AjusteEdadMadre (IDAjusteEdadMadre, EdadAnios) VALUES (5, '11 o más');

-- The feeding of a lactating sow (one row; the readers take the first): a base ration, extra
-- concentrate per piglet in four post-partum bands, a feed by the piglets she weans and grams of
-- salt by milk. Each group's limits ascend; a limit of 0 ends the group. Only the
-- synchronisation writes it.
CREATE TABLE ParamSup (
    GuidSuplementacionParametros VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    DiasPostParto1 REAL DEFAULT 0,
    DiasPostParto2 REAL DEFAULT 0,
    DiasPostParto3 REAL DEFAULT 0,
    LtsXKg1 REAL DEFAULT 0,
    LtsXKg2 REAL DEFAULT 0,
    LtsXKg3 REAL DEFAULT 0,
    LtsXKg4 REAL DEFAULT 0,
    LtsAlim1 REAL DEFAULT 0,
    LtsAlim2 REAL DEFAULT 0,
    LtsAlim3 REAL DEFAULT 0,
    LtsAlim4 REAL DEFAULT 0,
    LtsAlim5 REAL DEFAULT 0,
    Alim1 VARCHAR(50),
    Alim2 VARCHAR(50),
    Alim3 VARCHAR(50),
    Alim4 VARCHAR(50),
    Alim5 VARCHAR(50),
    LtsSal1 REAL DEFAULT 0,
    LtsSal2 REAL DEFAULT 0,
    LtsSal3 REAL DEFAULT 0,
    LtsSal4 REAL DEFAULT 0,
    LtsSal5 REAL DEFAULT 0,
    GramosSal1 REAL DEFAULT 0,
    GramosSal2 REAL DEFAULT 0,
    GramosSal3 REAL DEFAULT 0,
    GramosSal4 REAL DEFAULT 0,
    GramosSal5 REAL DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
