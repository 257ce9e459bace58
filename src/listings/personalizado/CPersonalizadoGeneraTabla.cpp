// The build of the work table from a stored view: `Personalizado` (every column text) and the
// empty typed `Totales` made from the view's column list, the rows copied with one set-based
// statement, then the calculated columns and, for the relative-value view, the relative value
// of each sow against the mean margin of her age class.
//
// The farm file keeps one connection for both data sides here, and it sees the tables it has
// just made at once: the build keeps that connection instead of closing and opening the file
// again, which would also close the result sets of the open grids.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/grid/FormatoCelda.h"

namespace {

const QString VistaValorRelativo = QStringLiteral("vw_ListValRelativoVacas");

enum class Resultado { Hecho, EmpezarDeNuevo, Salio };

// A column of fractional numbers is copied as the program writes numbers: a whole value without
// decimals ("5", not "5.0"), so that readers that take "0" as no datum find it.
QString textoDeColumna(const QString& nombre, int tipo)
{
    if (tipo != 5 && tipo != 6 && tipo != 7)
        return nombre;
    return "CASE WHEN typeof(" + nombre + ") = 'real' AND " + nombre + " = CAST(" + nombre + " AS INTEGER) THEN CAST(CAST("
           + nombre + " AS INTEGER) AS TEXT) ELSE " + nombre + " END";
}

} // namespace

void CPersonalizado::GeneraTabla(const QString& fuente)
{
    Trampa t(QStringLiteral("GeneraTabla"), ObjetoPersonalizado);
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
        origen += separador + textoDeColumna(nombre, columnas[i].tipo);
    }
    personalizado += ");";
    totales += ");";
    const QString copia = destino + ") " + origen + " FROM " + tablas::cita(fuente) + ";";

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
    ejecutar(6, copia);
    if (resultado == Resultado::EmpezarDeNuevo)
        return false;
    if (resultado == Resultado::Salio)
        return true;

    MargenPorEdad::reiniciar();
    gPersonalizado().Calcular(tablas::Personalizado);
    if (fuente.compare(VistaValorRelativo, Qt::CaseInsensitive) == 0)
        calcularValorRelativo();
    return true;
}

// The relative value of each sow: her sow margin times 100 over the mean margin of her age
// class, "-" when the class has no margin, its mean is below 1 or her margin is no number.
void CPersonalizado::calcularValorRelativo()
{
    struct Fila {
        int64_t rowid;
        QString edad;
        QString margen;
    };
    std::vector<Fila> filas;
    Trampa t(QStringLiteral("CalcularValorRelativo"), ObjetoPersonalizado);
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                const auto r = b.conexion()->consultar(
                    QStringLiteral("SELECT rowid, Edad, MargenVaca FROM Personalizado ORDER BY rowid"));
                filas.reserve(r.filas.size());
                for (const auto& f : r.filas)
                    filas.push_back({f[0].toLong(), f[1].toString(), f[2].toString()});
            });
        }))
        return;

    AccionUsuario accion(m_base ? m_base->conexion() : nullptr);
    for (const Fila& fila : filas) {
        QString valor = QStringLiteral("-");
        const bool seguir = t.paso(1, [&] {
            valor = QStringLiteral("-");
            const int clase = MargenPorEdad::claseEdad(fila.edad);
            if (clase >= ClasesEdad)
                throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
            if (gNumDatosPorEdad[clase] < 1)
                return;
            const double media = gSumaMargenPorEdad[clase] / gNumDatosPorEdad[clase];
            const auto margen = LecturasTexto::numeroCompleto(fila.margen);
            if (media < 1.0 || !margen)
                return;
            valor = grid::formatearNumero(*margen * 100.0 / media, QStringLiteral("0.0"));
        });
        if (!seguir)
            return;
        t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute(QStringLiteral("UPDATE Personalizado SET ValorRelativoVaca = ? WHERE rowid = ?"),
                          {valor, static_cast<long long>(fila.rowid)});
            });
        });
        if (t.salio())
            return;
    }
    accion.confirmar();
}
