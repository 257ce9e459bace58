#include "animals/ChequeosHistoria.h"

#include "animals/ReglasResena.h"

namespace ChequeosHistoria {

namespace {

QDate fecha(const Variant& celda)
{
    if (celda.sinValor())
        return QDate();
    if (celda.tipo() == Variant::Tipo::Date)
        return celda.toDate().date();
    return ReglasResena::LeerFecha(celda.toString());
}

} // namespace

Resultado FechaMedida(const Variant& celda)
{
    const QDate d = fecha(celda);
    if (!d.isValid())
        return {QStringLiteral("Debe capturar una fecha válida"), celda};
    return {QString(), Variant(d)};
}

Resultado NumeroMedida(const Variant& celda)
{
    bool ok = false;
    if (!celda.sinValor())
        celda.toString().trimmed().toDouble(&ok);
    if (!ok && !(celda.tipo() == Variant::Tipo::Double || celda.tipo() == Variant::Tipo::Long))
        return {QStringLiteral("Debe digitar un número"), celda};
    return {QString(), celda};
}

Resultado FechaFertilidad(const Variant& celda, const QDate& hoy)
{
    const QDate d = fecha(celda);
    if (!d.isValid())
        return {QStringLiteral("Debe capturar una fecha, formato yyyy/mm/dd"), celda};
    if (d > hoy)
        return {QStringLiteral("La fecha no puede ser mayor a hoy"), celda};
    return {QString(), Variant(d)};
}

QString FaltaInformacion(const QString& columna)
{
    return QStringLiteral("Falta información columna ") + columna + QStringLiteral(". Quiere perder el registro que está modificando?");
}

} // namespace ChequeosHistoria
