// The menu configuration of a breeding farm, worked animal by animal: hides the lot-only
// commands.
#pragma once

#include "shell/IMenu.h"

#include <QHash>

namespace ribbon {
class Tab;
}

class CMenuNormal : public IMenu {
public:
    CMenuNormal();
    void ConfigurarMenu(ribbon::RibbonBar& barra) override;
    void ActivarMenus(ribbon::RibbonBar& barra) override;

private:
    void ConfigurarFinca(ribbon::Tab& pestana);
    void ConfigurarPoblacion(ribbon::Tab& pestana);

    QHash<int, void (CMenuNormal::*)(ribbon::Tab&)> m_configuraciones;
    ribbon::RibbonBar* m_barra = nullptr;
};
