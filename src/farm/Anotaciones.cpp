#include "farm/Anotaciones.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/basFactories.h"

namespace Anotaciones {

namespace {

constexpr int TablaTemas = 118;

db::ConexionADO& ado()
{
    return ConexionesAbiertas::ado();
}

std::vector<Entrada> leerEntradas(const QString& sql, const db::Parametros& p)
{
    std::vector<Entrada> r;
    for (const auto& f : ado().conexion()->consultar(sql, p).filas)
        r.push_back({static_cast<int>(f[0].toLong()), f[1].toString()});
    return r;
}

} // namespace

std::vector<Entrada> temas()
{
    return leerEntradas(QStringLiteral("SELECT IDListaTemas, Descripcion FROM ListaTemas ORDER BY Descripcion"), {});
}

std::vector<Entrada> notasDe(int tema)
{
    return leerEntradas(
        QStringLiteral("SELECT IDAnotacion, Descripcion FROM Anotacion WHERE IDListaTemas = ? ORDER BY Descripcion"), {tema});
}

bool existeTema(const QString& nombre)
{
    return ado().conexion()->valorEscalar(QStringLiteral("SELECT count(*) FROM ListaTemas WHERE Descripcion = ?"), {nombre})
               .toLong()
           > 0;
}

bool existeNota(int tema, const QString& nombre)
{
    return ado().conexion()
               ->valorEscalar(QStringLiteral("SELECT count(*) FROM Anotacion WHERE IDListaTemas = ? AND Descripcion = ?"),
                              {tema, nombre})
               .toLong()
           > 0;
}

int agregarTema(const QString& nombre)
{
    ado().Execute(QStringLiteral("INSERT INTO ListaTemas (Descripcion) VALUES (?)"), {nombre});
    return static_cast<int>(ado().conexion()->ultimoIdInsertado());
}

int agregarNota(int tema, const QString& nombre)
{
    ado().Execute(QStringLiteral("INSERT INTO Anotacion (IDListaTemas, Descripcion) VALUES (?, ?)"), {tema, nombre});
    return static_cast<int>(ado().conexion()->ultimoIdInsertado());
}

void renombrarTema(int id, const QString& nombre)
{
    ado().Execute(QStringLiteral("UPDATE ListaTemas SET Descripcion = ? WHERE IDListaTemas = ?"), {nombre, id});
}

void renombrarNota(int id, const QString& nombre)
{
    ado().Execute(QStringLiteral("UPDATE Anotacion SET Descripcion = ? WHERE IDAnotacion = ?"), {nombre, id});
}

void eliminarNota(int id)
{
    ado().Execute(QStringLiteral("DELETE FROM Anotacion WHERE IDAnotacion = ?"), {id});
}

void eliminarTema(int id)
{
    AccionUsuario accion;
    ado().Execute(QStringLiteral("DELETE FROM Anotacion WHERE IDListaTemas = ?"), {id});
    auto bd = basFactories::ObtenerBaseDatos(0);
    basFunciones::RegistrarEliminadosPorCondicion(TablaTemas, QStringLiteral("GuidTema"), QStringLiteral("IDListaTemas = ?"),
                                                  *bd, {id});
    ado().Execute(QStringLiteral("DELETE FROM ListaTemas WHERE IDListaTemas = ?"), {id});
    accion.confirmar();
}

Nota leer(int id)
{
    Nota n;
    const auto r = ado().conexion()->consultar(
        QStringLiteral("SELECT Descripcion, Texto FROM Anotacion WHERE IDAnotacion = ?"), {id});
    if (r.filas.empty())
        return n;
    n.existe = true;
    n.descripcion = r.filas[0][0];
    n.texto = r.filas[0][1];
    return n;
}

bool guardarTexto(int id, const QString& rtf)
{
    return ado().Execute(QStringLiteral("UPDATE Anotacion SET Texto = ? WHERE IDAnotacion = ?"), {rtf, id}) > 0;
}

} // namespace Anotaciones
