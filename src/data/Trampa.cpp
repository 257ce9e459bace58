#include "data/Trampa.h"

#include "data/AccionUsuario.h"
#include "data/ControlErrores.h"
#include "platform/core/ErrorEjecucion.h"

Trampa::Trampa(QString procedimiento, QString objeto, int idAnimal)
    : m_procedimiento(std::move(procedimiento)), m_objeto(std::move(objeto)), m_idAnimal(idAnimal)
{
}

int Trampa::reportar(const ErrorEjecucion& error)
{
    m_ultimoError = error.numero();
    ++m_fallos;
    // Inside an action the user already left, a later failure is part of the same leave.
    if (AccionUsuario::abandonada())
        return ControlErrores::Salir;
    const int respuesta =
        ManejoErrores(error.numero(), error.descripcion(), m_procedimiento, m_objeto, m_paso, m_idAnimal);
    if (respuesta != ControlErrores::Reintentar && respuesta != ControlErrores::Ignorar)
        AccionUsuario::abandonar();
    return respuesta;
}

bool Trampa::paso(int numero, const std::function<void()>& cuerpo)
{
    if (m_salio)
        return false;
    if (AccionUsuario::abandonada()) {
        m_salio = true;
        return false;
    }
    m_paso = numero;
    for (;;) {
        try {
            cuerpo();
            return true;
        } catch (const ErrorEjecucion& e) {
            for (const auto& [atendido, accion] : m_atendidos)
                if (atendido == e.numero()) {
                    m_ultimoError = atendido;
                    ++m_fallos;
                    accion();
                    m_salio = true;
                    AccionUsuario::abandonar();
                    return false;
                }
            const int respuesta = reportar(e);
            if (respuesta == ControlErrores::Reintentar)
                continue;
            if (respuesta == ControlErrores::Ignorar)
                return true;
            m_salio = true;
            return false;
        }
    }
}

void Trampa::atender(int numero, std::function<void()> accion)
{
    m_atendidos.emplace_back(numero, std::move(accion));
}
