// The build of the work table from a stored view: `Personalizado` (every column text) and the
// empty typed `Totales` made from the view's column list, the rows copied with one set-based
// statement, then the calculated columns and, for the relative-value view, the relative value
// of each sow against the mean margin of her age class.
//
// The farm file keeps one connection for both data sides here, and it sees the tables it has
// just made at once: the build keeps that connection instead of closing and opening the file
// again, which would also close the result sets of the open grids.
#include "listings/personalizado/CPersonalizado.h"

#include "data/ConexionFinca.h"
#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "listings/personalizado/CachePaginas.h"
#include "listings/personalizado/CeldasTrabajo.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "listings/personalizado/ValorRelativo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

const QString VistaValorRelativo = QStringLiteral("vw_ListValRelativoVacas");

enum class Resultado { Hecho, EmpezarDeNuevo, Salio };

// The source column as the work table holds it: a column of fractional numbers as the program
// writes numbers (a whole value without decimals: "5", not "5.0", so that readers that take "0"
// as no datum find it), and every cell but the key as the calculation pass leaves it, so that
// the pass does not write the table a second time.
QString textoDeColumna(const QString& columna, int tipo, bool clave)
{
    const QString nombre = tablas::cita(columna);
    QString valor = nombre;
    if (tipo == 5 || tipo == 6 || tipo == 7)
        valor = "CASE WHEN typeof(" + nombre + ") = 'real' AND " + nombre + " = CAST(" + nombre + " AS INTEGER) THEN CAST(CAST("
                + nombre + " AS INTEGER) AS TEXT) ELSE " + nombre + " END";
    return clave ? valor : CeldasTrabajo::expresion(columna, nombre, valor);
}

} // namespace

void CPersonalizado::GeneraTabla(const QString& fuente)
{
    Trampa t(QStringLiteral("GeneraTabla"), ObjetoPersonalizado);
    CachePaginas cache(m_base ? m_base->conexion() : nullptr);
    // A work table that a failed drop left in place makes the build start over once.
    if (!generaTablaUnaVez(fuente, t, true))
        generaTablaUnaVez(fuente, t, false);
}

// One pass of the build; false when it must start over. On the second pass no failure is
// treated here: it reaches the caller.
bool CPersonalizado::generaTablaUnaVez(const QString& fuente, Trampa& t, bool primeraPasada)
{
    EliminarTablasPersonalizado();

    // The source's columns: a source that cannot be read ends the build (after the drop).
    std::vector<tablas::Columna> columnas;
    for (;;) {
        t.setPaso(1);
        try {
            conBase([&](db::BaseDatosDAO& b) { columnas = tablas::columnasDeTabla(b, fuente); });
            break;
        } catch (const ErrorEjecucion& e) {
            if (!primeraPasada)
                throw;
            if (t.reportar(e) == ControlErrores::Reintentar)
                continue;
            return true;
        }
    }

    QString personalizado = "CREATE TABLE " + tablas::Personalizado + " (";
    QString totales = "CREATE TABLE " + tablas::Totales + " (";
    QString destino = "INSERT INTO " + tablas::Personalizado + " (";
    QString origen = QStringLiteral("SELECT ");
    for (size_t i = 0; i < columnas.size(); ++i) {
        const QString separador = i > 0 ? QStringLiteral(", ") : QString();
        const QString nombre = tablas::cita(columnas[i].nombre);
        personalizado += separador + nombre + QStringLiteral(" TEXT (255)");
        totales += separador + nombre + TipoColumna(columnas[i].tipo);
        destino += separador + nombre;
        origen += separador + textoDeColumna(columnas[i].nombre, columnas[i].tipo, i == 0);
    }
    personalizado += ");";
    totales += ");";
    // The view is read as a subquery that is not merged into the copy, so that each of its
    // columns is worked out once per row however often the cell expressions name it.
    const QString copia = destino + ") " + origen + " FROM (SELECT * FROM " + tablas::cita(fuente) + " LIMIT -1 OFFSET 0);";

    // Each statement is a step: a missing table is passed over, an existing work table makes
    // the build start over, anything else goes to the central handler.
    Resultado resultado = Resultado::Hecho;
    auto ejecutar = [&](int paso, const QString& sql) {
        if (resultado != Resultado::Hecho)
            return;
        if (!primeraPasada) {
            conBase([&](db::BaseDatosDAO& b) { b.Execute(sql); });
            return;
        }
        const bool sigue = t.paso(paso, [&] {
            try {
                conBase([&](db::BaseDatosDAO& b) { b.Execute(sql); });
            } catch (const ErrorEjecucion& e) {
                if (e.numero() == NumError::TablaNoExiste || e.numero() == NumError::TablaNoExisteAlterar)
                    return;
                if (e.numero() == NumError::TablaYaExiste) {
                    resultado = Resultado::EmpezarDeNuevo;
                    return;
                }
                throw;
            }
        });
        if (!sigue)
            resultado = Resultado::Salio;
    };
    ejecutar(6, personalizado);
    ejecutar(6, totales);
    conBase([](db::BaseDatosDAO& b) { CeldasTrabajo::preparar(*b.conexion()); });
    ejecutar(6, copia);
    if (resultado == Resultado::EmpezarDeNuevo)
        return false;
    if (resultado == Resultado::Salio)
        return true;

    MargenPorEdad::reiniciar();
    gPersonalizado().calcular(tablas::Personalizado, true);
    if (fuente.compare(VistaValorRelativo, Qt::CaseInsensitive) == 0)
        calcularValorRelativo();
    return true;
}

// The relative value of each sow: her sow margin times 100 over the mean margin of her age
// class, "-" when the class has no margin, its mean is below 1 or her margin is no number. One
// statement over the work table; the rows whose age has no class are reported afterwards, one
// question each, and keep "-".
void CPersonalizado::calcularValorRelativo()
{
    Trampa t(QStringLiteral("CalcularValorRelativo"), ObjetoPersonalizado);
    QStringList sinClase;
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                ValorRelativo::registrar(*b.conexion(), &sinClase);
                b.Execute(QStringLiteral(
                    "UPDATE Personalizado SET ValorRelativoVaca = valor_relativo_vaca(Edad, MargenVaca)"));
                ValorRelativo::registrar(*b.conexion(), nullptr);
            });
        }))
        return;
    for (const QString& edad : sinClase)
        if (t.reportar(ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo (Edad " + edad + ")"))
            != ControlErrores::Ignorar)
            return;
}
