#include "platform/core/ErrorEjecucion.h"

ErrorEjecucion::ErrorEjecucion(int numero, const QString& descripcion, const QString& origen)
    : std::runtime_error(QString("%1: %2").arg(numero).arg(descripcion).toStdString()),
      m_numero(numero), m_descripcion(descripcion), m_origen(origen)
{
}
