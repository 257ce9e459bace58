-- The mastitis tests typed into the data-entry grid.

-- Mastitis tests: the score of each quarter from 0 to 10, empty when not scored. The total of a
-- test is never stored. Not synchronised.
CREATE TABLE ControlMastitis (
    IDControl INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATETIME,
    Ade_Der SMALLINT,
    Det_Der SMALLINT,
    Det_Izq SMALLINT,
    Ade_Izq SMALLINT,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
CREATE INDEX ControlMastitis_Animal ON ControlMastitis (IDAnimal, Fecha);

-- The grid's lists of animals: the animals still on the farm (no exit date) and the males
-- present or kept as straws are a few thousand among the farm's whole history of animals.
CREATE INDEX Animales_Fechadesalida ON Animales (Fechadesalida);
CREATE INDEX Animales_Sexo_Presente ON Animales (Sexo, Presente, EsPajilla);
