-- Tables of the exchanges with the web services.

-- The figures of the automatic analysis that the farm data cannot give, one row per fixed
-- number; the rows come with every farm file and nothing adds or removes them.
CREATE TABLE ParamAnalisisAutomatico (
    IDParamAnalisisAutomatico INTEGER PRIMARY KEY,
    Nombre VARCHAR(50),
    Valor VARCHAR(255),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime'))
);
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (1, 'MateriaSecaCarnePorcentaje');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (2, 'MateriaSecaLechePorcentaje');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (3, 'EdadMercado');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (4, 'CapacidadCarga');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (5, 'AreaParaVacas');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (6, 'PesoAdultoPromedio');
INSERT INTO ParamAnalisisAutomatico (IDParamAnalisisAutomatico, Nombre) VALUES (7, 'PesoEdadApta');
