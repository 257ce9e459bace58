#include "common/cStringBuilder.h"

#include "platform/core/ErrorEjecucion.h"

namespace {

[[noreturn]] void fueraDeRango()
{
    throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
}

} // namespace

void cStringBuilder::setChunkSize(int32_t caracteres)
{
    if (caracteres < 1)
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, QStringLiteral("El valor de la propiedad no es válido"));
    m_bloque = caracteres;
}

QString cStringBuilder::toString() const
{
    return m_longitud == 0 ? QString() : m_buffer.left(m_longitud);
}

void cStringBuilder::asegurar(int64_t necesaria)
{
    const int64_t capacidad = m_buffer.size();
    if (necesaria <= capacidad)
        return;
    const int64_t bloques = (necesaria - capacidad + m_bloque - 1) / m_bloque;
    const int64_t nueva = capacidad + bloques * m_bloque;
    if (nueva > INT32_MAX)
        throw ErrorEjecucion(7, QStringLiteral("Memoria insuficiente"));
    m_buffer.resize(static_cast<qsizetype>(nueva), QLatin1Char(' '));
}

void cStringBuilder::setTheString(const QString& texto)
{
    if (texto.isEmpty()) {
        Clear();
        return;
    }
    asegurar(texto.size());
    m_buffer.replace(0, texto.size(), texto);
    m_longitud = static_cast<int32_t>(texto.size());
}

void cStringBuilder::Clear()
{
    m_buffer = QString();
    m_longitud = 0;
}

void cStringBuilder::AppendNL(const QString& texto)
{
    Append(texto);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Append(const QString& texto)
{
    if (texto.isEmpty())
        return;
    asegurar(int64_t(m_longitud) + texto.size());
    m_buffer.replace(m_longitud, texto.size(), texto);
    m_longitud += static_cast<int32_t>(texto.size());
}

void cStringBuilder::Insert(int32_t posicion, const QString& texto)
{
    if (posicion < 0 || posicion > m_longitud)
        fueraDeRango();
    if (texto.isEmpty())
        return;
    asegurar(int64_t(m_longitud) + texto.size());
    const qsizetype mover = m_longitud - posicion;
    QChar* datos = m_buffer.data();
    std::copy_backward(datos + posicion, datos + posicion + mover, datos + posicion + mover + texto.size());
    std::copy(texto.cbegin(), texto.cend(), datos + posicion);
    m_longitud += static_cast<int32_t>(texto.size());
}

void cStringBuilder::Remove(int32_t posicion, int32_t cantidad)
{
    if (posicion < 0 || posicion > m_longitud || cantidad < 0 || int64_t(posicion) + cantidad > m_longitud)
        fueraDeRango();
    if (cantidad == 0)
        return;
    QChar* datos = m_buffer.data();
    std::copy(datos + posicion + cantidad, datos + m_longitud, datos + posicion);
    m_longitud -= cantidad;
}

int32_t cStringBuilder::Find(const QString& texto, int32_t inicio, Comparacion comparacion) const
{
    const qsizetype desde = inicio < 1 ? 0 : inicio - 1;
    if (desde > m_longitud)
        return 0;
    const Qt::CaseSensitivity cs = comparacion == Comparacion::Texto ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype i = QStringView(m_buffer).left(m_longitud).indexOf(texto, desde, cs);
    return i < 0 ? 0 : static_cast<int32_t>(i + 1);
}

void cStringBuilder::HeapMinimize()
{
    qsizetype capacidad = m_buffer.size();
    if (capacidad - m_longitud <= m_bloque)
        return;
    while (capacidad - m_longitud > m_bloque)
        capacidad -= m_bloque;
    m_buffer.truncate(capacidad);
}
