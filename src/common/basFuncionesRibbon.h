// Finding parts of the main window's ribbon by id to switch them on and off. Every procedure
// skips silently what it does not find. Without a ribbon given they work on the main
// window's ribbon (none: nothing happens).
#pragma once

namespace ribbon {
class Control;
class Group;
class RibbonBar;
class Tab;
} // namespace ribbon

namespace basFunciones {

// The first visible control of the type (1 = button) with that id anywhere in the ribbon.
void HabilitarControlRibbon(int tipo, int id, bool habilitado, ribbon::RibbonBar* barra = nullptr);
// In every group of the tab, the first top-level control with that id.
void HabilitarControlPestana(int idPestana, int idControl, bool habilitado, ribbon::RibbonBar* barra = nullptr);
// Every top-level control of every group of the tab.
void HabilitarPestanaRibbon(int idPestana, bool habilitado, ribbon::RibbonBar* barra = nullptr);
// In every tab, the first group with that id: its top-level controls and, when asked, its
// visibility take the flag.
void HabilitarGrupoRibbon(int idGrupo, bool habilitado, bool tambienGrupo, ribbon::RibbonBar* barra = nullptr);
// The group of the tab with that id.
ribbon::Group* ObtenerGrupoRibbon(ribbon::Tab* pestana, int idGrupo);
// The first button of the group with that id, also one level inside its drop-downs.
ribbon::Control* BuscarBotonRibbon(ribbon::Group* grupo, int id);
// The first top-level control of the group, of any kind, with that id.
ribbon::Control* BuscarControlRibbon(ribbon::Group* grupo, int id);

} // namespace basFunciones
