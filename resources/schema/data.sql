-- Tables of data access, settings, the error log and users.

-- Error log written by the central error handler; rows are only ever added.
CREATE TABLE RegistroErrores (
    IDRegistroError INTEGER PRIMARY KEY AUTOINCREMENT,
    Numero INTEGER,
    Descripcion VARCHAR(255),
    Objeto VARCHAR(50),
    Procedimiento VARCHAR(50),
    Paso SMALLINT,
    IDAnimal INTEGER,
    Fecha_Hora DATETIME
);

-- Farm parameters: one row per named parameter, every value held as text. Names are compared
-- without regard to letter case by the database; duplicates are tolerated (the last read wins).
CREATE TABLE ParametrosVarios (
    Nombre VARCHAR(50) COLLATE NOCASE,
    Valor VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidFincaParametro VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ParametrosVarios_Nombre ON ParametrosVarios (Nombre);

-- Valuation prices: from a date on, the price of a sex and age band (months), per head or per
-- kilogram. One row per (Fecha, Edad, PorKilo, Sexo): saving a new price for a key that exists
-- changes that row.
CREATE TABLE ParamValor (
    Fecha DATETIME,
    Edad SMALLINT,
    Valor CURRENCY,
    PorKilo BOOLEAN DEFAULT 0,
    Sexo BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidValorizacionParametro VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE UNIQUE INDEX ParamValor_Clave ON ParamValor (Fecha, Edad, PorKilo, Sexo);

-- Catalogue tables served by the generic list class: an automatic key, the text users type
-- (searched without regard to letter case), further columns where the catalogue has them, the
-- stamps and the synchronisation GUID.
CREATE TABLE ListaElementos (
    IDElemento INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaElementoKardex VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaElementos_Descripcion ON ListaElementos (Descripcion);
CREATE TABLE ListaPreventiva (
    IDPreventiva INTEGER PRIMARY KEY AUTOINCREMENT,
    DescripcionTratamiento VARCHAR(255) COLLATE NOCASE,
    Activo BOOLEAN DEFAULT -1,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaTratamientoPreventivo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaPreventiva_DescripcionTratamiento ON ListaPreventiva (DescripcionTratamiento);
CREATE TABLE ListaEmpleados (
    IDEmpleado INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaEmpleado VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaEmpleados_Nombre ON ListaEmpleados (Nombre);
CREATE TABLE ListaCuentasKardex (
    IDListaCuentasKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaCuentasKardex VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaCuentasKardex_Descripcion ON ListaCuentasKardex (Descripcion);
CREATE TABLE ListaMotivosCompraKardex (
    IDListaMotivosCompraKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivosCompraKardex VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaMotivosCompraKardex_Descripcion ON ListaMotivosCompraKardex (Descripcion);
CREATE TABLE ListaMotivosSalidaKardex (
    IDListaMotivosSalidaKardex INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivosSalidaKardex VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaMotivosSalidaKardex_Descripcion ON ListaMotivosSalidaKardex (Descripcion);
CREATE TABLE ListaMotivosSalida (
    IDMotivoSalida INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreMotivo VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivoSalida VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaMotivosSalida_NombreMotivo ON ListaMotivosSalida (NombreMotivo);
-- The exit motives a new farm starts with; the program knows them by name, and 2 is death.
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (1, 'Venta');
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (2, 'Muerte');
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (3, 'Robo');
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (4, 'Donación');
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (5, 'Transferencia');
INSERT INTO ListaMotivosSalida (IDMotivoSalida, NombreMotivo) VALUES (6, 'Otro');
CREATE TABLE ListaDestino (
    IDDestino INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Departamento VARCHAR(255),
    Municipio VARCHAR(255),
    Vereda VARCHAR(255),
    Direccion VARCHAR(255),
    Propietario VARCHAR(255),
    Identificacion VARCHAR(255),
    Contacto VARCHAR(255),
    Telefono VARCHAR(255),
    Correo VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaDestino VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaDestino_Descripcion ON ListaDestino (Descripcion);
CREATE TABLE ListaDiagnosticos (
    IDDiagnostico INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaDiagnostico VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaDiagnosticos_Descripcion ON ListaDiagnosticos (Descripcion);
CREATE TABLE ListaMotivosVenta (
    IDMotivoVenta INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivoVenta VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaMotivosVenta_Descripcion ON ListaMotivosVenta (Descripcion);
CREATE TABLE ListaSemen (
    IDElemento INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaSemen VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaSemen_Descripcion ON ListaSemen (Descripcion);
CREATE TABLE ListaMotivoEntradaLote (
    IDListaMotivoEntradaLote INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaMotivoEntradaLote VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaMotivoEntradaLote_Nombre ON ListaMotivoEntradaLote (Nombre);
CREATE TABLE ListaOrigen (
    IDOrigen INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaOrigen VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX ListaOrigen_Descripcion ON ListaOrigen (Descripcion);
CREATE TABLE PlanAlimentacion (
    IDPlanAlimentacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPlanAlimentacion VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX PlanAlimentacion_Nombre ON PlanAlimentacion (Nombre);
CREATE TABLE Proveedores (
    IDProveedores INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE,
    Telefono VARCHAR(255),
    Direccion VARCHAR(255),
    Mail VARCHAR(255),
    Contacto VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidProveedores VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Proveedores_Nombre ON Proveedores (Nombre);

-- Program users of the internal login. `Password` holds only the protected (salted hash) form;
-- empty or null means that the user has no password and cannot log in.
CREATE TABLE Usuario (
    IDUsuario INTEGER PRIMARY KEY AUTOINCREMENT,
    Usuario VARCHAR(50) COLLATE NOCASE,
    Password VARCHAR(255),
    Nombre VARCHAR(100) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidUsuario VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Usuario_Usuario ON Usuario (Usuario);
