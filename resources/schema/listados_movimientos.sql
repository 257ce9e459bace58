-- The stored views of the herd inventory and movement listings, and the indexes they reach their
-- rows by. Every view reads the listing period from the one row of FechasListados; a day given
-- as a bound includes the whole day (stored dates carry a time). Ages of animals are years, a
-- point and months; ages of lots are days (the mean over the lot's entries). Columns holding
-- "Calculado" (breed and category) are filled by the work-table engine; the other columns are
-- named after the entries of the engine's column-type dictionary, so that the totals count
-- ages, weights, gains, values and days as numbers and dates as dates.

-- The period listings find their rows by date, not by animal.
CREATE INDEX EntradaAnimales_Fecha ON EntradaAnimales (Fecha);
CREATE INDEX SalidaAnimales_Fecha ON SalidaAnimales (Fecha);
CREATE INDEX Pastoreo_FechaEntrada ON Pastoreo (FechaEntrada);
CREATE INDEX Pastoreo_FechaSalida ON Pastoreo (FechaSalida);
CREATE INDEX Pesajes_Fecha ON Pesajes (Fecha);

-- Every animal of the herd (semen straws left out) with the inventory's columns at the
-- projection date: its installation is the stay that began by that day and had not ended by
-- it; its last weighing is the latest one up to that day.
CREATE VIEW sb_InventarioAnimal AS
SELECT CAST(x.IDAnimal AS TEXT) AS Animal,
       x.Nombre AS "ID Animal",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN x.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d', x.Meses / 12, x.Meses % 12) END AS Edad,
       x.Sexo AS Sexo,
       x.Color AS Color,
       date(u.Fecha) AS FechaUltimoPesaje,
       u.Peso AS Peso,
       'Calculado' AS "Categoría",
       (SELECT po.Nombre FROM Pastoreo ps INNER JOIN Potreros po ON po.IDPotrero = ps.IDPotrero
        WHERE ps.IDAnimal = x.IDAnimal AND ps.FechaEntrada < x.Hasta
          AND (ps.FechaSalida IS NULL OR ps.FechaSalida >= x.Hasta)
        ORDER BY ps.FechaEntrada DESC LIMIT 1) AS "Localización",
       x.IDAnimal AS IDAnimal,
       x.Hasta AS Hasta,
       x.Desde AS Desde,
       x.Fechadesalida AS Fechadesalida,
       x.Presente AS Presente
FROM (SELECT a.IDAnimal, a.Nombre, a.IDMadre, a.IDPadre, a.Nacimiento, a.Sexo, a.Color, a.Presente, a.Fechadesalida,
             coalesce(a.FechaIngresoGranja, a.Nacimiento, a.IngresoSistema) AS Desde,
             date(fl.Proyeccion, '+1 day') AS Hasta,
             CAST((julianday(date(fl.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) AS Meses,
             (SELECT q.IDPesaje FROM Pesajes q
              WHERE q.IDAnimal = a.IDAnimal AND q.Fecha IS NOT NULL AND q.Fecha < date(fl.Proyeccion, '+1 day')
              ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1) AS IDUltimo
      FROM Animales a CROSS JOIN FechasListados fl
      WHERE coalesce(a.EsPajilla, 0) = 0) x
LEFT JOIN Pesajes u ON u.IDPesaje = x.IDUltimo
LEFT JOIN Animales m ON m.IDAnimal = x.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = x.IDPadre;

-- The animals in the herd at the projection date: on the farm by that day and not gone by it
-- (an animal marked absent without an exit date counts as gone).
CREATE VIEW vw_ListInventario AS
SELECT Animal, "ID Animal", Madre, Padre, Raza, Edad, Sexo, Color, FechaUltimoPesaje, Peso, "Categoría", "Localización"
FROM sb_InventarioAnimal
WHERE (Desde IS NULL OR Desde < Hasta)
  AND ((Fechadesalida IS NULL AND Presente <> 0) OR Fechadesalida >= Hasta)
ORDER BY IDAnimal;

-- The animals that the installations window lists for the installation chosen there.
CREATE VIEW vw_ListInventarioVisible AS
SELECT Animal, "ID Animal", Madre, Padre, Raza, Edad, Sexo, Color, FechaUltimoPesaje, Peso, "Categoría", "Localización"
FROM sb_InventarioAnimal
WHERE IDAnimal IN (SELECT v.IDAnimal FROM PastoreoVisual v)
ORDER BY IDAnimal;

-- The lots at the projection date: started by that day and not closed by it. A lot has no
-- breed record nor category of its own; its weighings and stays are kept under its id.
CREATE VIEW vw_ListInventarioLote AS
SELECT CAST(x.IDLote AS TEXT) AS Animal,
       x.Nombre AS "ID Lote",
       '-' AS Razas,
       (SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(x.Hasta, '-1 day')) - julianday(date(e.Fecha))), 2)) END
        FROM LoteEntrada e WHERE e.IDLote = x.IDLote AND e.Fecha < x.Hasta) AS EdadLote,
       x.Color AS Color,
       date(u.Fecha) AS FechaUltimoPesaje,
       u.Peso AS Peso,
       '-' AS CategoriaLote,
       (SELECT po.Nombre FROM Pastoreo ps INNER JOIN Potreros po ON po.IDPotrero = ps.IDPotrero
        WHERE ps.IDAnimal = x.IDLote AND ps.FechaEntrada < x.Hasta
          AND (ps.FechaSalida IS NULL OR ps.FechaSalida >= x.Hasta)
        ORDER BY ps.FechaEntrada DESC LIMIT 1) AS "Localización"
