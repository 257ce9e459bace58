// What user-defined reports ask of the work table besides building it: the drill-down from a
// report cell to the custom listing of its animals, the stored selections it reloads, the
// categories of a report by category, and sending the listed animals to groups.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "listings/CorridaListado.h"
#include "listings/VariablesListado.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

// The columns of the stored selections that are not columns of the work table.
bool esColumnaDeSeleccion(const QString& nombre)
{
    return nombre == QLatin1String("IDFiltroPersonalizado") || nombre == QLatin1String("Fecha");
}

// The catalogue name of a report column; empty when the catalogue lacks the id.
QString nombreCampo(db::BaseDatosDAO& b, int32_t idCampo)
{
    const Variant v = b.conexion()->valorEscalar(
        QStringLiteral("SELECT Nombre FROM CampoPersonalizado WHERE IDCampoPersonalizado = ?"), {idCampo});
    return v.sinValor() ? QString() : v.toString();
}

} // namespace

void CPersonalizado::RecargarPersonalizado()
{
    EliminarTablaPersonalizado();
    Trampa t(QStringLiteral("RecargarPersonalizado"), ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([](db::BaseDatosDAO& b) {
            b.Execute("CREATE TABLE " + tablas::Personalizado + " AS SELECT * FROM " + tablas::PersonalizadoTmp);
        });
    });
}

void CPersonalizado::recargarDesdeFiltrados(const QString& procedimiento,
                                            const std::function<QString(const QStringList&)>& condicion,
                                            const std::vector<Variant>& valores)
{
    EliminarTablaPersonalizado();
    Trampa t(procedimiento, ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            QStringList todas, columnas;
            for (const auto& c : tablas::columnasDeTabla(b, tablas::PersonalizadoFiltradoTmp)) {
                todas << c.nombre;
                if (!esColumnaDeSeleccion(c.nombre))
                    columnas << tablas::cita(c.nombre);
            }
            b.Execute("CREATE TABLE " + tablas::Personalizado + " AS SELECT " + columnas.join(", ") + " FROM "
                          + tablas::PersonalizadoFiltradoTmp + " WHERE " + condicion(todas),
                      valores);
        });
    });
}

void CPersonalizado::ObtenerSeleccionadosFiltrados(int32_t idFiltro, const QDateTime& fecha)
{
    recargarDesdeFiltrados(
        QStringLiteral("ObtenerSeleccionadosFiltrados"),
        [](const QStringList&) { return QStringLiteral("IDFiltroPersonalizado = ? AND Fecha = ?"); },
        {idFiltro, Fecha::crear(fecha.date())});
}

void CPersonalizado::ObtenerSeleccionadosFiltradosCategoria(int32_t idFiltro, const QString& categoria)
{
    recargarDesdeFiltrados(
        QStringLiteral("ObtenerSeleccionadosFiltradosCategoria"),
        [](const QStringList& columnas) {
            // The category is held by the first column that is neither the selection's nor a key.
            static const QStringList claves = {"IDFiltroPersonalizado", "Fecha", "Animal", "Animal ID", "Lote"};
            for (const QString& c : columnas)
                if (!claves.contains(c))
                    return "IDFiltroPersonalizado = ? AND " + tablas::cita(c) + " = ?";
            return QStringLiteral("IDFiltroPersonalizado = ? AND NULL = ?");
        },
        {idFiltro, categoria});
}

void CPersonalizado::generarListadoDeSeleccion(const std::function<void()>& cargar)
{
    cargar();
    QString todas;
    gPersonalizado().GeneraTablaTotales(tablas::Personalizado, todas);
    gPersonalizado().LlenarTotales(QString());
    gFiltroListado = false;
    basListados::MostrarListado(35);
}

void CPersonalizado::GenerarListadoReporte(int32_t idFiltro, const QDateTime& fecha)
{
    generarListadoDeSeleccion([&] { ObtenerSeleccionadosFiltrados(idFiltro, fecha); });
}

void CPersonalizado::GenerarListadoReporteCategorico(int32_t idFiltro, const QString& categoria)
{
    generarListadoDeSeleccion([&] { ObtenerSeleccionadosFiltradosCategoria(idFiltro, categoria); });
}

