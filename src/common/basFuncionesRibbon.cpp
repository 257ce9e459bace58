#include "common/basFuncionesRibbon.h"

#include "platform/ribbon/RibbonBar.h"

namespace basFunciones {

namespace {

ribbon::RibbonBar* barraDe(ribbon::RibbonBar* barra)
{
    return barra ? barra : ribbon::RibbonBar::mainBar();
}

} // namespace

void HabilitarControlRibbon(int tipo, int id, bool habilitado, ribbon::RibbonBar* barra)
{
    barra = barraDe(barra);
    if (!barra)
        return;
    if (ribbon::Control* c = barra->findControl(tipo, id, true))
        c->setEnabled(habilitado);
}

void HabilitarControlPestana(int idPestana, int idControl, bool habilitado, ribbon::RibbonBar* barra)
{
    barra = barraDe(barra);
    ribbon::Tab* pestana = barra ? barra->findTab(idPestana) : nullptr;
    if (!pestana)
        return;
    for (ribbon::Group* g : pestana->Groups())
        if (ribbon::Control* c = g->findControl(ribbon::AnyControl, idControl))
            c->setEnabled(habilitado);
}

void HabilitarPestanaRibbon(int idPestana, bool habilitado, ribbon::RibbonBar* barra)
{
    barra = barraDe(barra);
    ribbon::Tab* pestana = barra ? barra->findTab(idPestana) : nullptr;
    if (!pestana)
        return;
    for (ribbon::Group* g : pestana->Groups())
        for (ribbon::Control* c : g->Controls())
            c->setEnabled(habilitado);
}

void HabilitarGrupoRibbon(int idGrupo, bool habilitado, bool tambienGrupo, ribbon::RibbonBar* barra)
{
    barra = barraDe(barra);
    if (!barra)
        return;
    for (ribbon::Tab* pestana : barra->tabs()) {
        ribbon::Group* g = pestana->findGroup(idGrupo);
        if (!g)
            continue;
        for (ribbon::Control* c : g->Controls())
            c->setEnabled(habilitado);
        if (tambienGrupo)
            g->setVisible(habilitado);
    }
}

ribbon::Group* ObtenerGrupoRibbon(ribbon::Tab* pestana, int idGrupo)
{
    return pestana ? pestana->findGroup(idGrupo) : nullptr;
}

ribbon::Control* BuscarBotonRibbon(ribbon::Group* grupo, int id)
{
    return grupo ? grupo->findButton(id) : nullptr;
}

ribbon::Control* BuscarControlRibbon(ribbon::Group* grupo, int id)
{
    return grupo ? grupo->findControl(ribbon::AnyControl, id) : nullptr;
}

} // namespace basFunciones
