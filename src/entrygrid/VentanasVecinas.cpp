#include "entrygrid/VentanasVecinas.h"

namespace VentanasVecinas {

namespace {

std::function<void(grid::DataGrid&)>& tecnico()
{
    static std::function<void(grid::DataGrid&)> f;
    return f;
}

std::function<void(const Variant&)>& factura()
{
    static std::function<void(const Variant&)> f;
    return f;
}


} // namespace

void registrarTecnico(std::function<void(grid::DataGrid&)> abrir)
{
    tecnico() = std::move(abrir);
}

void abrirTecnico(grid::DataGrid& grilla)
{
    if (tecnico())
        tecnico()(grilla);
}

void registrarFacturaLeche(std::function<void(const Variant&)> abrir)
{
    factura() = std::move(abrir);
}

void abrirFacturaLeche(const Variant& idMercado)
{
    if (factura())
        factura()(idMercado);
}

} // namespace VentanasVecinas