FROM (SELECT l.IDLote, l.Nombre, l.Color, date(fl.Proyeccion, '+1 day') AS Hasta,
             (SELECT q.IDPesaje FROM Pesajes q
              WHERE q.IDAnimal = l.IDLote AND q.Fecha IS NOT NULL AND q.Fecha < date(fl.Proyeccion, '+1 day')
              ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1) AS IDUltimo
      FROM Lote l CROSS JOIN FechasListados fl
      WHERE (l.FechaInicio IS NULL OR l.FechaInicio < date(fl.Proyeccion, '+1 day'))
        AND (l.FechaFin IS NULL OR l.FechaFin >= date(fl.Proyeccion, '+1 day'))) x
LEFT JOIN Pesajes u ON u.IDPesaje = x.IDUltimo
ORDER BY x.IDLote;

-- One row per entry of an animal into the farm dated in the period: its age at the entry (in
-- months, shown as years and months), its weighing of that day and the value it entered with.
CREATE VIEW vw_ListEntradas AS
SELECT CAST(e.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       date(e.Fecha) AS Fecha,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           CAST((julianday(date(e.Fecha)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) END AS EdadEntrada,
       a.Sexo AS Sexo,
       'Calculado' AS Raza,
       'Calculado' AS "Categoría",
       (SELECT q.Peso FROM Pesajes q
        WHERE q.IDAnimal = e.IDAnimal AND q.Fecha >= date(e.Fecha) AND q.Fecha < date(e.Fecha, '+1 day')
        ORDER BY q.Fecha, q.IDPesaje LIMIT 1) AS Peso,
       a.ValorIngreso AS Valor,
       mo.NombreMotivo AS Motivo,
       coalesce(e.Origen, a.Origen) AS Origen
FROM FechasListados fl
INNER JOIN EntradaAnimales e ON e.Fecha >= date(fl.Inicial) AND e.Fecha < date(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = e.IDAnimal
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN ListaMotivosEntrada mo ON mo.IDMotivoEntrada = e.IDMotivoEntrada
ORDER BY e.Fecha, e.IDEntradaAnimales;

-- One row per lot entry dated in the period, with the lot an entry linked to an exit came from.
CREATE VIEW vw_ListEntradasLote AS
SELECT CAST(e.IDLote AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       date(e.Fecha) AS Fecha,
       e.EdadEntrada AS EdadLote,
       e.PesoEntrada AS PesoEntrada,
       e.CantidadAnimales AS CantidadAnimales,
       mo.Nombre AS MotivoEntrada,
       e.GuiaMovilizacion AS GuiaMovilizacion,
       lo.Nombre AS LoteOrigen,
       o.Descripcion AS Origen
FROM FechasListados fl
INNER JOIN LoteEntrada e ON e.Fecha >= date(fl.Inicial) AND e.Fecha < date(fl.Final, '+1 day')
INNER JOIN Lote l ON l.IDLote = e.IDLote
LEFT JOIN Lote lo ON lo.IDLote = e.IDLoteOrigen
LEFT JOIN ListaMotivoEntradaLote mo ON mo.IDListaMotivoEntradaLote = e.IDMotivoEntrada
LEFT JOIN ListaOrigen o ON o.IDOrigen = e.IDOrigen
ORDER BY e.Fecha, e.IDLoteEntrada;

-- One row per exit of an animal from the farm dated in the period, with its last weighing up to
-- the exit day and the gains from its first weighing to that one ("-" with fewer than two
-- weighing days).
CREATE VIEW vw_ListSalidas AS
SELECT CAST(x.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       date(x.Fecha) AS Fecha,
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           CAST((julianday(date(x.Fecha)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) END AS EdadSalida,
       a.Sexo AS Sexo,
       'Calculado' AS Raza,
       'Calculado' AS "Categoría",
       date(u.Fecha) AS FechaUltimoPesaje,
       u.Peso AS UltimoPeso,
       CASE WHEN julianday(date(u.Fecha)) > julianday(date(pr.Fecha)) THEN
           printf('%.2f', (u.Peso - pr.Peso) / (julianday(date(u.Fecha)) - julianday(date(pr.Fecha)))) ELSE '-' END
           AS GanEntSal,
       CASE WHEN julianday(date(u.Fecha)) > julianday(date(pr.Fecha)) THEN printf('%.2f', u.Peso - pr.Peso) ELSE '-' END
           AS GanAcumCiclo,
       x.Valor AS Valor,
       mo.NombreMotivo AS Motivo,
       d.Descripcion AS Destino
FROM (SELECT s.IDSalidaAnimales, s.IDAnimal, s.Fecha, s.Valor, s.IDMotivoSalida, s.Destino,
             (SELECT q.IDPesaje FROM Pesajes q
              WHERE q.IDAnimal = s.IDAnimal AND q.Fecha IS NOT NULL AND q.Fecha < date(s.Fecha, '+1 day')
              ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1) AS IDUltimo,
             (SELECT q.IDPesaje FROM Pesajes q
              WHERE q.IDAnimal = s.IDAnimal AND q.Fecha IS NOT NULL
              ORDER BY q.Fecha, q.IDPesaje LIMIT 1) AS IDPrimero
      FROM FechasListados fl
      INNER JOIN SalidaAnimales s ON s.Fecha >= date(fl.Inicial) AND s.Fecha < date(fl.Final, '+1 day')) x
INNER JOIN Animales a ON a.IDAnimal = x.IDAnimal
LEFT JOIN Pesajes u ON u.IDPesaje = x.IDUltimo
LEFT JOIN Pesajes pr ON pr.IDPesaje = x.IDPrimero
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN ListaMotivosSalida mo ON mo.IDMotivoSalida = x.IDMotivoSalida
LEFT JOIN ListaDestino d ON d.IDDestino = x.Destino
ORDER BY x.Fecha, x.IDSalidaAnimales;

-- One row per lot exit dated in the period, with the lot an exit linked to an entry went to.
CREATE VIEW vw_ListSalidasLote AS
SELECT CAST(s.IDLote AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       date(s.Fecha) AS Fecha,
       s.EdadSalida AS EdadLote,
       s.PesoSalida AS PesoSalida,
       s.CantidadAnimales AS CantidadAnimales,
       mo.NombreMotivo AS Motivo,
       s.GuiaMovilizacion AS GuiaMovilizacion,
       s.Factura AS Factura,
       s.Valor AS Valor,
       d.Descripcion AS Destino,
       ld.Nombre AS LoteDestino,
       c.Descripcion AS CausaMuerte
FROM FechasListados fl
INNER JOIN LoteSalida s ON s.Fecha >= date(fl.Inicial) AND s.Fecha < date(fl.Final, '+1 day')
INNER JOIN Lote l ON l.IDLote = s.IDLote
LEFT JOIN Lote ld ON ld.IDLote = s.IDLoteDestino
LEFT JOIN ListaMotivosSalida mo ON mo.IDMotivoSalida = s.IDMotivoSalida
LEFT JOIN ListaDestino d ON d.IDDestino = s.IDDestino
LEFT JOIN ListaDiagnosticos c ON c.IDDiagnostico = s.IDCausaMuerte
ORDER BY s.Fecha, s.IDLoteSalida;

-- The moves between installations: a stay that ends the day the next stay of the same animal
-- or lot begins in another installation. The incoming side is the new stay, dated by its
-- entry in the period; an open stay is counted up to the projection date.
CREATE VIEW sb_TrasladosEntrantes AS
SELECT p2.IDAnimal AS IDAnimal,
       p1.IDPotrero AS Origen,
       p2.IDPotrero AS Destino,
       p2.FechaEntrada AS FechaTraslado,
       date(coalesce(p2.FechaSalida, fl.Proyeccion)) AS PresenteHasta,
       CAST(julianday(date(coalesce(p2.FechaSalida, fl.Proyeccion))) - julianday(date(p2.FechaEntrada)) AS INTEGER) AS Dias,
       fl.Proyeccion AS Proyeccion
FROM FechasListados fl
INNER JOIN Pastoreo p2 ON p2.FechaEntrada >= date(fl.Inicial) AND p2.FechaEntrada < date(fl.Final, '+1 day')
INNER JOIN Pastoreo p1 ON p1.IDAnimal = p2.IDAnimal AND p1.FechaEntrada <= p2.FechaEntrada
                      AND p1.FechaSalida >= date(p2.FechaEntrada) AND p1.FechaSalida < date(p2.FechaEntrada, '+1 day')
                      AND p1.IDPotrero <> p2.IDPotrero;

-- The outgoing side: the stay that ended with a move dated in the period.
CREATE VIEW sb_TrasladosSalientes AS
SELECT p1.IDAnimal AS IDAnimal,
       p1.IDPotrero AS Origen,
       p2.IDPotrero AS Destino,
       p1.FechaSalida AS FechaTraslado,
       date(p1.FechaEntrada) AS PresenteDesde,
       CAST(julianday(date(p1.FechaSalida)) - julianday(date(p1.FechaEntrada)) AS INTEGER) AS Dias,
       fl.Proyeccion AS Proyeccion
FROM FechasListados fl
INNER JOIN Pastoreo p1 ON p1.FechaSalida >= date(fl.Inicial) AND p1.FechaSalida < date(fl.Final, '+1 day')
INNER JOIN Pastoreo p2 ON p2.IDAnimal = p1.IDAnimal
                      AND p2.FechaEntrada >= date(p1.FechaSalida) AND p2.FechaEntrada < date(p1.FechaSalida, '+1 day')
                      AND p2.IDPotrero <> p1.IDPotrero;

CREATE VIEW vw_ListTransfEntradas AS
SELECT CAST(t.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       date(a.Nacimiento) AS Nacimiento,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(date(t.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(date(t.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) % 12) END AS Edad,
       'Calculado' AS "Categoría",
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(date(t.FechaTraslado)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(date(t.FechaTraslado)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) % 12) END
           AS EdadEntradaPotreroLote,
       o.Nombre AS InstalacionOrigen,
       d.Nombre AS InstalacionDestino,
       date(t.FechaTraslado) AS FechaEntrada,
       t.PresenteHasta AS FechaSalida,
       t.Dias AS DiasPermanencia
FROM sb_TrasladosEntrantes t
INNER JOIN Animales a ON a.IDAnimal = t.IDAnimal
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN Potreros o ON o.IDPotrero = t.Origen
LEFT JOIN Potreros d ON d.IDPotrero = t.Destino
ORDER BY t.FechaTraslado, t.IDAnimal;

CREATE VIEW vw_ListTransfSalidas AS
SELECT CAST(t.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       date(a.Nacimiento) AS Nacimiento,
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(date(t.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(date(t.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) % 12) END AS Edad,
       'Calculado' AS "Categoría",
       CASE WHEN a.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(date(t.FechaTraslado)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(date(t.FechaTraslado)) - julianday(date(a.Nacimiento))) / 30.416 AS INTEGER) % 12) END
           AS EdadSalidaPotreroLote,
       o.Nombre AS InstalacionOrigen,
       d.Nombre AS InstalacionDestino,
       t.PresenteDesde AS FechaEntrada,
       date(t.FechaTraslado) AS FechaSalida,
       t.Dias AS DiasPermanencia
FROM sb_TrasladosSalientes t
INNER JOIN Animales a ON a.IDAnimal = t.IDAnimal
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN Potreros o ON o.IDPotrero = t.Origen
LEFT JOIN Potreros d ON d.IDPotrero = t.Destino
ORDER BY t.FechaTraslado, t.IDAnimal;

CREATE VIEW vw_ListTransfEntradasLote AS
SELECT CAST(t.IDAnimal AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       '-' AS Razas,
       date(l.FechaInicio) AS FechaInicial,
       (SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(t.Proyeccion)) - julianday(date(e.Fecha))), 2)) END
        FROM LoteEntrada e WHERE e.IDLote = t.IDAnimal AND e.Fecha < date(t.Proyeccion, '+1 day')) AS EdadLote,
       '-' AS CategoriaLote,
       (SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(t.FechaTraslado)) - julianday(date(e.Fecha))), 2)) END
        FROM LoteEntrada e WHERE e.IDLote = t.IDAnimal AND e.Fecha < date(t.FechaTraslado, '+1 day')) AS EdadEntradaPotreroLote,
       o.Nombre AS InstalacionOrigen,
       d.Nombre AS InstalacionDestino,
       date(t.FechaTraslado) AS FechaEntrada,
       t.PresenteHasta AS FechaSalida,
       t.Dias AS DiasPermanencia
FROM sb_TrasladosEntrantes t
INNER JOIN Lote l ON l.IDLote = t.IDAnimal
LEFT JOIN Potreros o ON o.IDPotrero = t.Origen
LEFT JOIN Potreros d ON d.IDPotrero = t.Destino
ORDER BY t.FechaTraslado, t.IDAnimal;

CREATE VIEW vw_ListTransfSalidasLote AS
SELECT CAST(t.IDAnimal AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       '-' AS Razas,
       date(l.FechaInicio) AS FechaInicial,
       (SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(t.Proyeccion)) - julianday(date(e.Fecha))), 2)) END
        FROM LoteEntrada e WHERE e.IDLote = t.IDAnimal AND e.Fecha < date(t.Proyeccion, '+1 day')) AS EdadLote,
       '-' AS CategoriaLote,
       (SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(t.FechaTraslado)) - julianday(date(e.Fecha))), 2)) END
        FROM LoteEntrada e WHERE e.IDLote = t.IDAnimal AND e.Fecha < date(t.FechaTraslado, '+1 day')) AS EdadSalidaPotreroLote,
       o.Nombre AS InstalacionOrigen,
       d.Nombre AS InstalacionDestino,
       t.PresenteDesde AS FechaEntrada,
       date(t.FechaTraslado) AS FechaSalida,
       t.Dias AS DiasPermanencia
