#include "data/ClaveWebFinca.h"

#include "platform/crypto/SecretoCompartido.h"
#include "platform/settings/Instalacion.h"

namespace ClaveWebFinca {

namespace {

QString claveInstalacion()
{
    return settings::Instalacion::actual().valor(QStringLiteral("Finca"), QStringLiteral("ClaveWeb"));
}

} // namespace

bool disponible()
{
    return !claveInstalacion().isEmpty();
}

QString proteger(const QString& clara)
{
    return crypto::SecretoCompartido::proteger(clara, claveInstalacion());
}

QString recuperar(const QString& guardado)
{
    return crypto::SecretoCompartido::recuperar(guardado, claveInstalacion());
}

bool protegida(const QString& guardado)
{
    return crypto::SecretoCompartido::esProtegido(guardado);
}

} // namespace ClaveWebFinca
