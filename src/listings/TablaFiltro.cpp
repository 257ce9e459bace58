#include "listings/TablaFiltro.h"

#include "listings/ConexionListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

namespace TablaFiltro {

namespace {

// The one definition, the same as the template farm file's.
const QString kCrear = QStringLiteral(
    "CREATE TABLE Filtro (Subsistema VARCHAR(255) CHECK (length(Subsistema) <= 255), Item VARCHAR(255) CHECK "
    "(length(Item) <= 255), Tipo INTEGER CHECK (Tipo BETWEEN 0 AND 255), Valor VARCHAR(255) CHECK (length(Valor) <= "
    "255))");

const QString kCondicion = QStringLiteral("Subsistema = ? AND Item = ? AND Tipo = ? AND Valor = ?");

} // namespace

void CrearNuevo()
{
    db::Conexion& c = ConexionListados::finca();
    c.ejecutar(QStringLiteral("DROP TABLE IF EXISTS Filtro"));
    c.ejecutar(kCrear);
}

void Asegurar()
{
    db::Conexion& c = ConexionListados::finca();
    if (!c.existeTabla(QStringLiteral("Filtro")))
        c.ejecutar(kCrear);
}

void Vaciar()
{
    ConexionListados::finca().ejecutar(QStringLiteral("DELETE FROM Filtro"));
}

void Agregar(const QString& subsistema, const QString& item, const QString& valor, int tipo)
{
    db::Conexion& c = ConexionListados::finca();
    const db::Parametros p{subsistema, item, tipo, valor};
    if (c.valorEscalar("SELECT count(*) FROM Filtro WHERE " + kCondicion, p).toLong() == 0)
        c.ejecutar(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)"), p);
}

void Quitar(const QString& subsistema, const QString& item, const QString& valor, int tipo)
{
    ConexionListados::finca().ejecutar("DELETE FROM Filtro WHERE " + kCondicion, {subsistema, item, tipo, valor});
}

void QuitarComparaciones()
{
    ConexionListados::finca().ejecutar(QStringLiteral("DELETE FROM Filtro WHERE Tipo = 2"));
}

QStringList Valores(const QString& subsistema, const QString& item, int tipo)
{
    const auto r = ConexionListados::finca().consultar(
        QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = ? ORDER BY rowid"),
        {subsistema, item, tipo});
    QStringList valores;
    for (const auto& fila : r.filas)
        valores << fila[0].toString();
    return valores;
}

std::vector<Fila> Filas()
{
    const auto r = ConexionListados::finca().consultar(
        QStringLiteral("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY rowid"));
    std::vector<Fila> filas;
    for (const auto& f : r.filas)
        filas.push_back({f[0].toString(), f[1].toString(), f[2].sinValor() ? 0 : int(f[2].toLong()), f[3].toString()});
    return filas;
}

QStringList ValoresComparacion(const QString& mayor, const QString& menor, const QString& igual)
{
    if (!igual.trimmed().isEmpty())
        return {"=" + igual};
    QStringList r;
    if (!mayor.trimmed().isEmpty())
        r << ">" + mayor;
    if (!menor.trimmed().isEmpty())
        r << "<" + menor;
    return r;
}

int CajaDeValor(const QString& valor)
{
    if (valor.startsWith(QLatin1Char('>')))
        return 0;
    if (valor.startsWith(QLatin1Char('<')))
        return 1;
    if (valor.startsWith(QLatin1Char('=')))
        return 2;
    return -1;
}

} // namespace TablaFiltro
