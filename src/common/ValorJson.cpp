#include "common/ValorJson.h"

#include "platform/core/ErrorEjecucion.h"

namespace {

[[noreturn]] void tiposNoCoinciden()
{
    throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
}

} // namespace

ValorJson ValorJson::null()
{
    ValorJson v;
    v.m_valor = Nulo{};
    return v;
}

bool ValorJson::booleano() const
{
    if (auto p = std::get_if<bool>(&m_valor))
        return *p;
    tiposNoCoinciden();
}

const Decimal& ValorJson::numero() const
{
    if (auto p = std::get_if<Decimal>(&m_valor))
        return *p;
    tiposNoCoinciden();
}

const QString& ValorJson::texto() const
{
    if (auto p = std::get_if<QString>(&m_valor))
        return *p;
    tiposNoCoinciden();
}

std::shared_ptr<DiccionarioJson> ValorJson::diccionario() const
{
    if (auto p = std::get_if<std::shared_ptr<DiccionarioJson>>(&m_valor))
        return *p;
    tiposNoCoinciden();
}

std::shared_ptr<ColeccionJson> ValorJson::coleccion() const
{
    if (auto p = std::get_if<std::shared_ptr<ColeccionJson>>(&m_valor))
        return *p;
    tiposNoCoinciden();
}

QString ValorJson::comoTexto() const
{
    switch (tipo()) {
    case Tipo::Empty: return QString();
    case Tipo::Null: throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    case Tipo::Booleano: return booleano() ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Numero: return numero().aTexto();
    case Tipo::Texto: return texto();
    case Tipo::Diccionario:
    case Tipo::Coleccion: break;
    }
    tiposNoCoinciden();
}

void DiccionarioJson::Add(const QString& clave, const ValorJson& valor)
{
    if (m_indice.contains(clave))
        throw ErrorEjecucion(457, QStringLiteral("Esta clave ya está asociada a un elemento de esta colección"));
    m_indice.insert(clave, m_claves.size());
    m_claves.append(clave);
    m_valores.push_back(valor);
}

ValorJson DiccionarioJson::Item(const QString& clave) const
{
    const auto it = m_indice.constFind(clave);
    return it == m_indice.constEnd() ? ValorJson() : m_valores[static_cast<size_t>(it.value())];
}

const ValorJson& ColeccionJson::Item(int posicion) const
{
    if (posicion < 1 || posicion > Count())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
    return m_items[static_cast<size_t>(posicion - 1)];
}
