#include "listings/personalizado/FormatosColumna.h"

#include "listings/personalizado/LecturasTexto.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/FormatoCelda.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <optional>

namespace FormatosColumna {

namespace {

enum class Forma {
    Sexo, Presente, Activo, SexoCria, EsPajilla, EdadMeses, Fecha, FechaHora, Padres, Moneda, MonedaEntera, Total
};

const QHash<QString, Forma>& formas()
{
    static const QHash<QString, Forma> tabla = [] {
        QHash<QString, Forma> t;
        t.insert("Sexo", Forma::Sexo);
        t.insert("sexo", Forma::Sexo);
        t.insert("Presente", Forma::Presente);
        t.insert("Activo", Forma::Activo);
        t.insert("SexoCr", Forma::SexoCria);
        t.insert("Es pajilla (Si/No)", Forma::EsPajilla);
        for (const char* n : {"Parto 1ero Edad", "EdadEntrada", "EdadSalida"})
            t.insert(QString::fromUtf8(n), Forma::EdadMeses);
        t.insert("Fecha", Forma::Fecha);
        t.insert("FechaHora", Forma::FechaHora);
        for (const char* n : {"Madre", "Padre", "PesoNacimiento", "PesoDestete", "PesoAlAno", "FacilidadPartoInd",
                              "TotalMaternal", "PesoDesteteMaternal", "CircunferenciaEscrotal", "Peso4Meses",
                              "Peso16Meses", "Peso4MesesMaterno", "EdadPrimerParto", "IntervaloEntrePartos"})
            t.insert(QString::fromUtf8(n), Forma::Padres);
        for (const char* n : {"Valor", "ValorAnterior", "Depreciacion", "ValorInicial", "ValorFinal", "ValorSalida",
                              "Margen", "Capitalizacion"})
            t.insert(QString::fromUtf8(n), Forma::Moneda);
        t.insert("ValUnitario", Forma::MonedaEntera);
        t.insert("Total", Forma::Total);
        return t;
    }();
    return tabla;
}

// The value read as a whole number (halves to the even one); none when it is no number.
std::optional<int> entero(const QString& valor)
{
    const auto n = LecturasTexto::numeroCompleto(valor);
    if (!n)
        return std::nullopt;
    const double r = LecturasTexto::redondearPar(*n);
    if (r < -32768.0 || r > 32767.0)
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return static_cast<int>(r);
}

QString dosLetras(const QString& valor, const char* cero, const char* otro)
{
    const auto n = entero(valor);
    return QString::fromUtf8(n && *n != 0 ? otro : cero);
}

QString moneda(const QString& valor, const QString& patron)
{
    const auto n = LecturasTexto::numeroCompleto(valor);
    if (!n)
        return valor;
    const QString cifra = grid::formatearNumero(std::fabs(*n), patron);
    return (*n < 0 && LecturasTexto::redondear(*n, 2) != 0.0 ? QStringLiteral("-$") : QStringLiteral("$")) + cifra;
}

} // namespace

bool tieneFormato(const QString& columna)
{
    return formas().contains(columna);
}

QString edadAniosMeses(double meses)
{
    const double anios = std::floor(meses / 12.0);
    const double resto = std::floor(meses - 12.0 * anios);
    return QString::number(static_cast<long long>(anios)) + "."
           + QStringLiteral("%1").arg(static_cast<long long>(resto), 2, 10, QLatin1Char('0'));
}

QString formatear(const QString& columna, const QString& valor)
{
    const auto it = formas().constFind(columna);
    if (it == formas().constEnd())
        return valor;
    switch (it.value()) {
    case Forma::Sexo:
        return dosLetras(valor, "M", "H");
    case Forma::Presente:
        return dosLetras(valor, "NP", "P");
    case Forma::Activo:
        return dosLetras(valor, "I", "A");
    case Forma::SexoCria: {
        const auto n = LecturasTexto::numeroCompleto(valor);
        return n && *n != 0.0 ? QStringLiteral("  H") : QStringLiteral("  M");
    }
    case Forma::EsPajilla: {
        const auto n = entero(valor);
        return !n || *n == -1 ? QStringLiteral("Si") : QStringLiteral("No");
    }
    case Forma::EdadMeses: {
        const auto n = LecturasTexto::numeroCompleto(valor);
        return n ? edadAniosMeses(*n) : valor;
    }
    case Forma::Fecha: {
        const auto f = LecturasTexto::fecha(valor);
        return f ? f->toString(QStringLiteral("yyyy-MM-dd")) : valor;
    }
    case Forma::FechaHora: {
        const auto f = LecturasTexto::fecha(valor);
        return f ? QLocale().toString(*f, QStringLiteral("yyyy/MM/dd hh:mm:ss AP")) : valor;
    }
    case Forma::Padres:
        return valor == QLatin1String("0") ? QStringLiteral(" -") : valor;
    case Forma::Moneda:
        return moneda(valor, QStringLiteral("##,###,###.00"));
    case Forma::MonedaEntera:
        return moneda(valor, QStringLiteral("##,###,##0"));
    case Forma::Total:
        return moneda(valor, QStringLiteral("##,###,##0")) + QStringLiteral("</TD>");
    }
    return valor;
}

} // namespace FormatosColumna
