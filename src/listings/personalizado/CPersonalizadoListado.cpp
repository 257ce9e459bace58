// Two more builders of the work table: the lots and fields of a saved user-defined listing, and
// the series of a chart (one row per x value, one column per series), which is then shown as the
// listing "Series gráficas".
#include "listings/personalizado/CPersonalizado.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "listings/CCampoListadoPersonalizado.h"
#include "listings/CGraficaDto.h"
#include "listings/CorridaListado.h"
#include "listings/personalizado/CamposLote.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/FormatoCelda.h"

#include <QSet>

namespace {

// Chart titles become column names: a title that no column could bear is refused, so that no
// text of a lot's or group's name can change the statements.
bool tituloAceptable(const QString& titulo)
{
    if (titulo.trimmed().isEmpty() || titulo.size() > 64)
        return false;
    for (const QChar c : titulo)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

QString textoX(const Variant& x)
{
    if (x.tipo() == Variant::Tipo::Double)
        return grid::formatearNumero(x.toDouble(), QStringLiteral("#0.0#"));
    return x.toString();
}

QString textoY(const Variant& y)
{
    if (y.sinValor())
        return QString();
    if (y.esNumero() || y.tipo() == Variant::Tipo::Long || y.tipo() == Variant::Tipo::Double)
        return grid::formatearNumero(y.toDouble(), QStringLiteral("#0.00"));
    return y.toString();
}

} // namespace

bool CPersonalizado::CrearTablaPersonalizadoFromListado(int32_t idListado, bool incluirNoPresentes, int tipoConexion)
{
    // The page of a saved listing shows the projection date only; set once the build is done,
    // since taking the farm file's connection again restores the period.
    struct AlTerminar {
        CPersonalizado& motor;
        ~AlTerminar() { motor.setMostrarPeriodo(false); }
    } alTerminar{*this};
    std::unique_ptr<IDataBase> base = basFactories::ObtenerBaseDatos(tipoConexion);
    base->Execute("DROP TABLE " + tablas::Personalizado);
    Trampa t(QStringLiteral("CrearTablaPersonalizadoFromListado"), ObjetoPersonalizado);
    std::vector<CCampoListadoPersonalizado> campos;
    if (!t.paso(1, [&] {
            CCampoListadoPersonalizado lector;
            lector.setTipoConexion(tipoConexion);
            campos = lector.ObtenerCampoListadoPersonalizadoByListado(idListado);
        }))
        return false;
    // A listing without fields shows its lots by name.
    CamposLote columnas(campos.empty() ? QStringLiteral(", a.Nombre AS \"ID Lote\"") : QString());
    for (const auto& c : campos) {
        if (c.Consulta == QLatin1String("a.IDLote"))
            continue;
        // The expression keeps its type: a number stays a number in the listing.
        columnas.agregar(c.Consulta.isEmpty() ? QString() : "(" + c.Consulta + ")", c.NombreCampo, c.Tabla);
    }
    if (base->Execute(columnas.sentencia(!incluirNoPresentes, true)))
        Calcular(tablas::Personalizado);
    return true;
}

void CPersonalizado::CrearTablaPersonalizadoDesdeObjetosGraficaDto(const std::vector<CGraficaDto>& series,
                                                                 const QString& tituloX, const QString& tituloY)
{
    Trampa t(QStringLiteral("CrearTablaPersonalizadoDesdeObjetosGraficaDto"), ObjetoPersonalizado);
    std::unique_ptr<IDataBase> base = basFactories::ObtenerBaseDatos(1);
    EliminarTablasPersonalizado();

    QStringList titulos = {tituloY, tituloX};
    for (const CGraficaDto& s : series)
        titulos << s.Titulo;
    QSet<QString> vistos;
    for (const QString& titulo : titulos) {
        if (!tituloAceptable(titulo) || vistos.contains(titulo.toLower())) {
            t.reportar(ErrorEjecucion(NumError::ValorPropiedadInvalido,
                                      "El título '" + titulo + "' no sirve como nombre de una columna de la tabla."));
            return;
        }
        vistos.insert(titulo.toLower());
    }
    QStringList personalizado, totales;
    for (const QString& titulo : titulos) {
        personalizado << tablas::cita(titulo) + " TEXT (255)";
        totales << tablas::cita(titulo) + " TEXT (50)";
    }
    base->Execute("CREATE TABLE " + tablas::Personalizado + " (" + personalizado.join(", ") + ")");
    base->Execute("CREATE TABLE " + tablas::Totales + " (" + totales.join(", ") + ")");

    const QString x = tablas::cita(tituloX);
    for (const CGraficaDto& serie : series) {
        const QString columna = tablas::cita(serie.Titulo);
        for (const auto& [valorX, valorY] : serie.SerieValor) {
            if (valorX.sinValor())
                continue;
            const QString texto = textoX(valorX);
            const QString y = textoY(valorY);
            if (!t.paso(1, [&] {
                    base->OpenRecordset("SELECT " + x + " FROM " + tablas::Personalizado + " WHERE " + x + " = ?", {texto});
                    const bool existe = !base->Eof();
                    base->CloseRecordset();
                    if (existe)
                        base->Execute("UPDATE " + tablas::Personalizado + " SET " + columna + " = ? WHERE " + x + " = ?",
                                      {y, texto});
                    else
                        base->Execute("INSERT INTO " + tablas::Personalizado + " (" + x + ", " + columna + ") VALUES (?, ?)",
                                      {texto, y});
                }))
                return;
        }
    }
    for (const CGraficaDto& serie : series) {
        const QString columna = tablas::cita(serie.Titulo);
        base->Execute("UPDATE " + tablas::Personalizado + " SET " + columna + " = '-' WHERE " + columna + " = '' OR "
                      + columna + " IS NULL");
    }
    base->CloseRecordset();
    base.reset();
    basListados::MostrarListado(106);
}
