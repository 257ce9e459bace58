// The health, growth and value listings on the benchmarks' farm, each through the listing run
// beside a hand-written SQL over the farm's own tables that gives the same rows. The reference
// farm keeps treatments, weighings, body condition and litters; the mastitis tests and the
// labours are added to the copy first. With --lotes the run is a fattening farm's: lots are made
// from the litters of the last year (with their entries, weighings, treatments and feeding) and
// the lot listings are measured.
#include "ListadosBanco.h"

#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "platform/db/Conexion.h"


namespace {

// The listing period's bounds as the views read them.
const std::string Desde = "(SELECT Inicial FROM FechasListados)";
const std::string Hasta = "(SELECT datetime(Final, '+1 day') FROM FechasListados)";
const std::string HastaProyeccion = "(SELECT datetime(Proyeccion, '+1 day') FROM FechasListados)";
// What an animal's category is told from: its sex, its age in months and whether it farrowed.
const std::string Categoria =
    "a.Sexo, (julianday((SELECT Proyeccion FROM FechasListados)) - julianday(a.Nacimiento)) / 30.4, "
    "EXISTS (SELECT 1 FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha IS NOT NULL)";
// A lot's birth day, from its first entry.
const std::string NacimientoLote =
    "(SELECT date(e.Fecha, '-' || e.EdadEntrada || ' days') FROM LoteEntrada e WHERE e.IDLote = l.IDLote ORDER BY e.Fecha LIMIT 1)";

using banco::ejecutar;

// One mastitis test a week after each farrowing.
void prepararMastitis()
{
    banco::periodoUltimoAnio();
    ejecutar("INSERT INTO ControlMastitis (IDAnimal, Fecha, Ade_Izq, Ade_Der, Det_Izq, Det_Der) "
             "SELECT IDAnimal, datetime(Fecha, '+7 days'), IDParto % 3, NULL, (IDParto + 1) % 4, 1 FROM Partos "
             "WHERE Fecha IS NOT NULL");
}

// A labour of one of two kinds every week of the period in every installation.
void prepararLabores()
{
    banco::periodoUltimoAnio();
    ejecutar("INSERT INTO ListaLabores (IDLabor, Descripcion) VALUES (1, 'Limpieza'), (2, 'Encalado')");
    ejecutar("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 51) "
             "INSERT INTO Labores (IDPotrero, Fecha, Detalle, Cantidad, Unidades, Valor) "
             "SELECT po.IDPotrero, datetime(fl.Inicial, '+' || (7 * n.i) || ' days'), 1 + n.i % 2, n.i + 1, 4, 1000 * (n.i + 1) "
             "FROM Potreros po, n, FechasListados fl");
}


std::vector<banco::ParListado> paresAnimales()
{
    return {
        {"Preventive treatments applied", 22,
         "SELECT pa.IDAnimal, a.Nombre, a.NombreAlterno, a.Sexo, " + Categoria + ", date(pa.Fecha), lp.DescripcionTratamiento, "
         "pa.Valor, k.Descripcion FROM PreventivaAplicada pa INNER JOIN Animales a ON a.IDAnimal = pa.IDAnimal "
         "LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pa.IDPreventiva "
         "LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = pa.IDListaCuentasKardex "
         "WHERE pa.Fecha >= " + Desde + " AND pa.Fecha < " + Hasta + " ORDER BY a.Nombre, pa.Fecha, pa.IDPreventivaAplicada",
         banco::periodoUltimoAnio, true},
        {"Clinical cases", 23,
         "SELECT c.IDAnimal, a.Nombre, a.NombreAlterno, a.Sexo, " + Categoria + ", date(c.Fecha), d.Descripcion, c.Tratamiento, c.Valor, "
         "k.Descripcion, c.TipoAnimal FROM Curativa c INNER JOIN Animales a ON a.IDAnimal = c.IDAnimal "
         "LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico "
         "LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = c.IDListaCuentasKardex "
         "WHERE c.Fecha >= " + Desde + " AND c.Fecha < " + Hasta + " ORDER BY a.Nombre, c.Fecha, c.IDCurativa",
         banco::periodoUltimoAnio, true},
        {"Mastitis tests", 24,
         "SELECT m.IDAnimal, a.Nombre, a.NombreAlterno, date(m.Fecha), m.Ade_Izq, m.Ade_Der, m.Det_Izq, m.Det_Der, "
         "coalesce(m.Ade_Izq, 0) + coalesce(m.Ade_Der, 0) + coalesce(m.Det_Izq, 0) + coalesce(m.Det_Der, 0) "
         "FROM ControlMastitis m INNER JOIN Animales a ON a.IDAnimal = m.IDAnimal "
         "WHERE m.Fecha >= " + Desde + " AND m.Fecha < " + Hasta + " ORDER BY a.Nombre, m.Fecha, m.IDControl",
         prepararMastitis, true},
        {"Weight gains", 19,
         "SELECT a.IDAnimal, a.Nombre, m.Nombre, p.Nombre, " + Categoria + ", u.Fecha, "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal AND x.Fecha = u.Fecha ORDER BY x.IDPesaje DESC LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal AND x.Fecha < u.Fecha ORDER BY x.Fecha DESC LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal ORDER BY x.Fecha LIMIT 1), "
         "(SELECT x.Condicion FROM CondicionCorporal x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha < " + HastaProyeccion +
             " ORDER BY x.Fecha DESC LIMIT 1) "
         "FROM (SELECT IDAnimal, max(Fecha) AS Fecha FROM Pesajes WHERE Fecha < " + HastaProyeccion + " GROUP BY IDAnimal) u "
         "INNER JOIN Animales a ON a.IDAnimal = u.IDAnimal LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre "
         "LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre WHERE a.Presente <> 0",
         banco::periodoUltimoAnio},
        {"Adjusted weights", 36,
         "SELECT a.IDAnimal, a.Nombre, m.Nombre, p.Nombre, a.Sexo, u.Fecha, "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal AND x.Fecha = u.Fecha LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal ORDER BY x.Fecha LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha < u.Fecha ORDER BY x.Fecha DESC LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal AND date(x.Fecha) = date(a.Nacimiento) LIMIT 1), "
         "a.Nacimiento FROM Animales a "
         "LEFT JOIN (SELECT IDAnimal, max(Fecha) AS Fecha FROM Pesajes GROUP BY IDAnimal) u ON u.IDAnimal = a.IDAnimal "
         "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre "
         "WHERE a.Presente <> 0",
         banco::periodoUltimoAnio},
        {"Relative sow value", 37,
         "SELECT a.IDAnimal, a.Nombre, m.Nombre, p.Nombre, a.Nacimiento, "
         "(SELECT max(x.IDParto) FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha IS NOT NULL), "
         "(SELECT group_concat(x.IDParto, ', ') FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha >= " + Desde +
             " AND x.Fecha < " + Hasta + "), "
         "(SELECT avg(((d.PesoDestete - c.PesoAlNacer) / nullif(julianday(d.FechaDestete) - julianday(c.FechaCamada), 0) * 21 "
         "+ c.PesoAlNacer) * d.NumeroLechonesDestetos) FROM Camada c INNER JOIN DesteteCamada d ON d.IDCamada = c.IDCamada "
         "WHERE c.IDAnimal = a.IDAnimal AND c.FechaCamada >= " + Desde + " AND c.FechaCamada < " + Hasta + ") "
         "FROM Animales a LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre "
         "WHERE a.Sexo <> 0 AND a.Presente <> 0 "
         "AND EXISTS (SELECT 1 FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.IDParto > 0 AND x.Fecha IS NOT NULL)",
         banco::periodoUltimoAnio},
        {"Installation work", 25,
         "SELECT lb.IDPotrero, po.Nombre, date(lb.Fecha), ll.Descripcion, lb.Cantidad, u.Unidad, lb.Valor "
         "FROM Labores lb LEFT JOIN Potreros po ON po.IDPotrero = lb.IDPotrero LEFT JOIN ListaLabores ll ON ll.IDLabor = lb.Detalle "
         "LEFT JOIN ListaUnidad u ON u.IDUnidad = lb.Unidades "
         "WHERE lb.Fecha >= " + Desde + " AND lb.Fecha < " + Hasta + " ORDER BY po.Nombre, lb.Fecha, lb.IDLabor",
         prepararLabores, true},
    };
}

