#include "listings/CeldasListado.h"

#include "data/Trampa.h"
#include "data/basDatosEntrada.h"
#include "listings/ConexionListados.h"
#include "listings/VariablesListado.h"
#include "listings/basListados.h"
#include "platform/db/Conexion.h"

#include <array>

namespace basListados {

namespace {

const QString Objeto = QStringLiteral("basListados");

QString nombreMotivo(const char* procedimiento, const QString& sql, const Variant& id)
{
    if (id.sinValor())
        return QString();
    Trampa t(QString::fromLatin1(procedimiento), Objeto);
    QString nombre;
    t.paso(1, [&] { nombre = ConexionListados::finca().valorEscalar(sql, {id}).toString(); });
    return nombre;
}

} // namespace

QString MotivoIngreso(const Variant& idMotivo)
{
    return nombreMotivo("MotivoIngreso",
                        QStringLiteral("SELECT NombreMotivo FROM ListaMotivosEntrada WHERE IDMotivoEntrada = ?"), idMotivo);
}

QString MotivoSalida(const Variant& idMotivo)
{
    return nombreMotivo("MotivoSalida", QStringLiteral("SELECT NombreMotivo FROM ListaMotivosSalida WHERE IDMotivoSalida = ?"),
                        idMotivo);
}

QString SemanaEsperado(const QString& nombre, const QString& identAlterna, int semana, const QString& fecha)
{
    const QString vacia = QStringLiteral(" <TD>&nbsp;</TD>");
    const auto centrada = [](const QString& x) { return " <TD align='center'>" + x + "</TD>"; };
    const auto ajustada = [](const QString& x) { return "<TD align='center'>" + x + "</TD>"; };
    // Names are data: written as text, never as markup.
    QString celdas = "<TD>" + TextoDato(nombre) + "</TD>";
    if (gVerIdentAlterna)
        celdas += "<TD>" + TextoDato(identAlterna) + "&nbsp;</TD>";
    if (fecha.compare(QLatin1String("Observar"), Qt::CaseInsensitive) == 0) {
        for (int i = 0; i < 5; ++i)
            celdas += centrada(QStringLiteral("-"));
        return celdas;
    }
    if (semana < 1 || semana > 5)
        return QString();
    // A text that is no date is shown as it is, in its week alone.
    const QDate dia = basDatos::LeerFechaEscrita(fecha);
    const auto texto = [](const QDate& d) { return d.toString(QStringLiteral("d/MM/yyyy")); };
    std::array<QString, 5> semanas;
    semanas.fill(vacia);
    const QString principal = dia.isValid() ? texto(dia) : TextoDato(fecha);
    semanas[static_cast<size_t>(semana - 1)] = semana <= 2 ? centrada(principal) : ajustada(principal);
    if (dia.isValid() && semana <= 2)
        semanas[static_cast<size_t>(semana + 2)] = centrada(texto(dia.addDays(21)));
    for (const QString& s : semanas)
        celdas += s;
    return celdas;
}

} // namespace basListados
