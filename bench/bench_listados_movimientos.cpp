// The inventory and movement listings of a breeding farm through the listing run, each beside a
// hand-written SQL over the farm's own tables that picks the same rows in the same order with
// the same columns (breed composition from the breed table; the category, which the work-table
// engine works out per animal, has no SQL counterpart). With --lotes the run is a fattening
// farm's: the lots of the last year (see banco::prepararLotes) also leave the farm, move once
// between installations and pass through two groups, and the lot forms of the listings are
// measured.
#include "ListadosBanco.h"

#include "data/ConexionFinca.h"
#include "listings/GuardarPeriodo.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/db/Conexion.h"

#include <QDate>

namespace {

// The last weighing up to a day, the breed row and the parents of an animal `a`: the joins every
// hand-written inventory shares.
const std::string kUltimoPesaje =
    " LEFT JOIN Pesajes u ON u.IDPesaje = (SELECT q.IDPesaje FROM Pesajes q WHERE q.IDAnimal = a.IDAnimal AND "
    "q.Fecha IS NOT NULL AND q.Fecha < date(fl.Proyeccion, '+1 day') ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1)";
const std::string kPadresYRaza =
    " LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre"
    " LEFT JOIN RazaAnimales r ON r.IDAnimal = a.IDAnimal";
const std::string kColumnasAnimal =
    "a.IDAnimal, a.Nombre, m.Nombre, p.Nombre, r.IDRaza1, r.Num1, r.Den1, r.IDRaza2, r.Num2, r.Den2, a.Sexo, a.Color, "
    "(julianday(date(fl.Proyeccion)) - julianday(date(a.Nacimiento))) / 30.416";
const std::string kInstalacion =
    "(SELECT po.Nombre FROM Pastoreo ps JOIN Potreros po ON po.IDPotrero = ps.IDPotrero WHERE ps.IDAnimal = a.IDAnimal "
    "AND ps.FechaEntrada < date(fl.Proyeccion, '+1 day') AND (ps.FechaSalida IS NULL OR ps.FechaSalida >= "
    "date(fl.Proyeccion, '+1 day')) ORDER BY ps.FechaEntrada DESC LIMIT 1)";

const std::string kInventario =
    "SELECT " + kColumnasAnimal + ", u.Fecha, u.Peso, " + kInstalacion +
    " FROM Animales a CROSS JOIN FechasListados fl" + kUltimoPesaje + kPadresYRaza +
    " WHERE coalesce(a.EsPajilla, 0) = 0"
    " AND (coalesce(a.FechaIngresoGranja, a.Nacimiento, a.IngresoSistema) IS NULL"
    "      OR coalesce(a.FechaIngresoGranja, a.Nacimiento, a.IngresoSistema) < date(fl.Proyeccion, '+1 day'))"
    " AND ((a.Fechadesalida IS NULL AND a.Presente <> 0) OR a.Fechadesalida >= date(fl.Proyeccion, '+1 day'))"
    " ORDER BY a.IDAnimal";

const std::string kVisible =
    "SELECT " + kColumnasAnimal + ", u.Fecha, u.Peso, " + kInstalacion +
    " FROM Animales a CROSS JOIN FechasListados fl" + kUltimoPesaje + kPadresYRaza +
    " WHERE coalesce(a.EsPajilla, 0) = 0 AND a.IDAnimal IN (SELECT IDAnimal FROM PastoreoVisual) ORDER BY a.IDAnimal";

const std::string kPresentesYNo =
    "SELECT " + kColumnasAnimal + ", a.Presente, a.NombreAlterno, u.Fecha, u.Peso,"
    " (SELECT po.Nombre FROM Pastoreo ps JOIN Potreros po ON po.IDPotrero = ps.IDPotrero WHERE ps.IDAnimal = a.IDAnimal"
    "  ORDER BY ps.FechaEntrada DESC LIMIT 1)"
    " FROM Animales a CROSS JOIN FechasListados fl" + kUltimoPesaje + kPadresYRaza +
    " WHERE coalesce(a.EsPajilla, 0) = 0 ORDER BY a.IDAnimal";

const std::string kEntradas =
    "SELECT e.IDAnimal, a.Nombre, e.Fecha, m.Nombre, p.Nombre, r.IDRaza1, r.Num1, r.IDRaza2, r.Num2, a.Sexo,"
    " (SELECT q.Peso FROM Pesajes q WHERE q.IDAnimal = e.IDAnimal AND q.Fecha >= date(e.Fecha) AND q.Fecha < "
    "  date(e.Fecha, '+1 day') LIMIT 1), a.ValorIngreso, mo.NombreMotivo, e.Origen"
    " FROM FechasListados fl JOIN EntradaAnimales e ON e.Fecha >= date(fl.Inicial) AND e.Fecha < date(fl.Final, '+1 day')"
    " JOIN Animales a ON a.IDAnimal = e.IDAnimal" + kPadresYRaza +
    " LEFT JOIN ListaMotivosEntrada mo ON mo.IDMotivoEntrada = e.IDMotivoEntrada ORDER BY e.Fecha, e.IDEntradaAnimales";

const std::string kSalidas =
    "SELECT s.IDAnimal, a.Nombre, s.Fecha, m.Nombre, p.Nombre, r.IDRaza1, r.Num1, r.IDRaza2, r.Num2, a.Sexo,"
    " u.Fecha, u.Peso, pr.Fecha, pr.Peso, s.Valor, mo.NombreMotivo, d.Descripcion"
    " FROM FechasListados fl JOIN SalidaAnimales s ON s.Fecha >= date(fl.Inicial) AND s.Fecha < date(fl.Final, '+1 day')"
    " JOIN Animales a ON a.IDAnimal = s.IDAnimal" + kPadresYRaza +
    " LEFT JOIN Pesajes u ON u.IDPesaje = (SELECT q.IDPesaje FROM Pesajes q WHERE q.IDAnimal = s.IDAnimal AND q.Fecha IS "
    "NOT NULL AND q.Fecha < date(s.Fecha, '+1 day') ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1)"
    " LEFT JOIN Pesajes pr ON pr.IDPesaje = (SELECT q.IDPesaje FROM Pesajes q WHERE q.IDAnimal = s.IDAnimal AND q.Fecha IS "
    "NOT NULL ORDER BY q.Fecha, q.IDPesaje LIMIT 1)"
    " LEFT JOIN ListaMotivosSalida mo ON mo.IDMotivoSalida = s.IDMotivoSalida LEFT JOIN ListaDestino d ON d.IDDestino = "
    "s.Destino ORDER BY s.Fecha, s.IDSalidaAnimales";

// A move: a stay that begins the day the animal's previous stay ended in another installation.
const std::string kTraslado =
    " FROM FechasListados fl JOIN Pastoreo p2 ON p2.FechaEntrada >= date(fl.Inicial) AND p2.FechaEntrada < "
    "date(fl.Final, '+1 day') JOIN Pastoreo p1 ON p1.IDAnimal = p2.IDAnimal AND p1.FechaEntrada <= p2.FechaEntrada AND "
    "p1.FechaSalida >= date(p2.FechaEntrada) AND p1.FechaSalida < date(p2.FechaEntrada, '+1 day') AND p1.IDPotrero <> "
    "p2.IDPotrero JOIN Animales a ON a.IDAnimal = p2.IDAnimal" + kPadresYRaza +
    " LEFT JOIN Potreros o ON o.IDPotrero = p1.IDPotrero LEFT JOIN Potreros d ON d.IDPotrero = p2.IDPotrero";

const std::string kEntrantes =
    "SELECT p2.IDAnimal, a.Nombre, m.Nombre, p.Nombre, r.IDRaza1, r.Num1, a.Nacimiento, o.Nombre, d.Nombre, "
    "p2.FechaEntrada, coalesce(p2.FechaSalida, fl.Proyeccion)" + kTraslado + " ORDER BY p2.FechaEntrada, p2.IDAnimal";

const std::string kSalientes =
    "SELECT p1.IDAnimal, a.Nombre, m.Nombre, p.Nombre, r.IDRaza1, r.Num1, a.Nacimiento, o.Nombre, d.Nombre, "
    "p1.FechaEntrada, p1.FechaSalida"
    " FROM FechasListados fl JOIN Pastoreo p1 ON p1.FechaSalida >= date(fl.Inicial) AND p1.FechaSalida < "
    "date(fl.Final, '+1 day') JOIN Pastoreo p2 ON p2.IDAnimal = p1.IDAnimal AND p2.FechaEntrada >= date(p1.FechaSalida) "
    "AND p2.FechaEntrada < date(p1.FechaSalida, '+1 day') AND p2.IDPotrero <> p1.IDPotrero JOIN Animales a ON a.IDAnimal "
    "= p1.IDAnimal" + kPadresYRaza +
    " LEFT JOIN Potreros o ON o.IDPotrero = p1.IDPotrero LEFT JOIN Potreros d ON d.IDPotrero = p2.IDPotrero"
    " ORDER BY p1.FechaSalida, p1.IDAnimal";

// The animals now in the fullest installation, as the installations window lists them.
void instalacionMasLlena()
{
    banco::periodoUltimoAnio();
    auto c = gBaseDatos->conexion();
    c->ejecutar(QStringLiteral("DELETE FROM PastoreoVisual"));
    c->ejecutar(QStringLiteral(
        "INSERT INTO PastoreoVisual (IDAnimal) SELECT IDAnimal FROM Pastoreo WHERE FechaSalida IS NULL AND IDPotrero = "
        "(SELECT IDPotrero FROM Pastoreo WHERE FechaSalida IS NULL GROUP BY IDPotrero ORDER BY count(*) DESC LIMIT 1)"));
}


// The mean age in days of a lot's entries at a day `dia` (an SQL expression), two decimals, as
// the lot listings show it.
std::string edadLote(const std::string& lote, const std::string& dia)
{
    return "(SELECT CASE WHEN count(*) > 0 THEN printf('%g', round(avg(coalesce(e.EdadEntrada, 0) + julianday(date(" + dia +
           ")) - julianday(date(e.Fecha))), 2)) END FROM LoteEntrada e WHERE e.IDLote = " + lote + " AND e.Fecha < date(" + dia +
           ", '+1 day'))";
}

const std::string kInventarioLote =
    "SELECT l.IDLote, l.Nombre, '-', " + edadLote("l.IDLote", "fl.Proyeccion") + ", l.Color, date(u.Fecha), u.Peso, '-',"
    " (SELECT po.Nombre FROM Pastoreo ps JOIN Potreros po ON po.IDPotrero = ps.IDPotrero WHERE ps.IDAnimal = l.IDLote"
    "  AND ps.FechaEntrada < date(fl.Proyeccion, '+1 day') AND (ps.FechaSalida IS NULL OR ps.FechaSalida >="
    "  date(fl.Proyeccion, '+1 day')) ORDER BY ps.FechaEntrada DESC LIMIT 1)"
    " FROM Lote l CROSS JOIN FechasListados fl"
    " LEFT JOIN Pesajes u ON u.IDPesaje = (SELECT q.IDPesaje FROM Pesajes q WHERE q.IDAnimal = l.IDLote AND"
    "  q.Fecha IS NOT NULL AND q.Fecha < date(fl.Proyeccion, '+1 day') ORDER BY q.Fecha DESC, q.IDPesaje DESC LIMIT 1)"
    " WHERE (l.FechaInicio IS NULL OR l.FechaInicio < date(fl.Proyeccion, '+1 day'))"
    " AND (l.FechaFin IS NULL OR l.FechaFin >= date(fl.Proyeccion, '+1 day')) ORDER BY l.IDLote";

const std::string kEntradasLote =
    "SELECT e.IDLote, l.Nombre, date(e.Fecha), e.EdadEntrada, e.PesoEntrada, e.CantidadAnimales, mo.Nombre,"
    " e.GuiaMovilizacion, lo.Nombre, o.Descripcion"
    " FROM FechasListados fl JOIN LoteEntrada e ON e.Fecha >= date(fl.Inicial) AND e.Fecha < date(fl.Final, '+1 day')"
    " JOIN Lote l ON l.IDLote = e.IDLote LEFT JOIN Lote lo ON lo.IDLote = e.IDLoteOrigen"
    " LEFT JOIN ListaMotivoEntradaLote mo ON mo.IDListaMotivoEntradaLote = e.IDMotivoEntrada"
    " LEFT JOIN ListaOrigen o ON o.IDOrigen = e.IDOrigen ORDER BY e.Fecha, e.IDLoteEntrada";

const std::string kSalidasLote =
    "SELECT s.IDLote, l.Nombre, date(s.Fecha), s.EdadSalida, s.PesoSalida, s.CantidadAnimales, mo.NombreMotivo,"
    " s.GuiaMovilizacion, s.Factura, s.Valor, d.Descripcion, ld.Nombre, c.Descripcion"
    " FROM FechasListados fl JOIN LoteSalida s ON s.Fecha >= date(fl.Inicial) AND s.Fecha < date(fl.Final, '+1 day')"
    " JOIN Lote l ON l.IDLote = s.IDLote LEFT JOIN Lote ld ON ld.IDLote = s.IDLoteDestino"
    " LEFT JOIN ListaMotivosSalida mo ON mo.IDMotivoSalida = s.IDMotivoSalida"
    " LEFT JOIN ListaDestino d ON d.IDDestino = s.IDDestino LEFT JOIN ListaDiagnosticos c ON c.IDDiagnostico = s.IDCausaMuerte"
    " ORDER BY s.Fecha, s.IDLoteSalida";

const std::string kEntrantesLote =
    "SELECT p2.IDAnimal, l.Nombre, '-', date(l.FechaInicio), " + edadLote("p2.IDAnimal", "fl.Proyeccion") + ", '-', " +
    edadLote("p2.IDAnimal", "p2.FechaEntrada") + ", o.Nombre, d.Nombre, date(p2.FechaEntrada),"
    " date(coalesce(p2.FechaSalida, fl.Proyeccion)),"
    " CAST(julianday(date(coalesce(p2.FechaSalida, fl.Proyeccion))) - julianday(date(p2.FechaEntrada)) AS INTEGER)"
    " FROM FechasListados fl JOIN Pastoreo p2 ON p2.FechaEntrada >= date(fl.Inicial) AND p2.FechaEntrada < "
    "date(fl.Final, '+1 day') JOIN Lote l ON l.IDLote = p2.IDAnimal JOIN Pastoreo p1 ON p1.IDAnimal = p2.IDAnimal"
    " AND p1.FechaEntrada <= p2.FechaEntrada AND p1.FechaSalida >= date(p2.FechaEntrada) AND p1.FechaSalida <"
    " date(p2.FechaEntrada, '+1 day') AND p1.IDPotrero <> p2.IDPotrero"
    " LEFT JOIN Potreros o ON o.IDPotrero = p1.IDPotrero LEFT JOIN Potreros d ON d.IDPotrero = p2.IDPotrero"
    " ORDER BY p2.FechaEntrada, p2.IDAnimal";

const std::string kSalientesLote =
    "SELECT p1.IDAnimal, l.Nombre, '-', date(l.FechaInicio), " + edadLote("p1.IDAnimal", "fl.Proyeccion") + ", '-', " +
    edadLote("p1.IDAnimal", "p1.FechaSalida") + ", o.Nombre, d.Nombre, date(p1.FechaEntrada), date(p1.FechaSalida),"
    " CAST(julianday(date(p1.FechaSalida)) - julianday(date(p1.FechaEntrada)) AS INTEGER)"
    " FROM FechasListados fl JOIN Pastoreo p1 ON p1.FechaSalida >= date(fl.Inicial) AND p1.FechaSalida < "
    "date(fl.Final, '+1 day') JOIN Lote l ON l.IDLote = p1.IDAnimal JOIN Pastoreo p2 ON p2.IDAnimal = p1.IDAnimal"
    " AND p2.FechaEntrada >= date(p1.FechaSalida) AND p2.FechaEntrada < date(p1.FechaSalida, '+1 day')"
    " AND p2.IDPotrero <> p1.IDPotrero"
    " LEFT JOIN Potreros o ON o.IDPotrero = p1.IDPotrero LEFT JOIN Potreros d ON d.IDPotrero = p2.IDPotrero"
    " ORDER BY p1.FechaSalida, p1.IDAnimal";

// A weighing and the lot's weighing before it (by day, then by entry) and its first one.
const std::string kPesajesLote =
    "SELECT q.IDAnimal, l.Nombre, date(q.Fecha), q.Peso,"
    " CASE WHEN julianday(date(q.Fecha)) > julianday(date(a.Fecha)) THEN"
    "  printf('%.2f', (q.Peso - a.Peso) / (julianday(date(q.Fecha)) - julianday(date(a.Fecha)))) ELSE '-' END,"
    " printf('%.2f', q.Peso - pr.Peso)"
    " FROM FechasListados fl JOIN Pesajes q ON q.Fecha >= date(fl.Inicial) AND q.Fecha < date(fl.Final, '+1 day')"
    " JOIN Lote l ON l.IDLote = q.IDAnimal"
    " LEFT JOIN Pesajes a ON a.IDPesaje = (SELECT r.IDPesaje FROM Pesajes r WHERE r.IDAnimal = q.IDAnimal AND"
    "  r.Fecha IS NOT NULL AND (r.Fecha < q.Fecha OR (r.Fecha = q.Fecha AND r.IDPesaje < q.IDPesaje))"
    "  ORDER BY r.Fecha DESC, r.IDPesaje DESC LIMIT 1)"
    " LEFT JOIN Pesajes pr ON pr.IDPesaje = (SELECT r.IDPesaje FROM Pesajes r WHERE r.IDAnimal = q.IDAnimal AND"
    "  r.Fecha IS NOT NULL ORDER BY r.Fecha, r.IDPesaje LIMIT 1)"
    " ORDER BY q.Fecha, q.IDPesaje";

// The lot whose groups the lot card prints: the farm's first lot, long closed, with both its
// memberships.
const std::string kLoteDeGrupos = "(SELECT min(IDLote) FROM Lote)";

const std::string kGruposLote =
    "SELECT g.IDAnimal, l.Nombre, lg.Descripcion, date(g.FechaEntrada), date(g.FechaSalida) FROM Grupos g"
    " JOIN Lote l ON l.IDLote = g.IDAnimal LEFT JOIN ListaGrupo lg ON lg.IDGrupo = g.IDGrupo"
    " WHERE g.IDAnimal = " + kLoteDeGrupos + " ORDER BY g.FechaEntrada";

// The lots' movements on top of the fattening farm, once: a closed lot leaves the farm the day
// it closes (every seventh one dead, the others sold); each lot stays its first 60 days in one
// installation and the rest in the next one; and it is in a rearing group those 60 days and in
// a fattening group after them.
void prepararMovimientosLotes()
{
    banco::prepararLotes();
    static bool hechos = false;
    if (hechos)
        return;
    hechos = true;
    using banco::ejecutar;
    ejecutar("INSERT INTO LoteSalida (IDLote, Fecha, EdadSalida, PesoSalida, CantidadAnimales, IDMotivoSalida, Valor) "
             "SELECT l.IDLote, l.FechaFin, 170, 100 + l.IDLote % 7, 8 + l.IDLote % 5, CASE WHEN l.IDLote % 7 = 0 THEN 2 ELSE 1 END, "
             "1000 * (8 + l.IDLote % 5) FROM Lote l WHERE l.IDLote > 10000000 AND l.FechaFin IS NOT NULL");
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) "
             "SELECT (SELECT min(IDPotrero) FROM Potreros) + l.IDLote % 10, l.IDLote, l.FechaInicio, "
             "datetime(l.FechaInicio, '+60 days') FROM Lote l WHERE l.IDLote > 10000000");
    ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) "
             "SELECT (SELECT min(IDPotrero) FROM Potreros) + (l.IDLote + 1) % 10, l.IDLote, "
             "datetime(l.FechaInicio, '+60 days'), l.FechaFin FROM Lote l, FechasListados fl "
             "WHERE l.IDLote > 10000000 AND datetime(l.FechaInicio, '+60 days') <= fl.Final");
    ejecutar("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (9001, 'Recría'), (9002, 'Ceba')");
    ejecutar("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) "
             "SELECT 9001, l.IDLote, l.FechaInicio, datetime(l.FechaInicio, '+60 days') FROM Lote l WHERE l.IDLote > 10000000");
    ejecutar("INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada, FechaSalida) "
             "SELECT 9002, l.IDLote, datetime(l.FechaInicio, '+60 days'), l.FechaFin FROM Lote l, FechasListados fl "
             "WHERE l.IDLote > 10000000 AND datetime(l.FechaInicio, '+60 days') <= fl.Final");
}

