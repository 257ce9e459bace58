// A value of any of the kinds that fields, parameters and properties carry: the program's
// counterpart of a database field value. Empty (never set) and Null (a database NULL) are
// kept apart because callers test them apart.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

class Variant {
public:
    enum class Tipo { Empty, Null, Boolean, Long, Double, Date, String, Blob };

    Variant() = default;
    static Variant null();
    Variant(bool v) : m_valor(v) {}
    Variant(int v) : m_valor(static_cast<int64_t>(v)) {}
    Variant(unsigned v) : m_valor(static_cast<int64_t>(v)) {}
    Variant(long v) : m_valor(static_cast<int64_t>(v)) {}
    Variant(long long v) : m_valor(static_cast<int64_t>(v)) {}
    Variant(double v) : m_valor(v) {}
    Variant(const QDateTime& v);
    Variant(const QDate& v);
    Variant(const QString& v) : m_valor(v) {}
    Variant(const char* v) : m_valor(QString::fromUtf8(v)) {}
    Variant(const QByteArray& v) : m_valor(v) {}

    Tipo tipo() const;
    bool esEmpty() const { return tipo() == Tipo::Empty; }
    bool esNull() const { return tipo() == Tipo::Null; }
    // Null or Empty: no value at all.
    bool sinValor() const { return esEmpty() || esNull(); }
    bool esNumero() const;

    // Conversions in the manner of the program's arithmetic. Each raises 13 (type mismatch)
    // for a text that is not a number or date, and 94 (invalid use of Null) for Null.
    bool toBool() const;
    int64_t toLong() const;            // rounds half to even, like the language's CLng
    int32_t toInt32() const;           // raises 6 (overflow) outside the 32-bit range
    double toDouble() const;
    QDateTime toDate() const;
    QByteArray toBlob() const;
    // Text of the value: Null and Empty give "", dates their canonical text, booleans
    // "True"/"False", numbers with "." as the decimal separator.
    QString toString() const;

    // Equality of kind and value (Long 1 equals Double 1.0).
    bool operator==(const Variant& otro) const;
    bool operator!=(const Variant& otro) const { return !(*this == otro); }

private:
    struct Nulo {
        bool operator==(const Nulo&) const { return true; }
    };
    std::variant<std::monostate, Nulo, bool, int64_t, double, QDateTime, QString, QByteArray> m_valor;
};
