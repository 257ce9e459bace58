#include "installations/RegistroInstalaciones.h"

#include "data/RegistroFabricas.h"
#include "installations/CPotreroCebaBhvr.h"
#include "installations/CPotreroNormalBhvr.h"

namespace instalaciones {

namespace {

template <typename T>
void comportamiento(const char* clase)
{
    basFactories::registrarPotrero(QString::fromLatin1(clase), [](QWidget* ventana) {
        auto b = std::make_shared<T>();
        b->setContext(ventana);
        return std::shared_ptr<IPotreroBehaviour>(b);
    });
}

} // namespace

void registrarFabricas()
{
    comportamiento<CPotreroNormalBhvr>("CPotreroNormalBhvr");
    comportamiento<CPotreroCebaBhvr>("CPotreroCebaBhvr");
}

} // namespace instalaciones
