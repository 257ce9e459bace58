// The menu configuration of a fattening farm, worked by lots: a lot-oriented ribbon without
// the breeding tabs and commands.
#pragma once

#include "shell/IMenu.h"

#include <QHash>

namespace ribbon {
class Tab;
}

class CMenuCeba : public IMenu {
public:
    CMenuCeba();
    void ConfigurarMenu(ribbon::RibbonBar& barra) override;
    void ActivarMenus(ribbon::RibbonBar& barra) override;

private:
    void ConfigurarFinca(ribbon::Tab& pestana);
    void ConfigurarPotrero(ribbon::Tab& pestana);
    void ConfigurarPoblacion(ribbon::Tab& pestana);
    void ConfigurarReproduccion(ribbon::Tab& pestana);
    void ConfigurarProduccionCamada(ribbon::Tab& pestana);
    void ConfigurarProduccionCarne(ribbon::Tab& pestana);
    void ConfigurarInsumos(ribbon::Tab& pestana);
    void ConfigurarHerramientas(ribbon::Tab& pestana);
    void ConfigurarNutricion(ribbon::Tab& pestana);

    QHash<int, void (CMenuCeba::*)(ribbon::Tab&)> m_configuraciones;
    ribbon::RibbonBar* m_barra = nullptr;
};
