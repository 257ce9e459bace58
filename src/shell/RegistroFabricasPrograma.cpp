#include "shell/RegistroFabricasPrograma.h"

#include "animals/frmSalida.h"
#include "common/IDocumentoPrincipal.h"
#include "data/RegistroFabricas.h"
#include "farm/MenusPotreros.h"
#include "farm/VentanasVecinas.h"
#include "installations/RegistroInstalaciones.h"
#include "installations/frmPotreros.h"
#include "lots/RegistroLotes.h"
#include "shell/CMenuCeba.h"
#include "shell/CMenuNormal.h"
#include "shell/VentanasPrograma.h"
#include "web/RegistroWeb.h"

namespace shell {

void registrarFabricas()
{
    instalaciones::registrarFabricas();
    lotes::registrarFabricas();
    web::registrarFabricas();
    MenusPotreros::registrar();
    // The exit dialog of the animals selected in the installations window, read when the user
    // accepts it.
    VentanasVecinas::registrar(QStringLiteral("frmSalida"), [](const QVariantMap& argumentos) {
        if (argumentos.value(QStringLiteral("iTipoSalida")).toInt() != 1)
            return;
        auto* principal = dynamic_cast<QWidget*>(IDocumentoPrincipal::principal());
        auto* potreros = qobject_cast<frmPotreros*>(VentanasPrograma::buscar(principal, QStringLiteral("frmPotreros")));
        frmSalida::mostrarSeleccionados(potreros ? potreros->lvwAnimales : nullptr);
    });
    basFactories::registrarMenu(QStringLiteral("CMenuNormal"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuNormal>()); });
    basFactories::registrarMenu(QStringLiteral("CMenuCeba"), [] { return std::shared_ptr<IMenu>(std::make_shared<CMenuCeba>()); });
}

} // namespace shell
