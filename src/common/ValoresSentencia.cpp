#include "common/ValoresSentencia.h"

#include "common/TextoNumerico.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QLocale>
#include <cmath>

namespace basFunciones {

namespace {

const QString Modulo = QStringLiteral("basFunciones");

[[noreturn]] void noEsFecha()
{
    throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
}

[[noreturn]] void nuloInvalido()
{
    throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
}

} // namespace

QDateTime LeerFechaTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDateTime();
    QDateTime f = Fecha::desdeTexto(t);
    if (f.isValid())
        return f;
    const QLocale local = QLocale::system();
    f = local.toDateTime(t, QLocale::ShortFormat);
    if (f.isValid())
        return Fecha::normalizar(f);
    const QDate d = local.toDate(t, QLocale::ShortFormat);
    if (d.isValid())
        return Fecha::crear(d);
    for (const char* formato : {"d/M/yyyy H:mm:ss", "d/M/yyyy H:mm", "d/M/yyyy", "yyyy/M/d H:mm:ss", "yyyy/M/d"}) {
        f = QDateTime::fromString(t, QLatin1String(formato));
        if (f.isValid())
            return Fecha::normalizar(f);
    }
    return QDateTime();
}

Variant FormatearFechaSQL(const QString& texto)
{
    if (texto.isEmpty())
        return Variant::null();
    const QDateTime f = LeerFechaTexto(texto);
    if (!f.isValid())
        noEsFecha();
    return Variant(f.date());
}

Variant FormatearFechaHoraSQL(const QString& texto)
{
    if (texto.isEmpty())
        return Variant::null();
    const QDateTime f = LeerFechaTexto(texto);
    if (!f.isValid())
        noEsFecha();
    return Variant(Fecha::crear(f.date(), QTime(f.time().hour(), f.time().minute(), f.time().second())));
}

Variant FormatearIDSQL(const Variant& valor)
{
    if (valor.esNull())
        nuloInvalido();
    if (TextoNumerico::valorInicial(valor.toString()) <= 0)
        return Variant::null();
    return Variant(valor.toInt32());
}

Variant FormatearTextoSQL(const Variant& valor)
{
    if (valor.esNull())
        nuloInvalido();
    const QString texto = valor.toString();
    if (texto.isEmpty())
        return Variant::null();
    return Variant(texto);
}

QString FormatearFechaISO(const QString& texto)
{
    const QDateTime f = LeerFechaTexto(texto);
    return f.isValid() ? f.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString ValidarFechaCompleta(const QString& texto)
{
    QString mensaje;
    Trampa t(QStringLiteral("ValidarFechaCompleta"), Modulo);
    t.paso(1, [&] {
        const QDateTime f = LeerFechaTexto(texto);
        if (!f.isValid())
            mensaje = QStringLiteral("El valor capturado no es una fecha.\r\n");
        else if (f > Fecha::hoy())
            mensaje = QStringLiteral("La fecha no puede ser mayor a hoy.\r\n");
    });
    return mensaje;
}

QString FormatearEdadAniosMeses(double meses)
{
    QString texto;
    Trampa t(QStringLiteral("FormatearEdadAniosMeses"), Modulo);
    t.paso(1, [&] {
        if (!std::isfinite(meses))
            throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
        const double anios = std::trunc(meses / 12.0);
        const int mesesRestantes = static_cast<int>(std::trunc(meses - 12.0 * anios));
        texto = QString::number(static_cast<long long>(anios)) + (mesesRestantes >= 10 ? QStringLiteral(".") : QStringLiteral(".0"))
                + QString::number(mesesRestantes);
    });
    return texto;
}

void MostrarMensajeError(bool resultado, int modo, const QString& errorEntidad)
{
    if (resultado || modo != 0)
        return;
    dialogs::MsgBox(errorEntidad, dialogs::vbOKOnly, dialogs::tituloPrograma());
}

void LimpiarColumnasGrilla(grid::DataGrid& grilla)
{
    grilla.ClearFields();
    while (grilla.ColumnsCount() > 0)
        grilla.ColumnsRemove(0);
}

} // namespace basFunciones