FROM sb_TrasladosSalientes t
INNER JOIN Lote l ON l.IDLote = t.IDAnimal
LEFT JOIN Potreros o ON o.IDPotrero = t.Origen
LEFT JOIN Potreros d ON d.IDPotrero = t.Destino
ORDER BY t.FechaTraslado, t.IDAnimal;

-- Every membership of a lot in a group, of all time; the lot card picks its own lot's rows.
CREATE VIEW vw_ListGruposLote AS
SELECT g.IDAnimal AS IDAnimal,
       l.Nombre AS "ID Lote",
       lg.Descripcion AS Grupo,
       date(g.FechaEntrada) AS FechaEntrada,
       date(g.FechaSalida) AS FechaSalida
FROM Grupos g
INNER JOIN Lote l ON l.IDLote = g.IDAnimal
LEFT JOIN ListaGrupo lg ON lg.IDGrupo = g.IDGrupo
ORDER BY g.IDAnimal, g.FechaEntrada;

-- One row per weighing of a lot dated in the period: the gain a day since the lot's weighing
-- before it ("-" for its first one, or one on the same day) and the gain since its first one.
CREATE VIEW vw_ListPesajeLote AS
SELECT CAST(x.IDAnimal AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       date(x.Fecha) AS Fecha,
       x.Peso AS Peso,
       CASE WHEN julianday(date(x.Fecha)) > julianday(date(a.Fecha)) THEN
           printf('%.2f', (x.Peso - a.Peso) / (julianday(date(x.Fecha)) - julianday(date(a.Fecha)))) ELSE '-' END AS GanEntSal,
       printf('%.2f', x.Peso - pr.Peso) AS GanAcumCiclo
FROM (SELECT q.IDAnimal, q.Fecha, q.Peso, q.IDPesaje,
             (SELECT r.IDPesaje FROM Pesajes r
              WHERE r.IDAnimal = q.IDAnimal AND r.Fecha IS NOT NULL
                AND (r.Fecha < q.Fecha OR (r.Fecha = q.Fecha AND r.IDPesaje < q.IDPesaje))
              ORDER BY r.Fecha DESC, r.IDPesaje DESC LIMIT 1) AS IDAnterior,
             (SELECT r.IDPesaje FROM Pesajes r
              WHERE r.IDAnimal = q.IDAnimal AND r.Fecha IS NOT NULL
              ORDER BY r.Fecha, r.IDPesaje LIMIT 1) AS IDPrimero
      FROM FechasListados fl
      INNER JOIN Pesajes q ON q.Fecha >= date(fl.Inicial) AND q.Fecha < date(fl.Final, '+1 day')) x
INNER JOIN Lote l ON l.IDLote = x.IDAnimal
LEFT JOIN Pesajes a ON a.IDPesaje = x.IDAnterior
LEFT JOIN Pesajes pr ON pr.IDPesaje = x.IDPrimero
ORDER BY x.Fecha, x.IDPesaje;

-- Every animal that was ever on the farm, present or gone (semen straws left out): whether it
-- is present, the installation of its latest stay begun by the projection date, its age at the
-- projection date or at its exit when it left before, and its last weighing up to that day.
CREATE VIEW vw_InventarioPyNP AS
SELECT CAST(x.IDAnimal AS TEXT) AS Animal,
       x.Nombre AS "ID Animal",
       x.NombreAlterno AS NombreAlterno,
       x.Presente AS Presente,
       (SELECT po.Nombre FROM Pastoreo ps INNER JOIN Potreros po ON po.IDPotrero = ps.IDPotrero
        WHERE ps.IDAnimal = x.IDAnimal AND ps.FechaEntrada < x.Hasta
        ORDER BY ps.FechaEntrada DESC LIMIT 1) AS "Instalación",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN x.Nacimiento IS NULL THEN NULL ELSE
           printf('%d.%02d',
                  CAST((julianday(date(x.Hasta, '-1 day')) - julianday(date(x.Nacimiento))) / 30.416 AS INTEGER) / 12,
                  CAST((julianday(date(x.Hasta, '-1 day')) - julianday(date(x.Nacimiento))) / 30.416 AS INTEGER) % 12) END
           AS Edad,
       x.Sexo AS Sexo,
       x.Color AS Color,
       date(u.Fecha) AS FechaUltimoPesaje,
       u.Peso AS Peso,
       'Calculado' AS "Categoría"
FROM (SELECT a.IDAnimal, a.Nombre, a.NombreAlterno, a.Presente, a.IDMadre, a.IDPadre, a.Nacimiento, a.Sexo, a.Color,
             CASE WHEN a.Fechadesalida IS NOT NULL AND a.Fechadesalida < date(fl.Proyeccion, '+1 day')
                  THEN date(a.Fechadesalida, '+1 day') ELSE date(fl.Proyeccion, '+1 day') END AS Hasta
      FROM Animales a CROSS JOIN FechasListados fl
      WHERE coalesce(a.EsPajilla, 0) = 0) x
LEFT JOIN Pesajes u ON u.IDPesaje = (SELECT q.IDPesaje FROM Pesajes q
                                    WHERE q.IDAnimal = x.IDAnimal AND q.Fecha IS NOT NULL AND q.Fecha < x.Hasta
                                    ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1)
LEFT JOIN Animales m ON m.IDAnimal = x.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = x.IDPadre
ORDER BY x.IDAnimal;
