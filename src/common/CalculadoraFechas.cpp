#include "common/CalculadoraFechas.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Variant.h"

#include <cmath>

namespace CalculadoraFechas {

QDate moverDias(const QDate& fecha, const QString& dias, int signo)
{
    if (dias.isEmpty())
        return Fecha::hoy().date();
    const double n = Variant(dias).toDouble();  // 13 when the text is not a number
    const double segundos = std::round(n * 86400.0) * signo;
    if (std::fabs(segundos) > 1e13)
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    const QDate resultado = Fecha::crear(fecha).addSecs(static_cast<qint64>(segundos)).date();
    if (!resultado.isValid() || resultado < QDate(100, 1, 1) || resultado > QDate(9999, 12, 31))
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return resultado;
}

qint64 diasEntre(const QDate& a, const QDate& b)
{
    return std::llabs(a.daysTo(b));
}

QString diasGestacion()
{
    if (!gConexionADO)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
    auto rs = gConexionADO->abrirRecordset("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {QStringLiteral("DiasGestacion")});
    QString dias = QString::fromUtf8(DiasGestacionPorDefecto);
    if (!rs->Eof())
        dias = rs->valor(0).toString();
    rs->Close();
    return dias;
}

} // namespace CalculadoraFechas
