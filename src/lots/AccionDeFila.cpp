#include "lots/AccionDeFila.h"

#include "data/AccionUsuario.h"
#include "data/Trampa.h"

AccionDeFila::AccionDeFila(QString objeto, int paso) : m_objeto(std::move(objeto)), m_paso(paso) {}

AccionDeFila::~AccionDeFila() = default;

void AccionDeFila::abrir()
{
    terminar(false);
    m_accion = std::make_unique<AccionUsuario>();
}

void AccionDeFila::terminar(bool escrita)
{
    if (!m_accion)
        return;
    std::unique_ptr<AccionUsuario> accion = std::move(m_accion);
    if (!escrita) {
        accion->deshacer();
        return;
    }
    Trampa t(QStringLiteral("grdDatos_AfterUpdate"), m_objeto);
    accion->confirmar(t, m_paso);
}
