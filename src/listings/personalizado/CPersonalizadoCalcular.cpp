// The calculation pass over a work table. Every cell but the key column ends as one of: the
// missing-value mark "-" (a Null or blank cell, or a "Calculado" cell whose column has no rule),
// the value its column's rule computes (a "Calculado" cell), its display form (a stored value of
// a column with one), or its stored text. The cells are treated with statements over the whole
// table, column by column for the rules, instead of row by row; the values are the same, and the
// pass is one unit of work on the farm file.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/CParametrosVarios.h"
#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/personalizado/CachePaginas.h"
#include "listings/personalizado/CeldasTrabajo.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/ReglasCalculo.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

// One step of the pass: a missing table or column and a value of the wrong kind are passed over
// silently; anything else goes to the central handler, whose leave ends the pass.
bool paso(Trampa& t, const std::function<void()>& cuerpo)
{
    return t.paso(0, [&] {
        try {
            cuerpo();
        } catch (const ErrorEjecucion& e) {
            if (e.numero() == NumError::TablaNoExiste || e.numero() == NumError::CampoNoEncontrado
                || e.numero() == NumError::TiposNoCoinciden || e.numero() == NumError::TablaEntradaNoEncontrada
                || e.numero() == NumError::PocosParametros)
                return;
            throw;
        }
    });
}

} // namespace

void CPersonalizado::Calcular(const QString& tabla)
{
    calcular(tabla, false);
}

void CPersonalizado::calcular(const QString& tabla, bool celdasHechas)
{
    Trampa t(QStringLiteral("Calcular"), ObjetoPersonalizado);

    int diasGestacion = 0;
    paso(t, [&] {
        const auto dias = LecturasTexto::numeroCompleto(CParametrosVarios::Instancia()->DiasGestacion());
        diasGestacion = dias ? static_cast<int>(LecturasTexto::redondearPar(*dias)) : 0;
    });
    QDateTime proyeccion, inicial, final;
    paso(t, [&] {
        proyeccion = CFechasListados::Instancia().Proyeccion();
        inicial = CFechasListados::Instancia().Inicial();
        final = CFechasListados::Instancia().Final();
    });

    CalcularCamposPorColumnas(tabla);

    std::vector<tablas::Columna> columnas;
    if (!paso(t, [&] { conBase([&](db::BaseDatosDAO& b) { columnas = tablas::columnasDeTabla(b, tabla); }); })
        || columnas.size() < 2)
        return;
    std::shared_ptr<db::Conexion> conexion = m_base ? m_base->conexion() : nullptr;
    if (!conexion)
        return;
    CachePaginas cache(conexion);
    AccionUsuario accion(conexion);

    if (!celdasHechas) {
        QStringList asignaciones;
        for (size_t i = 1; i < columnas.size(); ++i) {
            const QString c = tablas::cita(columnas[i].nombre);
            asignaciones << c + " = " + CeldasTrabajo::expresion(columnas[i].nombre, c);
        }
        CeldasTrabajo::preparar(*conexion);
        if (!paso(t, [&] { conexion->ejecutar("UPDATE " + tablas::cita(tabla) + " SET " + asignaciones.join(", ")); }))
            return;
    }
    // One note in the error log per placeholder of a rule not written yet.
    for (auto it = CeldasTrabajo::pendientes().begin(); it != CeldasTrabajo::pendientes().end(); ++it)
        for (qint64 k = 0; k < it.value(); ++k)
            ManejoErrores(ControlErrores::Nota, "Pendiente implementar la función" + it.key() + " en el listado personalizado",
                          QStringLiteral("Calcular"), ObjetoPersonalizado, 0, 0);
    // A display form that could not be given: the cell kept its value.
    for (const QString& falla : CeldasTrabajo::fallas())
        if (t.reportar(ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento: " + falla)) != ControlErrores::Ignorar)
            return;

    // The rules, column by column from the left, so that a rule reading a column to its left
    // sees it computed.
    PasadaCalculo pasada{*this, *conexion, tabla, diasGestacion, proyeccion, inicial, final, t};
    for (size_t i = 1; i < columnas.size(); ++i) {
        const ReglaColumna* regla = ReglasCalculo::regla(columnas[i].nombre);
        if (!regla)
            continue;
        if (!paso(t, [&] { (*regla)(pasada, columnas[i].nombre); }) || t.salio())
            return;
    }
    accion.confirmar(t, 0);
}

void CPersonalizado::CalcularCamposPorColumnas(const QString& tabla)
{
    // The lot-indicator columns are filled by routines of their own, which this engine does not
    // carry yet: their cells reach the row rules as they are.
    Q_UNUSED(tabla);
}
