#include "platform/core/Variant.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>
#include <limits>

namespace {

ErrorEjecucion errorTipo(const QString& que)
{
    return ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos: " + que);
}

ErrorEjecucion errorNull()
{
    return ErrorEjecucion(NumError::UsoInvalidoDeNull, "Uso no válido de Null");
}

// Number parsing with "." as the decimal separator, as the program reads numbers for the run.
bool leerNumero(const QString& texto, double& salida)
{
    bool ok = false;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    salida = t.toDouble(&ok);
    return ok;
}

int64_t redondearPar(double v)
{
    if (!std::isfinite(v) || v > 9.2e18 || v < -9.2e18)
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return static_cast<int64_t>(std::nearbyint(v)); // default rounding mode: half to even
}

} // namespace

Variant Variant::null()
{
    Variant v;
    v.m_valor = Nulo{};
    return v;
}

Variant::Variant(const QDateTime& v)
{
    if (v.isValid())
        m_valor = Fecha::normalizar(v);
    else
        m_valor = Nulo{};
}

Variant::Variant(const QDate& v)
{
    if (v.isValid())
        m_valor = Fecha::crear(v);
    else
        m_valor = Nulo{};
}

Variant::Tipo Variant::tipo() const
{
    return static_cast<Tipo>(m_valor.index());
}

bool Variant::esNumero() const
{
    const Tipo t = tipo();
    return t == Tipo::Long || t == Tipo::Double || t == Tipo::Boolean;
}

bool Variant::toBool() const
{
    switch (tipo()) {
    case Tipo::Empty: return false;
    case Tipo::Null: throw errorNull();
    case Tipo::Boolean: return std::get<bool>(m_valor);
    case Tipo::Long: return std::get<int64_t>(m_valor) != 0;
    case Tipo::Double: return std::get<double>(m_valor) != 0.0;
    case Tipo::String: {
        const QString s = std::get<QString>(m_valor).trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0 || s.compare("verdadero", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare("false", Qt::CaseInsensitive) == 0 || s.compare("falso", Qt::CaseInsensitive) == 0)
            return false;
        double d = 0;
        if (leerNumero(s, d))
            return d != 0.0;
        throw errorTipo(s);
    }
    default: throw errorTipo("booleano");
    }
}

double Variant::toDouble() const
{
    switch (tipo()) {
    case Tipo::Empty: return 0.0;
    case Tipo::Null: throw errorNull();
    case Tipo::Boolean: return std::get<bool>(m_valor) ? -1.0 : 0.0;
    case Tipo::Long: return static_cast<double>(std::get<int64_t>(m_valor));
    case Tipo::Double: return std::get<double>(m_valor);
    case Tipo::String: {
        double d = 0;
        if (leerNumero(std::get<QString>(m_valor), d))
            return d;
        throw errorTipo(std::get<QString>(m_valor));
    }
    case Tipo::Date: {
        // Days since 1899-12-30, the serial form the program's date arithmetic assumes.
        const QDateTime f = std::get<QDateTime>(m_valor);
        const QDateTime base = Fecha::crear(1899, 12, 30);
        return static_cast<double>(base.secsTo(f)) / 86400.0;
    }
    default: throw errorTipo("número");
    }
}

int64_t Variant::toLong() const
{
    switch (tipo()) {
    case Tipo::Long: return std::get<int64_t>(m_valor);
    case Tipo::Boolean: return std::get<bool>(m_valor) ? -1 : 0;
    default: return redondearPar(toDouble());
    }
}

int32_t Variant::toInt32() const
{
    const int64_t v = toLong();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
    return static_cast<int32_t>(v);
}

QDateTime Variant::toDate() const
{
    switch (tipo()) {
    case Tipo::Null: throw errorNull();
    case Tipo::Date: return std::get<QDateTime>(m_valor);
    case Tipo::String: {
        const QDateTime f = Fecha::desdeTexto(std::get<QString>(m_valor));
        if (!f.isValid())
            throw errorTipo(std::get<QString>(m_valor));
        return f;
    }
    case Tipo::Empty: return Fecha::crear(1899, 12, 30);
    default: {
        const double dias = toDouble();
        return Fecha::crear(1899, 12, 30).addSecs(static_cast<qint64>(std::llround(dias * 86400.0)));
    }
    }
}

QByteArray Variant::toBlob() const
{
    switch (tipo()) {
    case Tipo::Blob: return std::get<QByteArray>(m_valor);
    case Tipo::Empty:
    case Tipo::Null: return {};
    default: return toString().toUtf8();
    }
}

QString Variant::toString() const
{
    switch (tipo()) {
    case Tipo::Empty:
    case Tipo::Null: return {};
    case Tipo::Boolean: return std::get<bool>(m_valor) ? "True" : "False";
    case Tipo::Long: return QString::number(std::get<int64_t>(m_valor));
    case Tipo::Double: {
        const double d = std::get<double>(m_valor);
        if (d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 15);
    }
    case Tipo::Date: return Fecha::aTexto(std::get<QDateTime>(m_valor));
    case Tipo::String: return std::get<QString>(m_valor);
    case Tipo::Blob: return QString::fromUtf8(std::get<QByteArray>(m_valor));
    }
    return {};
}

bool Variant::operator==(const Variant& otro) const
{
    if (esNumero() && otro.esNumero())
        return toDouble() == otro.toDouble();
    return m_valor == otro.m_valor;
}
