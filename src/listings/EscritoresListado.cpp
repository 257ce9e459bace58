#include "listings/EscritoresListado.h"

#include "listings/CListado.h"
#include "platform/core/ErrorEjecucion.h"

#include <QHash>

namespace EscritoresListado {

namespace {

QHash<QString, Escritor>& escritores()
{
    // The writers of this folder are in the program from the start; the other folders register
    // theirs at start-up.
    static QHash<QString, Escritor> h = {{QStringLiteral("ListSerieGrafica"), &CListado::ListSerieGrafica}};
    return h;
}

QHash<QString, Procedimiento>& procedimientos()
{
    static QHash<QString, Procedimiento> h;
    return h;
}

QHash<QString, Filtro>& filtros()
{
    static QHash<QString, Filtro> h;
    return h;
}

[[noreturn]] void sinMetodo(const QString& nombre)
{
    throw ErrorEjecucion(438, QStringLiteral("El objeto no admite esta propiedad o método: ") + nombre);
}

} // namespace

void registrar(const QString& nombre, Escritor escritor)
{
    if (escritor)
        escritores().insert(nombre, std::move(escritor));
    else
        escritores().remove(nombre);
}

void registrarProcedimiento(const QString& nombre, Procedimiento procedimiento)
{
    if (procedimiento)
        procedimientos().insert(nombre, std::move(procedimiento));
    else
        procedimientos().remove(nombre);
}

void registrarFiltro(const QString& nombre, Filtro filtro)
{
    if (filtro)
        filtros().insert(nombre, std::move(filtro));
    else
        filtros().remove(nombre);
}

Filtro filtro(const QString& nombre)
{
    return filtros().value(nombre);
}

bool existe(const QString& nombre)
{
    return !nombre.isEmpty() && escritores().contains(nombre);
}

bool existeProcedimiento(const QString& nombre)
{
    return !nombre.isEmpty() && procedimientos().contains(nombre);
}

void llamar(const QString& nombre, const QString& titulo)
{
    // A copy: a writer may register others while it runs.
    const Escritor e = escritores().value(nombre);
    if (!e)
        sinMetodo(nombre);
    e(titulo);
}

void llamarProcedimiento(const QString& nombre)
{
    const Procedimiento p = procedimientos().value(nombre);
    if (!p)
        sinMetodo(nombre);
    p();
}

QString mensajeNoDisponible(int numero)
{
    return QStringLiteral("El listado número %1 todavía no está disponible en esta versión del programa.").arg(numero);
}

} // namespace EscritoresListado
