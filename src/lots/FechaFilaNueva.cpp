#include "lots/FechaFilaNueva.h"

#include "platform/core/Fecha.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace {
constexpr int TeclaEspacio = 32;
}

bool FechaFilaNueva::filaNueva(grid::DataGrid& grilla)
{
    m_pendiente = grilla.Col() == 0;
    return m_pendiente ? false : poner(grilla);
}

bool FechaFilaNueva::edicion(grid::DataGrid& grilla, int col, int tecla)
{
    if (!m_pendiente)
        return false;
    m_pendiente = false;
    return col == 0 && tecla == TeclaEspacio && poner(grilla);
}

bool FechaFilaNueva::poner(grid::DataGrid& grilla)
{
    grilla.Columns(0).setValue(Variant(Fecha::crear(m_fecha)));
    return true;
}
