#include "web/RegistroWeb.h"

#include "data/RegistroFabricas.h"
#include "web/CSeleccionGenIndicadores.h"
#include "web/CSeleccionGenericaDashBoard.h"

namespace web {

void registrarFabricas()
{
    basFactories::registrarSeleccion(QStringLiteral("CSeleccionGenIndicadores"), [] {
        return std::shared_ptr<ISeleccionGenericaBhvr>(std::make_shared<CSeleccionGenIndicadores>());
    });
    basFactories::registrarSeleccion(QStringLiteral("CSeleccionGenericaDashBoard"), [] {
        return std::shared_ptr<ISeleccionGenericaBhvr>(std::make_shared<CSeleccionGenericaDashBoard>());
    });
}

} // namespace web
