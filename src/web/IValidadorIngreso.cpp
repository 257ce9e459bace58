#include "web/IValidadorIngreso.h"

#include "data/basFrmPrincipal.h"

namespace {

// Without the service, the last credentials accepted on this workstation are the check.
class CredencialesGuardadas : public IValidadorIngreso {
public:
    bool ValidarConexionNubrecia(const QString& usuario, const QString& password) override
    {
        const QString guardado = basFrmPrincipal::LeerValorRegistro(QStringLiteral("UsuarioExterno"));
        if (guardado.isEmpty() || guardado != usuario)
            return false;
        const QString clave = basFrmPrincipal::LeerValorRegistro(QStringLiteral("PasswordExterno"));
        if (clave.isEmpty() || clave.size() != password.size())
            return false;
        // Compared without an early exit.
        char diferencia = 0;
        for (qsizetype i = 0; i < clave.size(); ++i)
            diferencia |= static_cast<char>(clave.at(i).unicode() != password.at(i).unicode());
        return diferencia == 0;
    }
};

std::shared_ptr<IValidadorIngreso>& instalado()
{
    static std::shared_ptr<IValidadorIngreso> v;
    return v;
}

} // namespace

std::shared_ptr<IValidadorIngreso> IValidadorIngreso::actual()
{
    if (!instalado())
        instalado() = std::make_shared<CredencialesGuardadas>();
    return instalado();
}

void IValidadorIngreso::establecer(std::shared_ptr<IValidadorIngreso> validador)
{
    instalado() = std::move(validador);
}

bool IValidadorIngreso::hayServicio()
{
    return instalado() && !dynamic_cast<CredencialesGuardadas*>(instalado().get());
}
