// The work-table engine. Before a listing, a report or an upload shows rows of the farm file, it
// copies them into the work table `Personalizado` (every column text, key column `Animal`
// first) and prepares beside it the typed totals table `Totales`; it fills the seven totals rows,
// builds the aggregate query of a report cell, collects the categories of a report by category,
// writes the custom listing page and sends listed animals to groups. The program shares one
// object, `gPersonalizado()`, so that the grouping and order columns of the custom listing and
// the period flag of its page persist from one listing to the next.
//
// The object keeps the farm file's connection it took at its set-up; when that connection was
// closed (the farm file was closed and opened again) its next use takes the program's current
// connection again and runs the failed statement again, without a message.
#pragma once

#include "platform/core/Variant.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IDataBase;
class Trampa;
struct CGraficaDto;
namespace db {
class BaseDatosDAO;
class Recordset;
} // namespace db

// A query that a caller opens on the farm file: the statement and its bound values. Empty text
// when there is no query to make.
struct ConsultaCalculo {
    QString sql;
    std::vector<Variant> parametros;
    bool vacia() const { return sql.isEmpty(); }
};

class CPersonalizado {
public:
    // A new object takes the open farm file's connection, its column-type dictionary and its
    // column registries.
    CPersonalizado();
    ~CPersonalizado();
    CPersonalizado(const CPersonalizado&) = delete;
    CPersonalizado& operator=(const CPersonalizado&) = delete;

    // ---- Properties
    std::shared_ptr<db::BaseDatosDAO> BaseDeDatos() const { return m_base; }
    void setBaseDeDatos(std::shared_ptr<db::BaseDatosDAO> base) { m_base = std::move(base); }
    // Column name to field-type number (1 yes/no, 3 integer, 4 long, 5 currency, 7 double,
    // 8 date, 10 text); a name outside it has no entry.
    const QHash<QString, int>& DicCamposTipo() const { return m_dicCamposTipo; }
    QStringList Agrupamiento() const { return m_agrupamiento; }
    void setAgrupamiento(const QStringList& columnas) { m_agrupamiento = columnas; }
    QStringList Orden() const { return m_orden; }
    void setOrden(const QStringList& columnas) { m_orden = columnas; }
    // True: the custom listing page shows the listing period; false: the projection date only.
    bool MostrarPeriodo() const { return m_mostrarPeriodo; }
    void setMostrarPeriodo(bool valor) { m_mostrarPeriodo = valor; }

    // ---- Work tables from a stored view, and dropping them
    // Copies every row of a stored view (or table) into `Personalizado` with one statement,
    // makes the empty typed `Totales` beside it, drops `PersonalizadoTmp` and fills the
    // calculated columns; for the relative-value view also the relative value of each sow.
    void GeneraTabla(const QString& fuente);
    void EliminarTablasPersonalizado();
    void EliminarTablaPersonalizado();
    void EliminarTablaPersonalizadoTemporal();
    void EliminarTablaTotales();
    // Clears the filter, field and operation of every row of the report-by-time grid.
    void IniciarInformePorTiempoPersonalizado();
    // The type word that a column of a field-type number gets in `Totales` (" DOUBLE", ...).
    static QString TipoColumna(int tipo);

    // ---- Typed totals table
    // Makes `Totales` afresh with the listed columns of a table (a select list; empty means
    // every column, and the caller's text then holds "*"), each typed by its column's kind.
    void GeneraTablaTotales(const QString& fuente, QString& campos);

    // ---- Work tables from statements and field definitions (true when run to the end)
    bool CrearTablaPersonalizadoDesdeVista(const QString& vista, const QString& condicion);
    // The statement's values are bound (`valores`, one per "?").
    bool CrearTablaPersonalizadoDesdeSQL(const QString& sentencia, const std::vector<Variant>& valores = {});
    // Every ";" is removed from the caller's statement.
    bool CrearTablaPersonalizadoDeSql(QString& sentencia);
    void VolverCadenaCamposPersonalizado();
    // One row per present lot, one text column per catalogue field id of the list.
    bool CrearTablaPersonalizado(const QStringList& campos, bool agregarNombreLote);
    bool CrearTablaPersonalizadoTemporal(const QStringList& campos);
    bool EliminarPersonalizadoDetalleTemporal();

    // ---- Work tables from a saved listing and from chart series
    bool CrearTablaPersonalizadoFromListado(int32_t idListado, bool incluirNoPresentes, int tipoConexion);
    void CrearTablaPersonalizadoDesdeObjetosGraficaDto(const std::vector<CGraficaDto>& series, const QString& tituloX,
                                                      const QString& tituloY);

    // ---- Aggregate queries of report cells (operations 1 to 7; any other gives no query)
    ConsultaCalculo ObtenerConsultaCalculo(int operacion, const QString& columna);
    ConsultaCalculo ObtenerConsultaCalculoCategoria(int operacion, const QString& columna, const QString& columnaCategoria,
                                                    const QString& categoria);

