#include "shell/RegistroFabricasPrograma.h"

#include "data/RegistroFabricas.h"
#include "farm/MenusPotreros.h"
#include "installations/RegistroInstalaciones.h"
#include "lots/RegistroLotes.h"
#include "shell/CMenuCeba.h"
#include "shell/CMenuNormal.h"
#include "web/RegistroWeb.h"

namespace shell {

void registrarFabricas()
{
    instalaciones::registrarFabricas();
    lotes::registrarFabricas();
    web::registrarFabricas();
    MenusPotreros::registrar();
    basFactories::registrarMenu(QStringLiteral("CMenuNormal"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuNormal>()); });
    basFactories::registrarMenu(QStringLiteral("CMenuCeba"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuCeba>()); });
}

} // namespace shell
