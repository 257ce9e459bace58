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

-- The places of the farm record: departments, and the municipalities numbered within each
-- department. The farm record and the traceability rows keep the ids.
CREATE TABLE Departamentos (
    IDDepartamento INTEGER PRIMARY KEY,
    NombreDepartamento VARCHAR(255) COLLATE NOCASE,
    IDPais INTEGER,
    GuidListaDepartamento VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE TABLE Municipios (
    IDDepartamento INTEGER,
    IDMunicipio INTEGER,
    NombreMunicipio VARCHAR(255) COLLATE NOCASE,
    GuidListaMunicipio VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE UNIQUE INDEX Municipios_Departamento ON Municipios (IDDepartamento, IDMunicipio);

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
