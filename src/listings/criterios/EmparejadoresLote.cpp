// The criteria on a lot's own attributes (name, technician, feeding plan, colour, family,
// category, breed) and on its measures at the projection date (age, weight gain, weights).
// A lot without its row has empty attributes: no name, colour or family, technician and plan 0.
#include "listings/criterios/Emparejadores.h"

#include "animals/CCategoria.h"
#include "animals/CRaza.h"
#include "data/CListaGenerica.h"
#include "events/CPesaje.h"
#include "listings/CFechasListados.h"
#include "lots/CLote.h"

#include <algorithm>
#include <cmath>

namespace criterios {

namespace {

using SeleccionCriterios::Conjunto;
using SeleccionCriterios::EmparejadorConjunto;

// The lots whose column equals the value character by character.
EmparejadorConjunto textoDelLote(const char* columna)
{
    const QString sql = QStringLiteral("SELECT i.IDAnimal FROM %1 i LEFT JOIN Lote l ON l.IDLote = i.IDAnimal "
                                       "WHERE coalesce(l.%2, '') = ? COLLATE BINARY")
                            .arg(QStringLiteral("%1"), QLatin1String(columna));
    return [sql](const QString& valor, int) { return Conjunto{sql, {valor}}; };
}

// The lots whose id column holds the id that `resolver` gives for the value.
EmparejadorConjunto idDelLote(const char* columna, std::function<int32_t(const QString&, int)> resolver)
{
    const QString sql = QStringLiteral("SELECT i.IDAnimal FROM %1 i LEFT JOIN Lote l ON l.IDLote = i.IDAnimal "
                                       "WHERE coalesce(l.%2, 0) = ?")
                            .arg(QStringLiteral("%1"), QLatin1String(columna));
    return [sql, resolver](const QString& valor, int tipo) { return Conjunto{sql, {resolver(valor, tipo)}}; };
}

// A technician's name is looked up in the employees' list, and added to it when missing, as the
// lot card does with a name typed in.
int32_t idTecnico(const QString& valor, int)
{
    CListaGenerica lista;
    return lista.ObtenerCrearIDPorDescripcion(valor, 3);
}

int32_t idPlan(const QString& valor, int)
{
    return primerId(
        QStringLiteral("SELECT IDPlanAlimentacion FROM PlanAlimentacion WHERE Nombre = ? ORDER BY IDPlanAlimentacion LIMIT 1"),
        {valor});
}

// The lots with the breed in one of the four slots of their composition (a lot without a
// composition row has 0 in all four).
Conjunto enRaza(const QString& valor, int tipo)
{
    CRaza raza;
    const int32_t id = raza.ObtenerIDRaza(valor, tipo);
    return {QStringLiteral("SELECT i.IDAnimal FROM %1 i LEFT JOIN RazaAnimales r ON r.IDAnimal = i.IDAnimal WHERE ? IN "
                           "(coalesce(r.IDRaza1, 0), coalesce(r.IDRaza2, 0), coalesce(r.IDRaza3, 0), "
                           "coalesce(r.IDRaza4, 0))"),
            {id}};
}

// The category of the lot's mean age at the projection date.
bool enCategoria(int32_t id, const QString& valor, int)
{
    const QDate dia = CFechasListados::Instancia().Proyeccion().date();
    CLote lote;
    const double edad = std::clamp(std::round(lote.ObtenerEdadPromedioEnFecha(id, dia)), -32768.0, 32767.0);
    const auto categoria = CCategoria::Predeterminado().ObtenerCategoriaPorEdadLote(static_cast<int16_t>(edad));
    return categoria && categoria->Nombre == valor;
}

double edadDias(int32_t id, const QDateTime& proyeccion, int)
{
    CLote lote;
    return lote.ObtenerEdadPromedioEnFecha(id, proyeccion.date());
}

SeleccionCriterios::Medida pesaje(double (CPesaje::*operacion)(int32_t, const QDate&, int))
{
    return [operacion](int32_t id, const QDateTime& proyeccion, int tipo) {
        return (CPesaje::Predeterminado().*operacion)(id, proyeccion.date(), tipo);
    };
}

} // namespace

void registrarEmparejadoresLote()
{
    using SeleccionCriterios::registrarEmparejador;
    using SeleccionCriterios::registrarMedida;
    registrarEmparejador(QStringLiteral("LocalizaLotePorNombre"), textoDelLote("Nombre"));
    registrarEmparejador(QStringLiteral("LocalizaLoteConColor"), textoDelLote("Color"));
    registrarEmparejador(QStringLiteral("LocalizaLoteConFamilia"), textoDelLote("Familia"));
    registrarEmparejador(QStringLiteral("LocalizaLoteConTecnico"), idDelLote("IDTecnico", idTecnico));
    registrarEmparejador(QStringLiteral("LocalizaLoteConPlanAlimentacion"), idDelLote("IDPlanAlimentacion", idPlan));
    registrarEmparejador(QStringLiteral("LocalizaLoteEnRaza"), EmparejadorConjunto(enRaza));
    registrarEmparejador(QStringLiteral("LocalizaLoteCategoria"), SeleccionCriterios::Emparejador(enCategoria));
    registrarMedida(QStringLiteral("LocalizarLotePorEdadDias"), edadDias);
    registrarMedida(QStringLiteral("LocalizarLotePorGananciaDiariaPeso"), pesaje(&CPesaje::ObtenerGananciaPesoLoteEnFecha));
    registrarMedida(QStringLiteral("LocalizarLotePorPeso"), pesaje(&CPesaje::ObtenerPesoLoteEnFecha));
    registrarMedida(QStringLiteral("LocalizarLotePorPesoEntrada"), pesaje(&CPesaje::ObtenerPesoEntradaLote));
    registrarMedida(QStringLiteral("LocalizarLotePorPesoSalida"), pesaje(&CPesaje::ObtenerPesoSalidaLote));
}

} // namespace criterios
