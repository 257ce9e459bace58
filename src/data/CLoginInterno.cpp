#include "data/CLoginInterno.h"

#include "data/CParametrosVarios.h"
#include "data/CUsuario.h"
#include "data/basFrmPrincipal.h"
#include "data/basRegistroWindows.h"

bool SeRequiereLoginInterno()
{
    return CParametrosVarios::Instancia()->UsuarioKardex() == QLatin1String("SI");
}

CLoginInterno::CLoginInterno() : m_registro(std::make_unique<CUsuario>()) {}

CLoginInterno::~CLoginInterno() = default;

QString CLoginInterno::UsuarioUltimo() const
{
    return basFrmPrincipal::LeerValorRegistro("UsuarioUltimo");
}

bool CLoginInterno::LoguearUsuario()
{
    m_registro = std::make_unique<CUsuario>();
    if (!SeRequiereLoginInterno()) {
        m_aceptar = true;
        return true;
    }
    m_aceptar = m_registro->ValidarUsuario(m_usuario, m_password);
    if (m_aceptar)
        basRegistroWindows::GuardarValorRegistro("UsuarioUltimo", m_usuario);
    return m_aceptar;
}
