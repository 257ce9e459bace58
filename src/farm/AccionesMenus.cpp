#include "farm/AccionesMenus.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "farm/ControlesFinca.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace AccionesMenus {

namespace {

constexpr int TablaGrupos = 50;


db::Conexion& conexion()
{
    return *ConexionesAbiertas::dao().conexion();
}

} // namespace

int idAnimalDeClave(const QString& clave)
{
    return ControlesFinca::entero(clave.mid(1, 10));
}

int idGrupoDeClaveMiembro(const QString& clave)
{
    return ControlesFinca::entero(clave.mid(12, 4));
}

int idGrupoDeClave(const QString& clave)
{
    return ControlesFinca::entero(clave.mid(1, 4));
}

int idPotreroDeClave(const QString& clave)
{
    return ControlesFinca::entero(clave.mid(1));
}

int64_t estanciasAbiertas(int idPotrero)
{
    return conexion()
        .valorEscalar(QStringLiteral("SELECT count(*) FROM Pastoreo WHERE IDPotrero = ? AND FechaSalida IS NULL"),
                      {idPotrero})
        .toLong();
}

bool existePotrero(int idPotrero)
{
    return conexion().valorEscalar(QStringLiteral("SELECT count(*) FROM Potreros WHERE IDPotrero = ?"), {idPotrero}).toLong()
           > 0;
}

void retirarPotrero(int idPotrero)
{
    // The stamp lets the synchronisation carry the change.
    ConexionesAbiertas::dao().Execute(QStringLiteral("UPDATE Potreros SET Activo = 0, Modificado = ? WHERE IDPotrero = ?"),
                                      {Fecha::ahora(), idPotrero}, db::BaseDatosDAO::dbFailOnError);
}

void prepararFiltro(int idPotrero, const QDate& fecha)
{
    db::BaseDatosDAO& bd = ConexionesAbiertas::dao();
    const QDateTime d = Fecha::crear(fecha);
    bd.Execute(QStringLiteral("UPDATE FechasListados SET Proyeccion = ?, Final = ?, Inicial = ?"),
               {d, d, Fecha::crear(1950, 1, 1)}, db::BaseDatosDAO::dbFailOnError);
    try {
        bd.Execute(QStringLiteral("DROP TABLE tmpPastoreo"), {}, db::BaseDatosDAO::dbFailOnError);
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::TablaNoExiste && e.numero() != NumError::TablaEntradaNoEncontrada)
            throw;
    }
    bd.Execute(QStringLiteral("CREATE TABLE tmpPastoreo (animal INTEGER, IDPotrero INTEGER, FechaEntrada DATETIME, "
                              "FechaSalida DATETIME)"),
               {}, db::BaseDatosDAO::dbFailOnError);
    bd.Execute(QStringLiteral("INSERT INTO tmpPastoreo (animal, IDPotrero, FechaEntrada, FechaSalida) "
                              "SELECT IDAnimal, IDPotrero, FechaEntrada, FechaSalida FROM cns_PastoreoGalpon "
                              "WHERE (IDJaula = ?1 OR IDCorral = ?1 OR IDGalpon = ?1 OR IDGranja = ?1) "
                              "AND FechaEntrada <= ?2 AND (FechaSalida IS NULL OR FechaSalida > ?2) ORDER BY Nombre"),
               {idPotrero, d}, db::BaseDatosDAO::dbFailOnError);
}

void sacarDeGrupo(int idAnimal, int idGrupo, const QDate& fecha)
{
    ConexionesAbiertas::dao().Execute(
        QStringLiteral("UPDATE Grupos SET FechaSalida = ? WHERE IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL"),
        {Fecha::crear(fecha), idAnimal, idGrupo}, db::BaseDatosDAO::dbFailOnError);
}

void borrarDeGrupo(int idAnimal, int idGrupo)
{
    AccionUsuario accion;
    const QString condicion = QStringLiteral("IDAnimal = ? AND IDGrupo = ? AND FechaSalida IS NULL");
    auto bd = basFactories::ObtenerBaseDatos(1);
    basFunciones::RegistrarEliminadosPorCondicion(TablaGrupos, QStringLiteral("GuidGrupoAnimal"), condicion, *bd,
                                                  {idAnimal, idGrupo});
    ConexionesAbiertas::dao().Execute(QStringLiteral("DELETE FROM Grupos WHERE ") + condicion, {idAnimal, idGrupo},
                                      db::BaseDatosDAO::dbFailOnError);
    accion.confirmar();
}

void nuevoGrupo(const QString& descripcion)
{
    ConexionesAbiertas::dao().Execute(QStringLiteral("INSERT INTO ListaGrupo (Descripcion) VALUES (?)"), {descripcion},
                                      db::BaseDatosDAO::dbFailOnError);
}

void eliminarListado(const QString& nombre)
{
    // The name is the user's: it reaches the statement only as a quoted identifier.
    ConexionesAbiertas::dao().Execute(QStringLiteral("DROP VIEW ") + db::citarIdentificador(QStringLiteral("p_") + nombre),
                                      {}, db::BaseDatosDAO::dbFailOnError);
}

} // namespace AccionesMenus
