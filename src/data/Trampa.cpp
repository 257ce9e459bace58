#include "data/Trampa.h"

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
    return ManejoErrores(error.numero(), error.descripcion(), m_procedimiento, m_objeto, m_paso, m_idAnimal);
}

bool Trampa::paso(int numero, const std::function<void()>& cuerpo)
{
    if (m_salio)
        return false;
    m_paso = numero;
    for (;;) {
        try {
            cuerpo();
            return true;
        } catch (const ErrorEjecucion& e) {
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
