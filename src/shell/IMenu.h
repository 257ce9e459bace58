// The menu configuration by farm mode: hides, shows and renames parts of the ribbon once at
// start-up, and enables what the farm mode adds when a farm file is open.
#pragma once

namespace ribbon {
class RibbonBar;
}

class IMenu {
public:
    virtual ~IMenu() = default;

    // Applies the farm mode's configuration to the ribbon.
    virtual void ConfigurarMenu(ribbon::RibbonBar& barra) = 0;
    // Enables what the farm mode adds to the state of an open farm file.
    virtual void ActivarMenus(ribbon::RibbonBar& barra) = 0;
};