std::vector<banco::ParListado> paresLotes()
{
    const std::string abiertos = "(l.FechaFin IS NULL OR l.FechaFin >= (SELECT Proyeccion FROM FechasListados))";
    return {
        {"Lots' weight gains", 19,
         "SELECT l.IDLote, l.Nombre, " + NacimientoLote + ", u.Fecha, "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal AND x.Fecha = u.Fecha LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal AND x.Fecha < u.Fecha ORDER BY x.Fecha DESC LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = u.IDAnimal ORDER BY x.Fecha LIMIT 1) "
         "FROM (SELECT IDAnimal, max(Fecha) AS Fecha FROM Pesajes WHERE Fecha < " + HastaProyeccion + " GROUP BY IDAnimal) u "
         "INNER JOIN Lote l ON l.IDLote = u.IDAnimal WHERE " + abiertos + " ORDER BY l.Nombre",
         banco::prepararLotes, true},
        {"Preventive treatments due, lots", 21,
         "SELECT l.IDLote, l.Nombre, lp.DescripcionTratamiento, d.Dia FROM "
         "(SELECT l2.IDLote AS IDLote, pp.IDParamPreventiva AS IDParam, pp.IDTratamiento AS IDTratamiento, "
         "CASE WHEN pp.Fecha IS NOT NULL AND (pp.Edad IS NULL OR pp.Edad = 0) THEN date(pp.Fecha) "
         "ELSE date(e.Fecha, '-' || e.EdadEntrada || ' days', '+' || CAST(pp.Edad AS INTEGER) || ' days') END AS Dia "
         "FROM Lote l2 INNER JOIN LoteEntrada e ON e.IDLote = l2.IDLote, ParamPreventiva pp "
         "WHERE (pp.Dias IS NULL OR pp.Dias = 0) AND (pp.Edad IS NOT NULL OR pp.Fecha IS NOT NULL)) d "
         "INNER JOIN Lote l ON l.IDLote = d.IDLote LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = d.IDTratamiento, "
         "FechasListados fl "
         "WHERE (l.FechaInicio IS NULL OR l.FechaInicio < datetime(fl.Final, '+1 day')) "
         "AND (l.FechaFin IS NULL OR l.FechaFin >= fl.Inicial) AND d.Dia >= date(fl.Inicial) AND d.Dia <= date(fl.Final) "
         "ORDER BY l.Nombre, d.Dia, d.IDParam",
         banco::prepararLotes, true},
        {"Preventive treatments applied, lots", 22,
         "SELECT pa.IDAnimal, l.Nombre, date(pa.Fecha), lp.DescripcionTratamiento, pa.Valor, k.Descripcion "
         "FROM PreventivaAplicada pa INNER JOIN Lote l ON l.IDLote = pa.IDAnimal "
         "LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = pa.IDPreventiva "
         "LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = pa.IDListaCuentasKardex "
         "WHERE pa.Fecha >= " + Desde + " AND pa.Fecha < " + Hasta + " ORDER BY l.Nombre, pa.Fecha, pa.IDPreventivaAplicada",
         banco::prepararLotes, true},
        {"Clinical cases, lots", 23,
         "SELECT c.IDAnimal, l.Nombre, date(c.Fecha), d.Descripcion, lp.DescripcionTratamiento, c.Valor, k.Descripcion "
         "FROM Curativa c INNER JOIN Lote l ON l.IDLote = c.IDAnimal "
         "LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico "
         "LEFT JOIN ListaPreventiva lp ON lp.IDPreventiva = c.IDTratamiento "
         "LEFT JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = c.IDListaCuentasKardex "
         "WHERE c.Fecha >= " + Desde + " AND c.Fecha < " + Hasta + " ORDER BY l.Nombre, c.Fecha, c.IDCurativa",
         banco::prepararLotes, true},
        {"Lot supplementation", 27,
         "SELECT r.IDLote, r.Nombre, r.Nacimiento, r.Plan, r.Entraron - coalesce(r.Salieron, 0), r.Ultima, r.Anterior, "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = r.IDLote AND x.Fecha = r.Ultima LIMIT 1), "
         "(SELECT x.Peso FROM Pesajes x WHERE x.IDAnimal = r.IDLote AND x.Fecha = r.Anterior LIMIT 1), "
         "(SELECT d.Alimento FROM DatoNormalAlimento d WHERE d.Edad <= julianday(r.Proyeccion) - julianday(r.Nacimiento) "
         "ORDER BY d.Edad DESC LIMIT 1), "
         "(SELECT e.Descripcion FROM AlimentoCosto ac INNER JOIN ListaElementos e ON e.IDElemento = ac.IDReferencia "
         "WHERE ac.IDPlanAlimentacion = r.IDPlan AND ac.EdadInicial <= julianday(r.Proyeccion) - julianday(r.Nacimiento) "
         "ORDER BY ac.EdadInicial DESC LIMIT 1) "
         "FROM (SELECT l.IDLote, l.Nombre, l.IDPlanAlimentacion AS IDPlan, pl.Nombre AS Plan, fl.Proyeccion, "
         + NacimientoLote + " AS Nacimiento, "
         "(SELECT sum(x.CantidadAnimales) FROM LoteEntrada x WHERE x.IDLote = l.IDLote AND x.Fecha < " + HastaProyeccion + ") AS Entraron, "
         "(SELECT sum(x.CantidadAnimales) FROM LoteSalida x WHERE x.IDLote = l.IDLote AND x.Fecha < " + HastaProyeccion + ") AS Salieron, "
         "(SELECT x.Fecha FROM Pesajes x WHERE x.IDAnimal = l.IDLote AND x.Fecha < " + HastaProyeccion +
             " ORDER BY x.Fecha DESC LIMIT 1) AS Ultima, "
         "(SELECT x.Fecha FROM Pesajes x WHERE x.IDAnimal = l.IDLote AND x.Fecha < " + HastaProyeccion +
             " ORDER BY x.Fecha DESC LIMIT 1 OFFSET 1) AS Anterior "
         "FROM Lote l CROSS JOIN FechasListados fl LEFT JOIN PlanAlimentacion pl ON pl.IDPlanAlimentacion = l.IDPlanAlimentacion "
         "WHERE (l.FechaInicio IS NULL OR l.FechaInicio < " + HastaProyeccion + ") AND " + abiertos + " LIMIT -1) r ORDER BY r.Nombre",
         banco::prepararLotes, true},
    };
}

} // namespace

int main(int argc, char** argv)
{
    // --lotes: a fattening farm's catalogue, its lots made once for the run.
    const bool lotes = banco::tomarOpcionLotes(argc, argv);
    return banco::correrListados(argc, argv, lotes ? paresLotes() : paresAnimales());
}
