#include "installations/FichasInstalaciones.h"

namespace FichasInstalaciones {

namespace {
struct Registro {
    AbrirAnimal animal;
    AbrirLote lote;
    CrearBuscador buscador;
};

Registro& registro()
{
    static Registro r;
    return r;
}
} // namespace

void registrarAbrirAnimal(AbrirAnimal abrir)
{
    registro().animal = std::move(abrir);
}

void registrarAbrirLote(AbrirLote abrir)
{
    registro().lote = std::move(abrir);
}

void registrarBuscador(CrearBuscador crear)
{
    registro().buscador = std::move(crear);
}

bool hayAnimal()
{
    return static_cast<bool>(registro().animal);
}

bool hayLote()
{
    return static_cast<bool>(registro().lote);
}

bool hayBuscador()
{
    return static_cast<bool>(registro().buscador);
}

void abrirAnimal(int32_t idAnimal)
{
    if (registro().animal)
        registro().animal(idAnimal);
}

void abrirLote(int32_t idLote, std::function<void(int tipoConexion)> alGrabar)
{
    if (registro().lote)
        registro().lote(idLote, std::move(alGrabar));
}

QDialog* crearBuscador(QWidget* padre, std::function<void(int32_t id)> alElegir)
{
    return registro().buscador ? registro().buscador(padre, std::move(alElegir)) : nullptr;
}

} // namespace FichasInstalaciones
