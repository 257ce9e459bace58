#include "installations/MenusInstalaciones.h"

namespace MenusInstalaciones {

namespace {

struct Registro {
    IMenuInstalaciones* compartido = nullptr;
    CrearHost crear;
};

Registro& registro()
{
    static Registro r;
    return r;
}

} // namespace

void registrar(IMenuInstalaciones* compartido, CrearHost crear)
{
    registro().compartido = compartido;
    registro().crear = std::move(crear);
}

IMenuInstalaciones* compartido()
{
    return registro().compartido;
}

std::unique_ptr<IMenuInstalaciones> crear(AlInformar alInformar)
{
    if (!registro().crear)
        return nullptr;
    return registro().crear(std::move(alInformar));
}

} // namespace MenusInstalaciones
