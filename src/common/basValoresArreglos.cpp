#include "common/basValoresArreglos.h"

#include "platform/core/Fecha.h"
#include "platform/grid/FormatoCelda.h"

#include <QLocale>

namespace basFunciones {

bool EsFechaValida(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    if (Fecha::desdeTexto(t).isValid())
        return true;
    const QLocale local;
    const QStringList fechas = {local.dateFormat(QLocale::ShortFormat), local.dateFormat(QLocale::LongFormat),
                                "dd/MM/yyyy", "d/M/yyyy", "d/M/yy", "dd-MM-yyyy", "d-M-yyyy", "yyyy/MM/dd",
                                "dd/MMM/yyyy", "dd-MMM-yyyy", "d MMM yyyy", "MMM d, yyyy"};
    const QStringList horas = {"", " HH:mm", " HH:mm:ss", " H:mm", " H:mm:ss"};
    for (const QString& f : fechas)
        for (const QString& h : horas)
            if (local.toDateTime(t, f + h).isValid())
                return true;
    for (const char* h : {"HH:mm", "HH:mm:ss", "H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"})
        if (local.toTime(t, h).isValid())
            return true;
    return false;
}

QString FormatearDecimalVisual(const Variant& valor)
{
    return grid::formatearNumero(valor.sinValor() ? 0.0 : valor.toDouble(), "###0.0#");
}

Variant VacioSiNulo(const Variant& valor)
{
    if (valor.esNull() || (valor.tipo() == Variant::Tipo::String && valor.toString().isEmpty()))
        return Variant();
    return valor;
}

} // namespace basFunciones
