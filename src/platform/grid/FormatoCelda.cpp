#include "platform/grid/FormatoCelda.h"

#include "platform/core/Fecha.h"

#include <QLocale>
#include <cmath>

namespace grid {

namespace {

bool esNumerico(const Variant& v)
{
    return v.tipo() == Variant::Tipo::Boolean || v.tipo() == Variant::Tipo::Long || v.tipo() == Variant::Tipo::Double;
}

bool esPatronFecha(const QString& f)
{
    return f.contains('d') || f.contains('M') || f.contains('y') || f.contains('H') || f.contains('m');
}

} // namespace

QString formatearNumero(double numero, const QString& patron)
{
    const int punto = patron.indexOf('.');
    const QString entera = punto >= 0 ? patron.left(punto) : patron;
    const QString decimal = punto >= 0 ? patron.mid(punto + 1) : QString();
    const int minimos = static_cast<int>(decimal.count('0'));
    const int maximos = minimos + static_cast<int>(decimal.count('#'));
    const bool miles = entera.contains(',');
    const QLocale local;

    const double factor = std::pow(10.0, maximos);
    double redondeado = std::round(std::fabs(numero) * factor) / factor;
    QString texto = QString::number(redondeado, 'f', maximos);
    // Optional decimals ('#') are dropped when they are zeros.
    if (maximos > minimos) {
        while (texto.endsWith('0') && texto.length() - texto.indexOf('.') - 1 > minimos)
            texto.chop(1);
        if (texto.endsWith('.'))
            texto.chop(1);
    }
    QString parteEntera = texto.section('.', 0, 0);
    const QString parteDecimal = texto.contains('.') ? texto.section('.', 1, 1) : QString();
    const int digitosMinimos = static_cast<int>(entera.count('0'));
    while (parteEntera.length() < digitosMinimos)
        parteEntera.prepend('0');
    if (digitosMinimos == 0 && parteEntera == "0")
        parteEntera.clear();
    if (miles) {
        for (int i = static_cast<int>(parteEntera.length()) - 3; i > 0; i -= 3)
            parteEntera.insert(i, local.groupSeparator());
    }
    QString r = parteEntera;
    if (!parteDecimal.isEmpty())
        r += local.decimalPoint() + parteDecimal;
    if (numero < 0 && redondeado != 0.0)
        r.prepend('-');
    return r;
}

QString formatear(const Variant& valor, const QString& formato)
{
    if (valor.sinValor())
        return QString();
    if (formato.isEmpty())
        return valor.toString();
    const QString f = formato.trimmed();
    if (valor.tipo() == Variant::Tipo::Date) {
        const QDateTime d = valor.toDate();
        if (f.compare("Short Date", Qt::CaseInsensitive) == 0)
            return QLocale().toString(d.date(), QLocale::ShortFormat);
        return QLocale().toString(d, f);
    }
    if (esNumerico(valor) || valor.esNumero()) {
        const double n = valor.toDouble();
        if (f.compare("Currency", Qt::CaseInsensitive) == 0)
            return formatearNumero(n, "#,##0.00");
        if (f.compare("Fixed", Qt::CaseInsensitive) == 0)
            return formatearNumero(n, "0.00");
        if (f.compare("Standard", Qt::CaseInsensitive) == 0)
            return formatearNumero(n, "#,##0.00");
        if (f.compare("Percent", Qt::CaseInsensitive) == 0)
            return formatearNumero(n * 100, "0.00") + "%";
        if (f.contains('0') || f.contains('#'))
            return formatearNumero(n, f);
        return valor.toString();
    }
    if (valor.tipo() == Variant::Tipo::String && esPatronFecha(f)) {
        const QDateTime d = Fecha::desdeTexto(valor.toString());
        if (d.isValid())
            return QLocale().toString(d, f);
    }
    return valor.toString();
}

bool mismoValor(const Variant& a, const Variant& b)
{
    if (a.sinValor() || b.sinValor())
        return a.sinValor() && b.sinValor();
    if (esNumerico(a) && esNumerico(b))
        return a.toDouble() == b.toDouble();
    if (a.tipo() == Variant::Tipo::Date || b.tipo() == Variant::Tipo::Date) {
        if (a.tipo() == b.tipo())
            return a.toDate() == b.toDate();
    }
    return a.toString() == b.toString();
}

} // namespace grid
