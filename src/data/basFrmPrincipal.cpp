#include "data/basFrmPrincipal.h"

#include "data/basRegistroWindows.h"
#include "platform/crypto/UserSecret.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

namespace basFrmPrincipal {

QString LeerValorRegistro(const QString& clave)
{
    const QString valor = settings::AppSettings::GetSetting(settings::nombreProducto(),
                                                            basRegistroWindows::SeccionRegistro, clave);
    if (clave.compare("PasswordExterno", Qt::CaseInsensitive) == 0)
        return crypto::UserSecret::recuperar(valor);
    return valor;
}

} // namespace basFrmPrincipal