// The lot card's groups page: every membership of all time, as of today, of one lot.
void tablaGruposLote()
{
    GuardarPeriodo::guardar(QDate(1900, 1, 1), QDate::currentDate(), QDate::currentDate());
    CPersonalizado& motor = gPersonalizado();
    motor.EliminarTablasPersonalizado();
    motor.CrearTablaPersonalizadoDesdeSQL(QStringLiteral("SELECT * FROM vw_ListGruposLote"));
    auto c = gBaseDatos->conexion();
    const QString lote = c->valorEscalar(QString::fromStdString("SELECT " + kLoteDeGrupos)).toString();
    c->ejecutar(QStringLiteral("DELETE FROM Personalizado WHERE IDAnimal <> ?"), {lote});
    QString todas;
    motor.GeneraTablaTotales(QStringLiteral("Personalizado"), todas);
}

} // namespace

int main(int argc, char** argv)
{
    if (banco::tomarOpcionLotes(argc, argv)) {
        const std::vector<banco::ParListado> lotes = {
            {"lot inventory", 1, kInventarioLote, prepararMovimientosLotes, true},
            {"lot entries", 6, kEntradasLote, prepararMovimientosLotes, true},
            {"lot exits", 7, kSalidasLote, prepararMovimientosLotes, true},
            {"lot weighings", 20, kPesajesLote, prepararMovimientosLotes, true},
            {"incoming lot transfers", 39, kEntrantesLote, prepararMovimientosLotes, true},
            {"outgoing lot transfers", 40, kSalientesLote, prepararMovimientosLotes, true},
            {"groups of a lot", 107, kGruposLote, prepararMovimientosLotes, true, tablaGruposLote},
        };
        return banco::correrListados(argc, argv, lotes);
    }
    const std::vector<banco::ParListado> pares = {
        {"inventory", 1, kInventario, banco::periodoUltimoAnio, true},
        {"inventory of an installation", 79, kVisible, instalacionMasLlena, true},
        {"entries", 6, kEntradas, banco::periodoUltimoAnio, true},
        {"exits", 7, kSalidas, banco::periodoUltimoAnio, true},
        {"incoming transfers", 39, kEntrantes, banco::periodoUltimoAnio, true},
        {"outgoing transfers", 40, kSalientes, banco::periodoUltimoAnio, true},
        {"present and not present", 41, kPresentesYNo, banco::periodoUltimoAnio, true},
    };
    return banco::correrListados(argc, argv, pares);
}
