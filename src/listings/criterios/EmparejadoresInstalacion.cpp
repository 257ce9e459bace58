// The criteria of a lot's places and movements: the installation it stays in (a shed holds the
// lots of its pens and cages), the temperature-humidity logger of that installation, its
// origins, destinations, entry and exit motives, and the treatments it got in the period.
#include "listings/criterios/Emparejadores.h"

#include "listings/CFechasListados.h"
#include "listings/VariablesListado.h"

namespace criterios {

namespace {

using SeleccionCriterios::Conjunto;
using SeleccionCriterios::EmparejadorConjunto;

constexpr int TipoDispositivoITH = 6;

const QString kEstancias = QStringLiteral("SELECT v.IDLote FROM %1 i JOIN cns_LoteGalpon v ON v.IDLote = i.IDAnimal WHERE ");

// The stays that last on the projection day: begun on it or before, not ended on it or before.
Conjunto duranteProyeccion(const QString& condicion, int32_t id)
{
    const QDate siguiente = diaSiguiente(CFechasListados::Instancia().Proyeccion());
    return {kEstancias + condicion + QStringLiteral(" AND v.FechaEntrada < ? AND (v.FechaSalida IS NULL OR "
                                                    "v.FechaSalida >= ?)"),
            {id, siguiente, siguiente}};
}

// The lots that stay in the installation (or in one inside it). The moves-in listing looks at the
// stays begun in the period, the moves-out listing at those ended in it.
Conjunto enPotrero(const QString& valor, int)
{
    const int32_t potrero = primerId(QStringLiteral("SELECT IDPotrero FROM Potreros WHERE Nombre = ? OR "
                                                    "IDNombreCompuesto = ? ORDER BY IDPotrero LIMIT 1"),
                                     {valor, valor});
    const QString niveles = QStringLiteral("? IN (v.IDJaula, v.IDCorral, v.IDGalpon, v.IDGranja)");
    if (gNumeroListado == 39 || gNumeroListado == 40) {
        CFechasListados& periodo = CFechasListados::Instancia();
        const QString columna = gNumeroListado == 39 ? QStringLiteral("v.FechaEntrada") : QStringLiteral("v.FechaSalida");
        return {kEstancias + niveles + " AND " + columna + " >= ? AND " + columna + " < ?",
                {potrero, periodo.Inicial().date(), diaSiguiente(periodo.Final())}};
    }
    return duranteProyeccion(niveles, potrero);
}

Conjunto conDispositivo(const QString& valor, int)
{
    const int32_t dispositivo =
        primerId(QStringLiteral("SELECT IDTolvaneDispositivo FROM TolvaneDispositivo WHERE Imei = ? AND "
                                "TipoDispositivo = ? ORDER BY IDTolvaneDispositivo LIMIT 1"),
                 {valor, TipoDispositivoITH});
    return duranteProyeccion(QStringLiteral("? IN (v.ITHJaula, v.ITHCorral, v.ITHGalpon, v.ITHGranja)"), dispositivo);
}

int32_t idProveedor(const QString& valor)
{
    return primerId(
        QStringLiteral("SELECT IDProveedores FROM Proveedores WHERE Nombre = ? ORDER BY IDProveedores LIMIT 1"), {valor});
}

// An origin is that of any entry of the lot, else the lot's own.
Conjunto enOrigen(const QString& valor, int)
{
    const int32_t proveedor = idProveedor(valor);
    return {QStringLiteral("SELECT i.IDAnimal FROM %1 i WHERE EXISTS (SELECT 1 FROM LoteEntrada e WHERE e.IDLote = "
                           "i.IDAnimal AND e.IDOrigen = ?) OR EXISTS (SELECT 1 FROM Lote l WHERE l.IDLote = i.IDAnimal "
                           "AND l.IDOrigen = ?)"),
            {proveedor, proveedor}};
}

Conjunto enDestino(const QString& valor, int)
{
    return {QStringLiteral("SELECT DISTINCT s.IDLote FROM %1 i JOIN LoteSalida s ON s.IDLote = i.IDAnimal WHERE "
                           "s.IDDestino = ?"),
            {idProveedor(valor)}};
}

// A motive that names no row matches no lot.
Conjunto enMotivoEntrada(const QString& valor, int)
{
    const int32_t motivo = primerId(QStringLiteral("SELECT IDListaMotivoEntradaLote FROM ListaMotivoEntradaLote WHERE "
                                                   "Nombre = ? ORDER BY IDListaMotivoEntradaLote LIMIT 1"),
                                    {valor});
    if (motivo == 0)
        return {};
    return {QStringLiteral("SELECT DISTINCT e.IDLote FROM %1 i JOIN LoteEntrada e ON e.IDLote = i.IDAnimal WHERE "
                           "e.IDMotivoEntrada = ?"),
            {motivo}};
}

Conjunto enMotivoSalida(const QString& valor, int)
{
    const int32_t motivo = primerId(
        QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = ? ORDER BY IDMotivoSalida LIMIT 1"),
        {valor});
    if (motivo == 0)
        return {};
    return {QStringLiteral("SELECT DISTINCT s.IDLote FROM %1 i JOIN LoteSalida s ON s.IDLote = i.IDAnimal WHERE "
                           "s.IDMotivoSalida = ?"),
            {motivo}};
}

// The treatments of the listing period, both end days included, by product or by account.
struct Tratamientos {
    const char* tabla;
    const char* producto;
};
const Tratamientos kCurativa{"Curativa", "IDTratamiento"};
const Tratamientos kPreventiva{"PreventivaAplicada", "IDPreventiva"};

EmparejadorConjunto aplicada(const Tratamientos& t, bool porCuenta)
{
    const QString enlace = porCuenta
                               ? QStringLiteral("JOIN ListaCuentasKardex k ON k.IDListaCuentasKardex = c.IDListaCuentasKardex "
                                                "WHERE k.Descripcion = ?")
                               : QStringLiteral("JOIN ListaPreventiva k ON k.IDPreventiva = c.%1 WHERE "
                                                "k.DescripcionTratamiento = ?")
                                     .arg(QLatin1String(t.producto));
    const QString sql = QStringLiteral("SELECT DISTINCT c.IDAnimal FROM %1 i JOIN ") + QLatin1String(t.tabla)
                        + QStringLiteral(" c ON c.IDAnimal = i.IDAnimal ") + enlace
                        + QStringLiteral(" AND c.Fecha >= ? AND c.Fecha < ?");
    return [sql](const QString& valor, int) {
        CFechasListados& periodo = CFechasListados::Instancia();
        return Conjunto{sql, {valor, periodo.Inicial().date(), diaSiguiente(periodo.Final())}};
    };
}

} // namespace

void registrarEmparejadoresInstalacion()
{
    using SeleccionCriterios::registrarEmparejador;
    registrarEmparejador(QStringLiteral("LocalizaAnimalEnPotrero"), EmparejadorConjunto(enPotrero));
    registrarEmparejador(QStringLiteral("LocalizaAnimalEnPotreroConDispositivo"), EmparejadorConjunto(conDispositivo));
    registrarEmparejador(QStringLiteral("LocalizaLoteEnOrigen"), EmparejadorConjunto(enOrigen));
    registrarEmparejador(QStringLiteral("LocalizaLoteEnDestino"), EmparejadorConjunto(enDestino));
    registrarEmparejador(QStringLiteral("LocalizaLoteEnMotivoEntrada"), EmparejadorConjunto(enMotivoEntrada));
    registrarEmparejador(QStringLiteral("LocalizaLoteEnMotivoSalida"), EmparejadorConjunto(enMotivoSalida));
    registrarEmparejador(QStringLiteral("CurativaAplicadaPorElemento"), aplicada(kCurativa, false));
    registrarEmparejador(QStringLiteral("PreventivaAplicadaPorElemento"), aplicada(kPreventiva, false));
    registrarEmparejador(QStringLiteral("CurativaAplicadaPorCuentaKardex"), aplicada(kCurativa, true));
    registrarEmparejador(QStringLiteral("PreventivaAplicadaPorCuentaKardex"), aplicada(kPreventiva, true));
}

} // namespace criterios
