#include "data/basRegistroWindows.h"

#include "platform/crypto/UserSecret.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

namespace basRegistroWindows {

void GuardarValorRegistro(const QString& clave, const QString& valor)
{
    // The external password never reaches the store in clear, whoever writes it.
    const bool secreto = clave.compare("PasswordExterno", Qt::CaseInsensitive) == 0;
    settings::AppSettings::SaveSetting(settings::nombreProducto(), SeccionRegistro, clave,
                                       secreto ? crypto::UserSecret::proteger(valor) : valor);
}

void GuardarCredencialesExternas(const QString& usuario, const QString& password)
{
    GuardarValorRegistro("UsuarioExterno", usuario);
    GuardarValorRegistro("PasswordExterno", password);
}

} // namespace basRegistroWindows
