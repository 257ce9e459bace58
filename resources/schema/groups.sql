-- Groups of animals (of lots on a fattening farm) and the dated memberships in them.

-- The groups, by their description.
CREATE TABLE ListaGrupo (
    IDGrupo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidListaGrupo VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- One row per stay of a member in a group; open while FechaSalida is empty.
CREATE TABLE Grupos (
    IDGrupo INTEGER,
    IDAnimal INTEGER,
    FechaEntrada DATETIME,
    FechaSalida DATETIME,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidGrupoAnimal VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE INDEX Grupos_Grupo ON Grupos (IDGrupo, IDAnimal);
CREATE INDEX Grupos_Animal ON Grupos (IDAnimal);
