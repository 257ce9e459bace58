// The inventory and movement listings of a breeding farm through the listing run, each beside a
// hand-written SQL over the farm's own tables that picks the same rows in the same order with
// the same columns (breed composition from the breed table; the category, which the work-table
// engine works out per animal, has no SQL counterpart).
#include "ListadosBanco.h"

#include "data/ConexionFinca.h"
#include "platform/db/Conexion.h"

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

} // namespace

int main(int argc, char** argv)
{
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
