-- The stored views of the health, growth and value listings: preventive treatments applied and
-- due, clinical cases, mastitis tests, weight gains, lot supplementation and the work done in
-- the installations. Each view gives the row key first (an animal's, a lot's or an
-- installation's id as text) and then the shown columns in page order. The period is the one
-- row of FechasListados: from Inicial to the end of the day Final, both days included.
-- "Calculado" cells are filled by the work-table engine's rules of the same column name.

-- Clinical cases, mastitis tests and labours are read over a period of dates.
CREATE INDEX IF NOT EXISTS Curativa_Fecha ON Curativa (Fecha);
CREATE INDEX IF NOT EXISTS ControlMastitis_Fecha ON ControlMastitis (Fecha);
CREATE INDEX IF NOT EXISTS Labores_Fecha ON Labores (Fecha);

-- Preventive treatments applied to animals in the period.
CREATE VIEW vw_ListPreventEjecutado AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       a.NombreAlterno AS NombreAlterno,
       a.Sexo AS Sexo,
       'Calculado' AS "Categoría",
       date(pa.Fecha) AS fPrevent,
       lp.DescripcionTratamiento AS Tratamiento,
       pa.Valor AS Cantidad,
       k.Descripcion AS "Cuenta kardex"
FROM FechasListados fl
INNER JOIN PreventivaAplicada pa ON pa.Fecha >= fl.Inicial AND pa.Fecha < datetime(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = pa.IDAnimal
LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pa.IDPreventiva
LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = pa.IDListaCuentasKardex
ORDER BY a.Nombre, pa.Fecha, pa.IDPreventivaAplicada;

-- Preventive treatments applied to lots in the period (on a farm by lots a treatment's IDAnimal
-- holds the lot). A lot has no category of its own.
CREATE VIEW vw_ListPreventivaEjecutadoLote AS
SELECT CAST(l.IDLote AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       '-' AS "Categoría",
       date(pa.Fecha) AS fPrevent,
       lp.DescripcionTratamiento AS Tratamiento,
       pa.Valor AS Cantidad,
       k.Descripcion AS "Cuenta Kárdex"
FROM FechasListados fl
INNER JOIN PreventivaAplicada pa ON pa.Fecha >= fl.Inicial AND pa.Fecha < datetime(fl.Final, '+1 day')
INNER JOIN Lote l ON l.IDLote = pa.IDAnimal
LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pa.IDPreventiva
LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = pa.IDListaCuentasKardex
ORDER BY l.Nombre, pa.Fecha, pa.IDPreventivaAplicada;

-- Each lot's birth day, from its first entry and the age in days it had then.
CREATE VIEW sb_NacimientoLote AS
SELECT e.IDLote AS IDLote,
       date(e.Fecha, '-' || CAST(coalesce(e.EdadEntrada, 0) AS INTEGER) || ' days') AS Nacimiento
FROM LoteEntrada e
WHERE e.IDLoteEntrada = (SELECT x.IDLoteEntrada FROM LoteEntrada x WHERE x.IDLote = e.IDLote AND x.Fecha IS NOT NULL
                         ORDER BY x.Fecha, x.IDLoteEntrada LIMIT 1);

-- Preventive treatments of the health plan due to the lots open in the period: those given at an
-- age in days (from the lot's birth day) and those given on a calendar date. A due day outside the
-- period gives "-" (the listing leaves those rows out). The age is the lot's at the period's end;
-- the days are counted from the period's start to the due day.
CREATE VIEW vw_ListPreventivaLote AS
SELECT Animal, "Id Lote", Edad, "Categoría", Tratamiento,
       CASE WHEN Dia IS NOT NULL AND Dia >= date(Inicial) AND Dia <= date(Final) THEN Dia ELSE '-' END AS FechaAplica,
       "Estimado Por",
       CASE WHEN Dia IS NOT NULL AND Dia >= date(Inicial) AND Dia <= date(Final)
            THEN CAST(julianday(Dia) - julianday(date(Inicial)) AS INTEGER) ELSE '-' END AS Dias
FROM (SELECT CAST(l.IDLote AS TEXT) AS Animal, l.Nombre AS "Id Lote",
             CASE WHEN n.Nacimiento IS NULL THEN '-'
                  ELSE CAST(julianday(date(fl.Final)) - julianday(n.Nacimiento) AS INTEGER) END AS Edad,
             '-' AS "Categoría", lp.DescripcionTratamiento AS Tratamiento,
             CASE WHEN pp.Fecha IS NOT NULL AND (pp.Edad IS NULL OR pp.Edad = 0) THEN date(pp.Fecha)
                  WHEN n.Nacimiento IS NOT NULL AND pp.Edad IS NOT NULL
                      THEN date(n.Nacimiento, '+' || CAST(pp.Edad AS INTEGER) || ' days') END AS Dia,
             CASE WHEN pp.Fecha IS NOT NULL AND (pp.Edad IS NULL OR pp.Edad = 0) THEN 'Fecha' ELSE 'Edad' END
                 AS "Estimado Por",
             fl.Inicial AS Inicial, fl.Final AS Final, pp.IDParamPreventiva AS Orden
      FROM FechasListados fl
      INNER JOIN Lote l ON (l.FechaInicio IS NULL OR l.FechaInicio < datetime(fl.Final, '+1 day'))
                       AND (l.FechaFin IS NULL OR l.FechaFin >= fl.Inicial)
      LEFT JOIN sb_NacimientoLote n ON n.IDLote = l.IDLote
      INNER JOIN ParamPreventiva pp ON (pp.Dias IS NULL OR pp.Dias = 0) AND (pp.Edad IS NOT NULL OR pp.Fecha IS NOT NULL)
      LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pp.IDTratamiento)
ORDER BY "Id Lote", Dia, Orden;

-- Curative treatments (clinical cases) of animals in the period.
CREATE VIEW vw_ListCurativa AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS Nombre,
       a.NombreAlterno AS NombreAlterno,
       a.Sexo AS Sexo,
       'Calculado' AS "Categoría",
       date(c.Fecha) AS fCurativa,
       d.Descripcion AS "Diagnóstico",
       coalesce(nullif(trim(c.Tratamiento), ''), lp.DescripcionTratamiento) AS Tratamiento,
       c.Valor AS Cantidad,
       k.Descripcion AS "Cuenta kardex",
       c.TipoAnimal AS TipoAnimal
FROM FechasListados fl
INNER JOIN Curativa c ON c.Fecha >= fl.Inicial AND c.Fecha < datetime(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal
LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico
LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = c.IDTratamiento
LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = c.IDListaCuentasKardex
ORDER BY a.Nombre, c.Fecha, c.IDCurativa;

-- Curative treatments of lots in the period (the treatment's IDAnimal holds the lot).
CREATE VIEW vw_ListCurativaLote AS
SELECT CAST(l.IDLote AS TEXT) AS Animal,
       l.Nombre AS "Id Lote",
       '-' AS "Categoría",
       date(c.Fecha) AS fCurativa,
       d.Descripcion AS "Diagnóstico",
       coalesce(lp.DescripcionTratamiento, nullif(trim(c.Tratamiento), '')) AS Tratamiento,
       c.Valor AS Cantidad,
       k.Descripcion AS "Cuenta kárdex"
FROM FechasListados fl
INNER JOIN Curativa c ON c.Fecha >= fl.Inicial AND c.Fecha < datetime(fl.Final, '+1 day')
INNER JOIN Lote l ON l.IDLote = c.IDAnimal
LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico
LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = c.IDTratamiento
LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = c.IDListaCuentasKardex
ORDER BY l.Nombre, c.Fecha, c.IDCurativa;

-- Mastitis tests of the period: the four quarters' scores (the work table shows a missing one as
-- "-") and the test's total of the scores it has.
CREATE VIEW vw_ListPruebaMastitis AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "ID Animal",
       a.NombreAlterno AS NombreAlterno,
       date(m.Fecha) AS Fecha,
       m.Ade_Izq AS Ade_Izq,
       m.Ade_Der AS Ade_Der,
       m.Det_Izq AS Det_Izq,
       m.Det_Der AS Det_Der,
       coalesce(m.Ade_Izq, 0) + coalesce(m.Ade_Der, 0) + coalesce(m.Det_Izq, 0) + coalesce(m.Det_Der, 0) AS MastitisTotal
FROM FechasListados fl
INNER JOIN ControlMastitis m ON m.Fecha >= fl.Inicial AND m.Fecha < datetime(fl.Final, '+1 day')
INNER JOIN Animales a ON a.IDAnimal = m.IDAnimal
ORDER BY a.Nombre, m.Fecha, m.IDControl;

-- The last two weighings up to the projection date, and the first one, of each present animal and
-- each lot open on that date that was weighed by then. Each is found through the weighings'
-- index by animal and date; the rows are worked out once (the LIMIT keeps SQLite from repeating
-- the lookups for each use of a column).
CREATE VIEW sb_PesajesProyeccion AS
SELECT u.IDAnimal AS IDAnimal,
       u.FechaUltimo AS FechaUltimo,
       (SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = u.IDAnimal AND p.Fecha = u.FechaUltimo ORDER BY p.IDPesaje DESC LIMIT 1)
           AS PesoUltimo,
       (SELECT p.Fecha FROM Pesajes p WHERE p.IDAnimal = u.IDAnimal AND p.Fecha < u.FechaUltimo ORDER BY p.Fecha DESC LIMIT 1)
           AS FechaAnterior,
       (SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = u.IDAnimal AND p.Fecha < u.FechaUltimo ORDER BY p.Fecha DESC, p.IDPesaje DESC LIMIT 1)
           AS PesoAnterior,
       (SELECT p.Peso FROM Pesajes p WHERE p.IDAnimal = u.IDAnimal AND p.Fecha IS NOT NULL ORDER BY p.Fecha, p.IDPesaje LIMIT 1)
           AS PesoPrimero
FROM (SELECT i.IDAnimal AS IDAnimal,
             (SELECT p.Fecha FROM Pesajes p WHERE p.IDAnimal = i.IDAnimal AND p.Fecha < datetime(fl.Proyeccion, '+1 day')
              ORDER BY p.Fecha DESC LIMIT 1) AS FechaUltimo
      FROM (SELECT a.IDAnimal AS IDAnimal FROM Animales a WHERE a.Presente <> 0
            UNION
            SELECT l.IDLote FROM Lote l, FechasListados f WHERE l.FechaFin IS NULL OR l.FechaFin >= f.Proyeccion) i,
           FechasListados fl
      LIMIT -1) u
WHERE u.FechaUltimo IS NOT NULL
LIMIT -1;

-- Present animals weighed up to the projection date: the last weighing, the daily gain in grams
-- since the one before, the gain in kilograms since the first, and the last body condition.
CREATE VIEW vw_ListGanPeso AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal,
       a.Nombre AS "Id Animal",
       m.Nombre AS Madre,
       p.Nombre AS Padre,
       'Calculado' AS Raza,
       CASE WHEN a.Nacimiento IS NULL THEN NULL
            ELSE CAST(julianday(date(w.FechaUltimo)) - julianday(date(a.Nacimiento)) AS INTEGER) END AS Edad,
       'Calculado' AS "Categoría",
       date(w.FechaUltimo) AS PesajeUltimoFecha,
       w.PesoUltimo AS Peso,
       CASE WHEN w.FechaAnterior IS NULL OR julianday(w.FechaUltimo) <= julianday(w.FechaAnterior) THEN NULL
            ELSE printf('%.0f', 1000.0 * (w.PesoUltimo - w.PesoAnterior)
                                / (julianday(date(w.FechaUltimo)) - julianday(date(w.FechaAnterior)))) END AS GDP,
       printf('%.1f', w.PesoUltimo - w.PesoPrimero) AS GanPesoAcum,
       date(cc.Fecha) AS "Condicion corporal, Fecha última",
       cc.Condicion AS "Condicion corporal, Valor última"
FROM sb_PesajesProyeccion w
INNER JOIN Animales a ON a.IDAnimal = w.IDAnimal
CROSS JOIN FechasListados fl
LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre
LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre
LEFT JOIN CondicionCorporal cc
       ON cc.IDCondicionCorporal = (SELECT x.IDCondicionCorporal FROM CondicionCorporal x
                                    WHERE x.IDAnimal = a.IDAnimal AND x.Fecha < datetime(fl.Proyeccion, '+1 day')
                                    ORDER BY x.Fecha DESC, x.IDCondicionCorporal DESC LIMIT 1)
WHERE a.Presente <> 0
ORDER BY a.Nombre;

-- Lots open on the projection date that were weighed up to it: the last weighing with the lot's
-- age then (in days), the daily gain in grams since the weighing before and the gain in
-- kilograms since the first.
CREATE VIEW vw_ListGanPesoLote AS
SELECT CAST(l.IDLote AS TEXT) AS Animal,
       l.Nombre AS "ID Lote",
       'Calculado' AS Raza,
       CASE WHEN n.Nacimiento IS NULL THEN NULL
            ELSE CAST(julianday(date(w.FechaUltimo)) - julianday(n.Nacimiento) AS INTEGER) END AS Edad,
       '-' AS "Categoría",
       date(w.FechaUltimo) AS PesajeUltimoFecha,
       w.PesoUltimo AS Peso,
       CASE WHEN w.FechaAnterior IS NULL OR julianday(w.FechaUltimo) <= julianday(w.FechaAnterior) THEN NULL
            ELSE printf('%.0f', 1000.0 * (w.PesoUltimo - w.PesoAnterior)
                                / (julianday(date(w.FechaUltimo)) - julianday(date(w.FechaAnterior)))) END AS GDP,
       printf('%.1f', w.PesoUltimo - w.PesoPrimero) AS GPesoAcum
FROM sb_PesajesProyeccion w
INNER JOIN Lote l ON l.IDLote = w.IDAnimal
CROSS JOIN FechasListados fl
LEFT JOIN sb_NacimientoLote n ON n.IDLote = l.IDLote
WHERE l.FechaFin IS NULL OR l.FechaFin >= fl.Proyeccion
ORDER BY l.Nombre;

-- Lots open on the projection date with their feeding: the age in days, the weight projected
-- from the last two weighings to that date (the last weight when there is one weighing), the
-- animals in the lot (entered less gone out), the day's feed of the lot from the reference feed
-- curve, the feeding plan and the feed of the plan's band for that age.
CREATE VIEW vw_ListSuplementacionLote AS
SELECT s.Animal AS Animal, s."Id Lote" AS "Id Lote", s."Categoría" AS "Categoría", s.Edad AS Edad,
       s.PesoProyectadoLote AS PesoProyectadoLote, s."Cantidad animales" AS "Cantidad animales",
       CASE WHEN s.Edad IS NULL THEN NULL
            ELSE (SELECT printf('%.1f', r.Alimento * s."Cantidad animales") FROM DatoNormalAlimento r
                  WHERE r.Edad <= s.Edad ORDER BY r.Edad DESC LIMIT 1) END AS "Alimento kg",
       s."Plan alimentación" AS "Plan alimentación",
       CASE WHEN s.Edad IS NULL THEN NULL
            ELSE (SELECT e.Descripcion FROM AlimentoCosto ac INNER JOIN ListaElementos e ON e.IDElemento = ac.IDReferencia
                  WHERE ac.IDPlanAlimentacion = s.IDPlan AND ac.EdadInicial <= s.Edad
                  ORDER BY ac.EdadInicial DESC LIMIT 1) END AS "Tipo alimento"
FROM (SELECT CAST(l.IDLote AS TEXT) AS Animal,
             l.Nombre AS "Id Lote",
             '-' AS "Categoría",
             CASE WHEN n.Nacimiento IS NULL THEN NULL
                  ELSE CAST(julianday(date(fl.Proyeccion)) - julianday(n.Nacimiento) AS INTEGER) END AS Edad,
             CASE WHEN w.IDAnimal IS NULL THEN NULL
                  WHEN w.FechaAnterior IS NULL OR julianday(w.FechaUltimo) <= julianday(w.FechaAnterior)
                      THEN printf('%.1f', w.PesoUltimo)
                  ELSE printf('%.1f', w.PesoUltimo + (w.PesoUltimo - w.PesoAnterior)
                                     / (julianday(date(w.FechaUltimo)) - julianday(date(w.FechaAnterior)))
                                     * (julianday(date(fl.Proyeccion)) - julianday(date(w.FechaUltimo)))) END
                 AS PesoProyectadoLote,
             coalesce((SELECT sum(e.CantidadAnimales) FROM LoteEntrada e
                       WHERE e.IDLote = l.IDLote AND e.Fecha < datetime(fl.Proyeccion, '+1 day')), 0)
             - coalesce((SELECT sum(s.CantidadAnimales) FROM LoteSalida s
                         WHERE s.IDLote = l.IDLote AND s.Fecha < datetime(fl.Proyeccion, '+1 day')), 0) AS "Cantidad animales",
             pl.Nombre AS "Plan alimentación",
             l.IDPlanAlimentacion AS IDPlan
      FROM FechasListados fl
      INNER JOIN Lote l ON (l.FechaInicio IS NULL OR l.FechaInicio < datetime(fl.Proyeccion, '+1 day'))
                       AND (l.FechaFin IS NULL OR l.FechaFin >= fl.Proyeccion)
      LEFT JOIN sb_NacimientoLote n ON n.IDLote = l.IDLote
      LEFT JOIN sb_PesajesProyeccion w ON w.IDAnimal = l.IDLote
      LEFT JOIN PlanAlimentacion pl ON pl.IDPlanAlimentacion = l.IDPlanAlimentacion) s
ORDER BY s."Id Lote";

-- The labours done in the installations in the period: the labour type, with the supply used
-- when there is one. idpotrero and idlabor are what the labour filter cuts by.
CREATE VIEW vw_ListLaboresPotreros AS
SELECT CAST(lb.IDPotrero AS TEXT) AS idpotrero,
       po.Nombre AS Potrero,
       date(lb.Fecha) AS Fecha,
       coalesce(ll.Descripcion, '') || CASE WHEN el.Descripcion IS NULL THEN '' ELSE ' (' || el.Descripcion || ')' END
           AS Evento,
       lb.Cantidad AS Cantidad,
       u.Unidad AS Unidad,
       lb.Valor AS Valor,
       CAST(lb.Detalle AS TEXT) AS idlabor
FROM FechasListados fl
INNER JOIN Labores lb ON lb.Fecha >= fl.Inicial AND lb.Fecha < datetime(fl.Final, '+1 day')
LEFT JOIN Potreros po ON po.IDPotrero = lb.IDPotrero
LEFT JOIN ListaLabores ll ON ll.IDLabor = lb.Detalle
LEFT JOIN ListaElementos el ON el.IDElemento = lb.IDElemento
LEFT JOIN ListaUnidad u ON u.IDUnidad = lb.Unidades
ORDER BY po.Nombre, lb.Fecha, lb.IDLabor;
