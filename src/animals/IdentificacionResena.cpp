#include "animals/IdentificacionResena.h"

#include "data/ConexionesAbiertas.h"
#include "platform/core/ErrorEjecucion.h"

namespace IdentificacionResena {

namespace {

// The column of the farm's identification type, as `Identificacion` spells it. A type name is
// typed by users, so only a real column of the table ever reaches a statement.
QString columnaDelTipo(db::Conexion& c)
{
    int tipo = 1;
    const db::Resultado parametro =
        c.consultar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? LIMIT 1"), {QStringLiteral("TipoIdentificacion")});
    if (parametro.filas.empty()) {
        ConexionesAbiertas::ado().Execute(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"),
                                          {QStringLiteral("TipoIdentificacion"), QStringLiteral("1")});
    } else {
        // A value that is no whole number counts as the first type.
        bool ok = false;
        const int valor = parametro.filas.front()[0].toString().trimmed().toInt(&ok);
        tipo = ok ? valor : 1;
    }
    const Variant nombre = c.valorEscalar(
        QStringLiteral("SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = ?"), {tipo});
    const QString buscado = nombre.sinValor() ? QStringLiteral("Nombre") : nombre.toString().trimmed();
    for (const auto& fila : c.consultar(QStringLiteral("PRAGMA table_info(Identificacion)")).filas)
        if (fila[1].toString().compare(buscado, Qt::CaseInsensitive) == 0)
            return fila[1].toString();
    throw ErrorEjecucion(NumError::CampoNoEncontrado,
                         QStringLiteral("No se encontró el elemento en esta colección: ") + buscado);
}

} // namespace

void Grabar(int32_t idAnimal, const QString& nombre)
{
    db::ConexionADO& ado = ConexionesAbiertas::ado();
    db::Conexion& c = *ado.conexion();
    const QString columna = db::citarIdentificador(columnaDelTipo(c));
    const Variant fila = c.valorEscalar(
        QStringLiteral("SELECT IDIdentificacion FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion LIMIT 1"),
        {idAnimal});
    if (fila.sinValor())
        ado.Execute(QStringLiteral("INSERT INTO Identificacion (IDAnimal, ") + columna + QStringLiteral(") VALUES (?, ?)"),
                    {idAnimal, nombre});
    else
        ado.Execute(QStringLiteral("UPDATE Identificacion SET ") + columna + QStringLiteral(" = ? WHERE IDIdentificacion = ?"),
                    {nombre, fila});
}

} // namespace IdentificacionResena
