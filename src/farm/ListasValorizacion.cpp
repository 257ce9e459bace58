#include "farm/ListasValorizacion.h"

#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "platform/core/Fecha.h"

namespace ListasValorizacion {

std::shared_ptr<db::Recordset> abrir(bool hembras, bool porKilo, const QDate& fin)
{
    return ConexionesAbiertas::ado().abrirRecordset(
        QStringLiteral("SELECT Fecha, Edad, Valor, Sexo, PorKilo, Modificado, GuidValorizacionParametro FROM ParamValor "
                       "WHERE Sexo = ?1 AND PorKilo = ?2 AND Fecha = (SELECT max(Fecha) FROM ParamValor WHERE Sexo = ?1 AND "
                       "PorKilo = ?2 AND Fecha <= ?3) ORDER BY Edad"),
        {hembras ? -1 : 0, porKilo ? -1 : 0, Fecha::crear(fin)});
}

int columnaNoValida(const QString& fecha, const QString& edad, const QString& valor, QString& mensaje)
{
    const auto numero = [](const QString& t) { return TextoNumerico::esNumerico(t); };
    if (fecha.trimmed().isEmpty()) {
        mensaje = QStringLiteral("Fecha no válida.");
        return 0;
    }
    if (!numero(edad)) {
        mensaje = QStringLiteral("Edad no válida.");
        return 1;
    }
    if (!numero(valor)) {
        mensaje = QStringLiteral("Cantidad no válida.");
        return 2;
    }
    return -1;
}

} // namespace ListasValorizacion