void CPersonalizado::EnviarAnimalesAGrupo(const std::vector<int32_t>& grupos)
{
    Trampa t(QStringLiteral("EnviarAnimalesAGrupo"), ObjetoPersonalizado);
    bool enviar = false;
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                const auto columnas = tablas::columnasDeTabla(b, tablas::Personalizado);
                const Variant filas = b.conexion()->valorEscalar("SELECT count(*) FROM " + tablas::Personalizado);
                enviar = !columnas.empty() && columnas[0].nombre == QLatin1String("Animal") && filas.toLong() > 0
                         && !grupos.empty() && grupos[0] >= 1;
            });
        })
        || !enviar)
        return;
    // Every group gets the listed animals it never had; all the groups at once or none.
    AccionUsuario accion(m_base ? m_base->conexion() : nullptr);
    const QDateTime hoy = Fecha::hoy();
    for (int32_t grupo : grupos) {
        if (!t.paso(1, [&] {
                conBase([&](db::BaseDatosDAO& b) {
                    b.Execute(QStringLiteral(
                                  "INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) "
                                  "SELECT DISTINCT ?, CAST(p.Animal AS INTEGER), ? FROM Personalizado p "
                                  "WHERE NOT EXISTS (SELECT 1 FROM Grupos g WHERE g.IDGrupo = ? "
                                  "AND g.IDAnimal = CAST(p.Animal AS INTEGER))"),
                              {grupo, hoy, grupo}, db::BaseDatosDAO::dbFailOnError);
                });
            }))
            return;
    }
    accion.confirmar(t, 1);
}

void CPersonalizado::EliminarTablaPersonalizadoFiltradoTmp()
{
    m_seleccionesGuardadas.clear();
    eliminarTabla(tablas::PersonalizadoFiltradoTmp, QStringLiteral("EliminarTablaPersonalizadoFiltradoTmp"));
}

std::unique_ptr<IDataBase> CPersonalizado::ObtenerCategoriasPersonalizado(int32_t idCampo, const IDataBase& base)
{
    Trampa t(QStringLiteral("ObtenerCategoriasPersonalizado"), ObjetoPersonalizado);
    std::unique_ptr<IDataBase> categorias;
    if (!t.paso(1, [&] {
            categorias = basFactories::ObtenerBaseDatos(base.ObtenerTipoConexion());
            if (base.ObtenerTipoConexion() == 0)
                categorias->setDatabase(base.Database());
            else
                conBase([&](db::BaseDatosDAO& b) { categorias->setDatabase(b.conexion()); });
        }))
        return nullptr;
    if (idCampo == 1)
        idCampo = 2;
    // A table that is missing or in use is passed over.
    t.paso(1, [&] {
        try {
            conBase([&](db::BaseDatosDAO& b) { tablas::eliminar(b, tablas::CategoriasPersonalizado); });
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::TablaBloqueada && e.numero() != 3211)
                throw;
        }
    });
    QString nombre;
    if (!t.paso(1, [&] { conBase([&](db::BaseDatosDAO& b) { nombre = nombreCampo(b, idCampo); }); })
        || nombre.isEmpty())
        return nullptr;
    if (!t.paso(1, [&] {
            conBase([&](db::BaseDatosDAO& b) {
                b.Execute("CREATE TABLE " + tablas::CategoriasPersonalizado + " AS SELECT DISTINCT "
                          + tablas::cita(nombre) + " AS N FROM " + tablas::Personalizado);
            });
        }))
        return nullptr;
    t.paso(1, [&] { categorias->OpenRecordset("SELECT * FROM " + tablas::CategoriasPersonalizado); });
    return categorias;
}

std::shared_ptr<db::Recordset> CPersonalizado::ObtenerCategoriasPersonalizadoTabla()
{
    std::shared_ptr<db::Recordset> rs;
    conBase([&](db::BaseDatosDAO& b) {
        rs = std::make_shared<db::Recordset>(b.conexion(), "SELECT * FROM " + tablas::CategoriasPersonalizado,
                                             db::Parametros{}, db::Lado::ADO);
    });
    return rs;
}

int32_t CPersonalizado::ObtenerCantidadGrupo(int32_t idCampo)
{
    Trampa t(QStringLiteral("ObtenerCantidadGrupo"), ObjetoPersonalizado);
    int32_t cantidad = 0;
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            const QString nombre = nombreCampo(b, idCampo);
            if (nombre.isEmpty())
                return;
            const Variant v = b.conexion()->valorEscalar("SELECT count(N) AS Cuenta FROM (SELECT DISTINCT "
                                                         + tablas::cita(nombre) + " AS N FROM " + tablas::Personalizado
                                                         + ")");
            cantidad = v.sinValor() ? 0 : static_cast<int32_t>(v.toLong());
        });
    });
    return cantidad;
}
