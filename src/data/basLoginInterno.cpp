#include "data/basLoginInterno.h"

#include "data/CLoginInterno.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "data/frmLoguinInterno.h"

namespace basLoginInterno {

bool ValidarLoginInterno(std::shared_ptr<CLoginInterno>& login)
{
    Trampa t("ValidarLoginInterno", "basLoginInterno");
    bool resultado = false;
    bool requerido = true;
    if (!t.paso(1, [&] { requerido = SeRequiereLoginInterno(); }))
        return resultado;
    if (!requerido)
        return true;
    if (login && login->Aceptar())
        return true;
    std::unique_ptr<frmLoguinInterno> ventana;
    if (!t.paso(1, [&] {
            ventana = std::make_unique<frmLoguinInterno>();
            VentanaModal::mostrar(*ventana);
        }))
        return resultado;
    t.paso(1, [&] {
        login = ventana->LoginInterno();
        resultado = login->Aceptar();
    });
    return resultado;
}

} // namespace basLoginInterno
