// The values that the JSON reader produces: empty, null, booleans, exact decimal numbers,
// texts, dictionaries (text keys in the order read, compared case-sensitively, each at most
// once) and collections (values addressed by position from 1). Dictionaries and collections
// are shared, like objects: copying a value copies the reference.
#pragma once

#include "common/Decimal.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

class DiccionarioJson;
class ColeccionJson;

class ValorJson {
public:
    enum class Tipo { Empty, Null, Booleano, Numero, Texto, Diccionario, Coleccion };

    ValorJson() = default;   // the empty value
    static ValorJson null();
    explicit ValorJson(bool v) : m_valor(v) {}
    ValorJson(const Decimal& v) : m_valor(v) {}
    ValorJson(const QString& v) : m_valor(v) {}
    ValorJson(const char* v) : m_valor(QString::fromUtf8(v)) {}
    ValorJson(std::shared_ptr<DiccionarioJson> v) : m_valor(std::move(v)) {}
    ValorJson(std::shared_ptr<ColeccionJson> v) : m_valor(std::move(v)) {}

    Tipo tipo() const { return static_cast<Tipo>(m_valor.index()); }
    bool esEmpty() const { return tipo() == Tipo::Empty; }
    bool esNull() const { return tipo() == Tipo::Null; }
    bool esObjeto() const { return tipo() == Tipo::Diccionario || tipo() == Tipo::Coleccion; }

    // Each raises 13 (type mismatch) when the value is of another kind.
    bool booleano() const;
    const Decimal& numero() const;
    const QString& texto() const;
    std::shared_ptr<DiccionarioJson> diccionario() const;
    std::shared_ptr<ColeccionJson> coleccion() const;

    // The value turned into text as the language does it: empty gives "", booleans "True" or
    // "False", numbers with "." as the decimal point. Null raises 94 and objects raise 13.
    QString comoTexto() const;

private:
    struct Nulo {};
    std::variant<std::monostate, Nulo, bool, Decimal, QString, std::shared_ptr<DiccionarioJson>,
                 std::shared_ptr<ColeccionJson>>
        m_valor;
};

class DiccionarioJson {
public:
    int Count() const { return static_cast<int>(m_claves.size()); }
    bool Exists(const QString& clave) const { return m_indice.contains(clave); }
    // Adds a pair at the end; a key already present raises 457 and changes nothing.
    void Add(const QString& clave, const ValorJson& valor);
    // The value under the key; the empty value when the key is absent.
    ValorJson Item(const QString& clave) const;
    const QStringList& Keys() const { return m_claves; }
    const std::vector<ValorJson>& Items() const { return m_valores; }

private:
    QStringList m_claves;
    std::vector<ValorJson> m_valores;
    QHash<QString, qsizetype> m_indice;
};

class ColeccionJson {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    void Add(const ValorJson& valor) { m_items.push_back(valor); }
    // By position from 1; outside 1..Count raises 9.
    const ValorJson& Item(int posicion) const;
    const std::vector<ValorJson>& Items() const { return m_items; }

private:
    std::vector<ValorJson> m_items;
};
