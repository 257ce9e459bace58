#include "platform/grid/XArrayDB.h"

#include "platform/core/ErrorEjecucion.h"

#include <algorithm>

namespace grid {

namespace {
ErrorEjecucion fueraDeRango()
{
    return ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
}
} // namespace

XArrayDB::XArrayDB(int f0, int f1, int c0, int c1)
{
    ReDim(f0, f1, c0, c1);
}

void XArrayDB::ReDim(int f0, int f1, int c0, int c1)
{
    const int filas = std::max(0, f1 - f0 + 1);
    const int cols = std::max(0, c1 - c0 + 1);
    std::vector<Variant> nuevas(static_cast<size_t>(filas) * static_cast<size_t>(cols));
    for (int f = std::max(f0, m_fila0); f <= std::min(f1, m_fila0 + m_filas - 1); ++f)
        for (int c = std::max(c0, m_col0); c <= std::min(c1, m_col0 + m_cols - 1); ++c)
            nuevas[static_cast<size_t>(f - f0) * static_cast<size_t>(cols) + static_cast<size_t>(c - c0)]
                = m_celdas[posicion(f, c)];
    m_fila0 = f0;
    m_filas = filas;
    m_col0 = c0;
    m_cols = cols;
    m_celdas = std::move(nuevas);
}

int XArrayDB::LowerBound(int d) const
{
    if (d == 1) return m_fila0;
    if (d == 2) return m_col0;
    throw fueraDeRango();
}

int XArrayDB::UpperBound(int d) const
{
    if (d == 1) return m_fila0 + m_filas - 1;
    if (d == 2) return m_col0 + m_cols - 1;
    throw fueraDeRango();
}

int XArrayDB::Count(int d) const
{
    if (d == 1) return m_filas;
    if (d == 2) return m_cols;
    throw fueraDeRango();
}

size_t XArrayDB::posicion(int f, int c) const
{
    if (f < m_fila0 || f >= m_fila0 + m_filas || c < m_col0 || c >= m_col0 + m_cols)
        throw fueraDeRango();
    return static_cast<size_t>(f - m_fila0) * static_cast<size_t>(m_cols) + static_cast<size_t>(c - m_col0);
}

Variant XArrayDB::Value(int f, int c) const
{
    return m_celdas[posicion(f, c)];
}

void XArrayDB::setValue(int f, int c, const Variant& v)
{
    m_celdas[posicion(f, c)] = v;
}

void XArrayDB::InsertRows(int fila, int cuantas)
{
    if (fila < m_fila0 || fila > m_fila0 + m_filas || cuantas < 0)
        throw fueraDeRango();
    const auto desde = m_celdas.begin() + static_cast<long>(fila - m_fila0) * m_cols;
    m_celdas.insert(desde, static_cast<size_t>(cuantas) * static_cast<size_t>(m_cols), Variant());
    m_filas += cuantas;
}

void XArrayDB::DeleteRows(int fila, int cuantas)
{
    if (fila < m_fila0 || cuantas < 0 || fila + cuantas > m_fila0 + m_filas)
        throw fueraDeRango();
    const auto desde = m_celdas.begin() + static_cast<long>(fila - m_fila0) * m_cols;
    m_celdas.erase(desde, desde + static_cast<long>(cuantas) * m_cols);
    m_filas -= cuantas;
}

void XArrayDB::Clear()
{
    m_celdas.clear();
    m_filas = 0;
    m_cols = 0;
}

} // namespace grid
