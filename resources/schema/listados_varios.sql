-- The member, EPD, milk market, abortion and weaning listings: the tables they read that no
-- other part of the template creates in full, and their stored views.

-- The association's members and technicians. A member shares its id with its ranch row of
-- `Potreros`; "Técnico" in TipoPersona marks a technician.
CREATE TABLE IF NOT EXISTS Persona (
    IDPersona INTEGER PRIMARY KEY AUTOINCREMENT,
    TipoPersona VARCHAR(50),
    Nombre VARCHAR(100) COLLATE NOCASE,
    Cedula VARCHAR(50),
    Domicilio VARCHAR(255),
    IDMunicipio INTEGER DEFAULT 0,
    Telefono VARCHAR(50),
    CodPostal VARCHAR(50),
    Prefijo VARCHAR(50),
    Vereda VARCHAR(255),
    IDDepartamento INTEGER DEFAULT 0,
    FechaAlta DATETIME,
    FechaBaja DATETIME,
    Imagen VARCHAR(255),
    Finca VARCHAR(255),
    IDPais INTEGER DEFAULT 0,
    Localizacion VARCHAR(255),
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidPersona VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);

-- Expected progeny differences of an animal and their accuracies, one row per animal each.
CREATE TABLE IF NOT EXISTS AnimalEPD (
    IDAnimal INTEGER,
    PesoNacimiento REAL,
    PesoDestete REAL,
    PesoAlAno REAL,
    FacilidadPartoInd REAL,
    TotalMaternal REAL,
    PesoDesteteMaternal REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalEPD VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE UNIQUE INDEX IF NOT EXISTS AnimalEPD_Animal ON AnimalEPD (IDAnimal);

CREATE TABLE IF NOT EXISTS AnimalACC (
    IDAnimal INTEGER,
    PesoNacimiento REAL,
    PesoDestete REAL,
    PesoAlAno REAL,
    FacilidadPartoInd REAL,
    TotalMaternal REAL,
    PesoDesteteMaternal REAL,
    Creado DATETIME DEFAULT (datetime('now', 'localtime')),
    Modificado DATETIME DEFAULT (datetime('now', 'localtime')),
    GuidAnimalACC VARCHAR(38) COLLATE NOCASE DEFAULT @NUEVO_GUID@
);
CREATE UNIQUE INDEX IF NOT EXISTS AnimalACC_Animal ON AnimalACC (IDAnimal);

-- The abortions and litter weanings of a period are found by their dates.
CREATE INDEX IF NOT EXISTS Abortos_Fecha ON Abortos (Fecha);
CREATE INDEX IF NOT EXISTS DesteteCamada_Fecha ON DesteteCamada (FechaDestete);
-- A weaned litter's fosterings and deaths are found by the litter.
CREATE INDEX IF NOT EXISTS Atetes_CamadaRecibe ON Atetes (IDCamadaRecibe);
CREATE INDEX IF NOT EXISTS Atetes_CamadaEntrega ON Atetes (IDCamadaEntrega);
CREATE INDEX IF NOT EXISTS MuerteCamada_Camada ON MuerteCamada (IDCamada);

-- The member catalogue: every member, active or not (technicians are not members), by name;
-- a member is active while its ranch is.
CREATE VIEW vw_ListSocios AS
SELECT CAST(p.IDPersona AS TEXT) AS IDPersona,
       p.TipoPersona AS Tipo,
       p.Cedula AS "Número",
       p.Nombre AS Nombre,
       coalesce(r.Activo, 0) AS Activo,
       p.Vereda AS "Ubicación",
       p.Domicilio AS Domicilio,
       date(p.FechaAlta) AS "Fecha de Alta",
       m.NombreMunicipio AS Ciudad,
       p.Finca AS Rancho,
       p.Telefono AS "Teléfono"
FROM Persona p
LEFT JOIN Potreros r ON r.IDPotrero = p.IDPersona
LEFT JOIN Municipios m ON m.IDDepartamento = p.IDDepartamento AND m.IDMunicipio = p.IDMunicipio
WHERE coalesce(p.TipoPersona, '') <> 'Técnico'
ORDER BY p.Nombre, p.IDPersona;

-- The inventory of the present animals that the technicians' visits go through, by name: the
-- age in years and months at the projection date, the latest weighing; breed and category are
-- worked out by the work-table engine.
CREATE VIEW vw_ListVisitasTec AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS Edad,
       a.Sexo AS Sexo,
       a.Color AS Color,
       date(w.Fecha) AS FechaUltimoPesaje,
       w.Peso AS UltimoPeso,
       'Calculado' AS "Categoría"
FROM Animales a
CROSS JOIN FechasListados fl
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN Pesajes w ON w.rowid = (SELECT q.rowid FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND q.Fecha IS NOT NULL
                                  ORDER BY q.Fecha DESC LIMIT 1)
WHERE a.Presente <> 0
ORDER BY a.Nombre, a.IDAnimal;

-- The animals with expected progeny differences or accuracies, by name: six EPD values, then
-- the six accuracies of the same traits in the same order.
CREATE VIEW vw_ListEPDACC AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(fl.Proyeccion) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS Edad,
       'Calculado' AS "Categoría",
       e.PesoNacimiento AS EPD_PN, e.PesoDestete AS EPD_PD, e.PesoAlAno AS EPD_PA,
       e.FacilidadPartoInd AS EPD_FPI, e.TotalMaternal AS EPD_TM, e.PesoDesteteMaternal AS EPD_PDM,
       c.PesoNacimiento AS ACC_PN, c.PesoDestete AS ACC_PD, c.PesoAlAno AS ACC_PA,
       c.FacilidadPartoInd AS ACC_FPI, c.TotalMaternal AS ACC_TM, c.PesoDesteteMaternal AS ACC_PDM
FROM (SELECT IDAnimal FROM AnimalEPD UNION SELECT IDAnimal FROM AnimalACC) k
INNER JOIN Animales a ON a.IDAnimal = k.IDAnimal
CROSS JOIN FechasListados fl
LEFT JOIN AnimalEPD e ON e.IDAnimal = k.IDAnimal
LEFT JOIN AnimalACC c ON c.IDAnimal = k.IDAnimal
ORDER BY a.Nombre, a.IDAnimal;

-- Every milk sale with a known buyer, under the column names of the milk market listing, then
-- what its filter window selects on (the raw buyer, date and bonuses).
CREATE VIEW sb_MercadoLeche AS
SELECT m.IDMercado AS IDMercado,
       b.Descripcion AS Cliente,
       date(m.Fecha) AS Fecha,
       m.Numero AS "Fact Nº",
       date(m.FechaInicio) AS "Inicio Prdo",
       date(m.FechaFinal) AS "Final Prdo",
       m.PrecioBase AS "Prec Base",
       m.LitrosLeche AS "Lts Leche",
       m.BonifVolumen AS "Bon Vol",
       m.PtgeProteina AS "% Prot",
       m.BonifProteina AS "Bon Prot",
       m.PtgeGrasa AS "% Grasa",
       m.BonifGrasa AS "Bon Grasa",
       m.SolidosTotale AS "Slds Ttls",
       m.BonifSolidos AS "Bon Slds",
       m.UFC AS UFC,
       m.BonifUFC AS "Bon UFC",
       m.CCSS AS CCSS,
       m.BonifCCSS AS "Bon CCSS",
       m.Reductasa AS Reduc,
       m.BonifReductasa AS "Bon Reduc",
       m.Temperatura AS Temp,
       m.BonifTemperatura AS "Bon Temp",
       CASE m.FrecRecoleccion WHEN 1 THEN '1 día' WHEN 2 THEN '2 días' WHEN 3 THEN '3 días' ELSE '0' END AS "Frec Recol",
       m.BonifFrecRecol AS "Bon Recol",
       o.Descripcion AS "Otras Bon",
       m.BonifOtros AS "Bon Otros",
       m.PrecioTotal AS "Prec Total",
       m.PromedioTotal AS "Prom Total",
       m.LitrosCuota AS "Lts Cuota",
       m.PrecioCuota AS "Prec Cuota",
       m.IDComprador AS IDComprador,
       m.Fecha AS FechaVenta,
       m.BonifVolumen AS BonifVolumen, m.BonifProteina AS BonifProteina, m.BonifGrasa AS BonifGrasa,
       m.BonifSolidos AS BonifSolidos, m.BonifUFC AS BonifUFC, m.BonifCCSS AS BonifCCSS,
       m.BonifReductasa AS BonifReductasa, m.BonifTemperatura AS BonifTemperatura,
       m.BonifFrecRecol AS BonifFrecRecol, m.BonifOtros AS BonifOtros
FROM Mercado m
INNER JOIN ListaCompradores b ON b.IDComprador = m.IDComprador
LEFT JOIN ListaMotivosBonificacionLeche o ON o.IDMotivoBonificacion = m.Otros;

-- The columns of the milk market listing, without rows: its filter window adds the sales it
-- selects.
CREATE VIEW vw_MercadoLeche AS
SELECT IDMercado, Cliente, Fecha, "Fact Nº", "Inicio Prdo", "Final Prdo", "Prec Base", "Lts Leche", "Bon Vol",
       "% Prot", "Bon Prot", "% Grasa", "Bon Grasa", "Slds Ttls", "Bon Slds", UFC, "Bon UFC", CCSS, "Bon CCSS",
       Reduc, "Bon Reduc", Temp, "Bon Temp", "Frec Recol", "Bon Recol", "Otras Bon", "Bon Otros", "Prec Total",
       "Prom Total", "Lts Cuota", "Prec Cuota"
FROM sb_MercadoLeche
WHERE 0;

-- The abortions of the listing period, by date: the female's age in years and months on that
-- day, her last service up to that day and its boar, the foetal age and the remarks.
CREATE VIEW vw_AbortosAnimales AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "Id Hembra",
       a.NombreAlterno AS NombreAlterno,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(ab.Fecha) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(ab.Fecha) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS Edad,
       (SELECT date(s.Fecha) FROM CaloresServicios s
        WHERE s.IDAnimal = ab.IDAnimal AND s.EsServicio <> 0 AND s.Fecha <= ab.Fecha
        ORDER BY s.Fecha DESC LIMIT 1) AS FechaUltServicio,
       (SELECT t.Nombre FROM CaloresServicios s LEFT JOIN Animales t ON t.IDAnimal = s.IDToro
        WHERE s.IDAnimal = ab.IDAnimal AND s.EsServicio <> 0 AND s.Fecha <= ab.Fecha
        ORDER BY s.Fecha DESC LIMIT 1) AS SementalUltServicio,
       date(ab.Fecha) AS FechaAborto,
       ab.EdadFeto AS EdadFeto,
       ab.Observaciones AS Observaciones
FROM FechasListados fl
INNER JOIN Abortos ab ON ab.Fecha >= date(fl.Inicial) AND ab.Fecha < date(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = ab.IDAnimal
ORDER BY ab.Fecha, a.Nombre, a.IDAnimal;

-- The litter weanings of the listing period, by date, one row per weaned litter with its sow:
-- the sow's age in years and months at the weaning, the farrowing of the litter, the piglets
-- fostered in less those fostered out, the piglets dead before the weaning, the weaning, the
-- weaning weight adjusted to 21 days (from the piglets' mean birth weight, the litter's birth
-- weight over its born alive, along a straight line to the weaning weight), the lactation's
-- length, the days open (from the farrowing to her first service after it, else to the
-- projection date) and her latest body condition.
CREATE VIEW vw_ListDestetesPeriodo AS
SELECT CAST(x.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       a.NombreAlterno AS NombreAlterno,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(x.FechaDestete) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(x.FechaDestete) - julianday(a.Nacimiento)) / 30.416 AS INTEGER) % 12) END AS Edad,
       c.IDParto AS NumUltimoParto,
       date(c.FechaCamada) AS FUltParto,
       c.Nacidos AS Nacidos,
       c.Momias AS Momias,
       c.Mortinatos AS Mortinatos,
       c.NacidosVivos AS NacidosVivos,
       c.PesoAlNacer AS PesoAlNacer,
       coalesce((SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDCamadaRecibe = x.IDCamada), 0)
         - coalesce((SELECT sum(t.NumeroLechones) FROM Atetes t WHERE t.IDCamadaEntrega = x.IDCamada), 0) AS Atetes,
       coalesce((SELECT sum(d.NumeroLechonesMuertos) FROM MuerteCamada d
                 WHERE d.IDCamada = x.IDCamada AND d.FechaMuerte <= x.FechaDestete), 0) AS Muertos,
       date(x.FechaDestete) AS Fechadestete,
       x.NumeroLechonesDestetos AS LechonesDestetos,
       x.PesoDestete AS PesoDestete,
       CASE WHEN x.PesoDestete IS NULL OR NOT (julianday(date(x.FechaDestete)) - julianday(date(c.FechaCamada)) > 0) THEN NULL
            ELSE round(coalesce(c.PesoAlNacer / nullif(c.NacidosVivos, 0), 0)
                       + (x.PesoDestete - coalesce(c.PesoAlNacer / nullif(c.NacidosVivos, 0), 0)) * 21
                         / (julianday(date(x.FechaDestete)) - julianday(date(c.FechaCamada))), 2) END AS Ajustado_21,
       CAST(julianday(date(x.FechaDestete)) - julianday(date(c.FechaCamada)) AS INTEGER) AS edaddestete,
       CAST(julianday(date(coalesce((SELECT min(s.Fecha) FROM CaloresServicios s
                                     WHERE s.IDAnimal = x.IDAnimal AND s.EsServicio <> 0 AND s.Fecha > c.FechaCamada),
                                    fl.Proyeccion)))
            - julianday(date(c.FechaCamada)) AS INTEGER) AS DiasAbiertos,
       date(k.Fecha) AS FechaCondicion,
       k.Condicion AS CondicionCorporal
FROM FechasListados fl
INNER JOIN DesteteCamada x ON x.FechaDestete >= date(fl.Inicial) AND x.FechaDestete < date(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = x.IDAnimal
LEFT JOIN Camada c ON c.IDCamada = x.IDCamada
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN CondicionCorporal k ON k.rowid = (SELECT q.rowid FROM CondicionCorporal q
                                            WHERE q.IDAnimal = x.IDAnimal AND q.Fecha IS NOT NULL
                                            ORDER BY q.Fecha DESC LIMIT 1)
ORDER BY x.FechaDestete, a.Nombre, x.IDDestete;
