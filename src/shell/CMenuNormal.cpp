#include "shell/CMenuNormal.h"

#include "common/basFuncionesRibbon.h"
#include "platform/ribbon/RibbonBar.h"

using namespace basFunciones;

CMenuNormal::CMenuNormal()
{
    m_configuraciones.insert(101, &CMenuNormal::ConfigurarFinca);
    m_configuraciones.insert(104, &CMenuNormal::ConfigurarPoblacion);
}

void CMenuNormal::ConfigurarMenu(ribbon::RibbonBar& barra)
{
    m_barra = &barra;
    // Tabs in ribbon order, so the methods run in the order of the tabs.
    for (ribbon::Tab* pestana : barra.tabs())
        if (auto metodo = m_configuraciones.value(pestana->Id()))
            (this->*metodo)(*pestana);
}

void CMenuNormal::ActivarMenus(ribbon::RibbonBar&) {}

void CMenuNormal::ConfigurarFinca(ribbon::Tab& pestana)
{
    // The lot charts of the dashboard.
    if (ribbon::Group* g = ObtenerGrupoRibbon(&pestana, 197))
        g->setVisible(false);
}

void CMenuNormal::ConfigurarPoblacion(ribbon::Tab& pestana)
{
    // Lot entries.
    if (ribbon::Control* c = BuscarBotonRibbon(ObtenerGrupoRibbon(&pestana, 142), 833))
        c->setVisible(false);
}
