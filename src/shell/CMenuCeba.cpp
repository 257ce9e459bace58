#include "shell/CMenuCeba.h"

#include "common/basFuncionesRibbon.h"
#include "platform/ribbon/RibbonBar.h"

#include <initializer_list>

using namespace basFunciones;

namespace {

void ocultarGrupos(ribbon::Tab& pestana, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (ribbon::Group* g = ObtenerGrupoRibbon(&pestana, id))
            g->setVisible(false);
}

// Buttons of the group, also inside its drop-downs.
void ocultarBotones(ribbon::Group* grupo, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (ribbon::Control* c = BuscarBotonRibbon(grupo, id))
            c->setVisible(false);
}

} // namespace

CMenuCeba::CMenuCeba()
{
    m_configuraciones.insert(101, &CMenuCeba::ConfigurarFinca);
    m_configuraciones.insert(103, &CMenuCeba::ConfigurarPotrero);
    m_configuraciones.insert(104, &CMenuCeba::ConfigurarPoblacion);
    m_configuraciones.insert(105, &CMenuCeba::ConfigurarReproduccion);
    m_configuraciones.insert(106, &CMenuCeba::ConfigurarProduccionCamada);
    m_configuraciones.insert(107, &CMenuCeba::ConfigurarProduccionCarne);
    m_configuraciones.insert(102, &CMenuCeba::ConfigurarInsumos);
    m_configuraciones.insert(120, &CMenuCeba::ConfigurarHerramientas);
    m_configuraciones.insert(122, &CMenuCeba::ConfigurarNutricion);
}

void CMenuCeba::ConfigurarMenu(ribbon::RibbonBar& barra)
{
    m_barra = &barra;
    for (ribbon::Tab* pestana : barra.tabs())
        if (auto metodo = m_configuraciones.value(pestana->Id()))
            (this->*metodo)(*pestana);
}

void CMenuCeba::ActivarMenus(ribbon::RibbonBar& barra)
{
    // The lot charts of the dashboard; the group keeps its visibility.
    HabilitarGrupoRibbon(197, true, false, &barra);
}

void CMenuCeba::ConfigurarFinca(ribbon::Tab& pestana)
{
    HabilitarGrupoRibbon(195, false, true, m_barra);
    // Every group 137 of the ribbon: "Entrada Multiple" here and "Listados Semen" in Insumos.
    HabilitarGrupoRibbon(137, false, true, m_barra);
    ocultarGrupos(pestana, {185, 179, 196});
}

void CMenuCeba::ConfigurarInsumos(ribbon::Tab& pestana)
{
    ocultarGrupos(pestana, {135, 137});
}

void CMenuCeba::ConfigurarNutricion(ribbon::Tab& pestana)
{
    pestana.setVisible(false);
}

void CMenuCeba::ConfigurarPotrero(ribbon::Tab& pestana)
{
    ocultarGrupos(pestana, {182});
}

void CMenuCeba::ConfigurarPoblacion(ribbon::Tab& pestana)
{
    pestana.setCaption(QStringLiteral("Lotes"));
    ribbon::Group* registrar = ObtenerGrupoRibbon(&pestana, 142);
    for (int id : {801, 803})
        if (ribbon::Control* c = BuscarBotonRibbon(registrar, id))
            c->setCaption(QStringLiteral("Ficha Lote"));
    ocultarBotones(registrar, {805});
    ribbon::Group* listados = ObtenerGrupoRibbon(&pestana, 144);
    ocultarBotones(listados, {811, 810, 812, 815, 816, 817, 809});
    if (ribbon::Control* genetica = BuscarControlRibbon(listados, 827))
        genetica->setVisible(false);
    ocultarGrupos(pestana, {143, 146});
    ocultarBotones(ObtenerGrupoRibbon(&pestana, 145), {821, 822, 823, 824});
}

void CMenuCeba::ConfigurarReproduccion(ribbon::Tab& pestana)
{
    pestana.setVisible(false);
}

void CMenuCeba::ConfigurarProduccionCamada(ribbon::Tab& pestana)
{
    pestana.setVisible(false);
}

void CMenuCeba::ConfigurarProduccionCarne(ribbon::Tab& pestana)
{
    ocultarBotones(ObtenerGrupoRibbon(&pestana, 160), {1103});
    ribbon::Group* informes = ObtenerGrupoRibbon(&pestana, 163);
    ocultarBotones(informes, {1114, 1115});
    if (informes)
        informes->setVisible(false);
}

void CMenuCeba::ConfigurarHerramientas(ribbon::Tab& pestana)
{
    if (ribbon::Control* lector = BuscarControlRibbon(ObtenerGrupoRibbon(&pestana, 173), 1414))
        lector->setVisible(false);
    ocultarGrupos(pestana, {175});
}
