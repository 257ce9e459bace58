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