    // ---- Drill-down, categories and groups
    void GenerarListadoReporte(int32_t idFiltro, const QDateTime& fecha);
    void GenerarListadoReporteCategorico(int32_t idFiltro, const QString& categoria);
    void EnviarAnimalesAGrupo(const std::vector<int32_t>& grupos);
    void EliminarTablaPersonalizadoFiltradoTmp();
    // The distinct values of a catalogue column, open on a new data object of the given one's
    // kind; none when the catalogue lacks the column.
    std::unique_ptr<IDataBase> ObtenerCategoriasPersonalizado(int32_t idCampo, const IDataBase& base);
    std::shared_ptr<db::Recordset> ObtenerCategoriasPersonalizadoTabla();
    int32_t ObtenerCantidadGrupo(int32_t idCampo);

    // ---- Stored selections (what the drill-down reloads)
    // Cuts `Personalizado` by a saved filter at a date (the listing period set for that date):
    // the first request of a filter and date evaluates the filter and keeps the cut rows, a later
    // one in the same run restores them.
    void ObtenerSeleccionados(int32_t idFiltro, const QDateTime& fecha);
    // Appends the rows of `Personalizado` to `PersonalizadoFiltradoTmp` under the filter and date
    // (the table is made by the first save).
    void GuardarSeleccionadosFiltradosInforme(int32_t idFiltro, const QDateTime& fecha);
    void RecargarPersonalizado();
    // Gives every animal of `Incluidos` its spans of the period in `IncluidosDinamicos`: where it
    // was at once in every group and installation the criteria name and inside one of its parity
    // windows (`TempParto`, when `filtroParto`); true when spans were built from such criteria.
    // Without them: its stay on the farm (open end closed at the period's end), or nothing when
    // `dinamico`.
    bool CrearTablaIncluidosDinamicos(const QDateTime& inicio, const QDateTime& fin, bool filtroParto, bool dinamico);
    void ObtenerSeleccionadosFiltrados(int32_t idFiltro, const QDateTime& fecha);
    void ObtenerSeleccionadosFiltradosCategoria(int32_t idFiltro, const QString& categoria);

    // ---- Custom listing page
    // Writes `Informe.htm` in the program folder from `Personalizado`, `Totales`, the grouping
    // and order columns and the period flag.
    void Imprimir();
    // The bracketed column names of a table, less the grouping columns, joined by ", ".
    QString ObtenerCamposSinAgrupamiento(const QString& tabla);
    QStringList ObtenerArregloCampos(const QString& tabla);

    // ---- Totals of the work table: appends the seven totals rows to `Totales`.
    void LlenarTotales(QString campos);

    // ---- Column-type dictionary
    // The field-type number of a column name: the dictionary's, else 7 when a lot bears the
    // name, else 10.
    short TipoCampo(const QString& nombre);
    void LlenarDicTipoCampo();
    bool EsNombreLote(const QString& nombre);

    // ---- Calculated columns
    // Fills the calculated cells of a work table in place and gives every empty cell the
    // missing-value mark "-".
    void Calcular(const QString& tabla);
    void CalcularCamposPorColumnas(const QString& tabla);
    // Removes the columns from a work table, one after another: a column that cannot be removed
    // goes to the central handler, whose ignore goes on with the next one.
    void EliminarColumnasPersonalizado(const QString& tabla, const QStringList& columnas);

private:
    friend class EjecucionPersonalizado;

    void inicializar();
    // Runs `cuerpo` on the object's connection; when that connection was closed the object's
    // set-up runs again (taking the current one) and `cuerpo` runs once more.
    void conBase(const std::function<void(db::BaseDatosDAO&)>& cuerpo);
    // Drops one table through the object's connection; a missing table is no failure.
    void eliminarTabla(const QString& tabla, const QString& procedimiento);
    // `Personalizado` again from the stored selections that `filtro` keeps.
    void recargarDesdeFiltrados(const QString& procedimiento, const std::function<QString(const QStringList&)>& condicion,
                                const std::vector<Variant>& valores);
    bool generaTablaUnaVez(const QString& fuente, Trampa& t, bool primeraPasada);
    // The calculation pass; `celdasHechas` when the build already gave every cell its mark or
    // display form (the copy of a stored view), so that only the rules remain.
    void calcular(const QString& tabla, bool celdasHechas);
    void calcularValorRelativo();
    void generarListadoDeSeleccion(const std::function<void()>& cargar);

    std::shared_ptr<db::BaseDatosDAO> m_base;
    QHash<QString, int> m_dicCamposTipo;
    bool m_dicCreado = false;
    QStringList m_agrupamiento;
    QStringList m_orden;
    bool m_mostrarPeriodo = true;
    // Filter-and-date keys whose selection is already stored in `PersonalizadoFiltradoTmp`.
    QSet<QString> m_seleccionesGuardadas;
};

// The engine object the whole program shares, created with its set-up on its first use.
CPersonalizado& gPersonalizado();
