// The calculation pass over a work table. Every cell but the key column ends as one of: the
// missing-value mark "-" (a Null or blank cell, or a "Calculado" cell whose column has no rule),
// the value its column's rule computes (a "Calculado" cell), its display form (a stored value of
// a column with one), or its stored text. The cells are treated column by column with statements
// over the whole table instead of row by row; the values are the same, and the pass is one unit
// of work on the farm file.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/CParametrosVarios.h"
#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/personalizado/FormatosColumna.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/ReglasCalculo.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

const QString Calculado = QStringLiteral("Calculado");
// Placeholders of columns whose rule was never written: logged, left as they are.
const QStringList Pendientes = {QStringLiteral("Cal"), QStringLiteral("Cal."), QStringLiteral("Calc"),
                                QStringLiteral("Calc."), QStringLiteral("Calcular")};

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

QString listaPendientes()
{
    QStringList l;
    for (const QString& p : Pendientes)
        l << "'" + p + "'";
    return l.join(", ");
}

} // namespace

void CPersonalizado::Calcular(const QString& tabla)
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
    const QString tablaSql = tablas::cita(tabla);

    AccionUsuario accion(conexion);
    PasadaCalculo pasada{*this, *conexion, tabla, diasGestacion, proyeccion, inicial, final};

    // Stored values of the columns that have a display form (not the empty cells, which become
    // "-", nor the placeholders).
    for (size_t i = 1; i < columnas.size(); ++i) {
        const QString& nombre = columnas[i].nombre;
        if (!FormatosColumna::tieneFormato(nombre))
            continue;
        if (!paso(t, [&] { FormatosColumna::aplicar(*conexion, tabla, nombre, t); }))
            return;
    }

    // Placeholders of rules not written yet: one note in the error log per cell.
    QString cuentas;
    for (size_t i = 1; i < columnas.size(); ++i)
        cuentas += (i > 1 ? QStringLiteral(", ") : QString()) + "sum(" + tablas::cita(columnas[i].nombre) + " IN ("
                   + listaPendientes() + "))";
    std::vector<Variant> pendientes;
    if (!paso(t, [&] {
            const auto r = conexion->consultar("SELECT " + cuentas + " FROM " + tablaSql);
            if (!r.filas.empty())
                pendientes = r.filas[0];
        }))
        return;
    for (size_t i = 0; i < pendientes.size(); ++i) {
        const int64_t veces = pendientes[i].sinValor() ? 0 : pendientes[i].toLong();
        for (int64_t k = 0; k < veces; ++k)
            ManejoErrores(ControlErrores::Nota,
                          "Pendiente implementar la función" + columnas[i + 1].nombre + " en el listado personalizado",
                          QStringLiteral("Calcular"), ObjetoPersonalizado, 0, 0);
    }

    // Empty cells, and placeholders of columns without a rule, take the missing-value mark.
    QStringList asignaciones, condiciones;
    for (size_t i = 1; i < columnas.size(); ++i) {
        const QString c = tablas::cita(columnas[i].nombre);
        QString vacia = c + " IS NULL OR trim(" + c + ") = ''";
        if (!ReglasCalculo::regla(columnas[i].nombre))
            vacia += " OR " + c + " = '" + Calculado + "'";
        asignaciones << c + " = CASE WHEN " + vacia + " THEN '-' ELSE " + c + " END";
        condiciones << vacia;
    }
    if (!paso(t, [&] {
            conexion->ejecutar("UPDATE " + tablaSql + " SET " + asignaciones.join(", ") + " WHERE "
                               + condiciones.join(" OR "));
        }))
        return;

    // The rules, column by column from the left, so that a rule reading a column to its left
    // sees it computed.
    for (size_t i = 1; i < columnas.size(); ++i) {
        const ReglaColumna* regla = ReglasCalculo::regla(columnas[i].nombre);
        if (!regla)
            continue;
        if (!paso(t, [&] { (*regla)(pasada, columnas[i].nombre); }))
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
