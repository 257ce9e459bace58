#include "platform/controls/Arrastre.h"

#include <QDrag>

namespace controls {

namespace {
const QString Texto = QStringLiteral("text/plain");

Arrastre::Ejecutor& ejecutorActual()
{
    static Arrastre::Ejecutor e;
    return e;
}
} // namespace

DatosArrastre::DatosArrastre(QObject* origen, std::function<QString()> producirTexto)
    : m_origen(origen), m_producir(std::move(producirTexto))
{
}

QObject* DatosArrastre::origenDe(const QMimeData* datos)
{
    const auto* propios = qobject_cast<const DatosArrastre*>(datos);
    return propios ? propios->origen() : nullptr;
}

QStringList DatosArrastre::formats() const
{
    return {Texto};
}

QVariant DatosArrastre::retrieveData(const QString& formato, QMetaType tipo) const
{
    if (formato != Texto || !m_producir)
        return QMimeData::retrieveData(formato, tipo);
    return m_producir();
}

namespace Arrastre {

Qt::DropAction ejecutar(QDrag& arrastre, Qt::DropActions permitidos)
{
    if (ejecutorActual())
        return ejecutorActual()(arrastre, permitidos);
    return arrastre.exec(permitidos);
}

void setEjecutor(Ejecutor ejecutor)
{
    ejecutorActual() = std::move(ejecutor);
}

int efectoDe(Qt::DropAction accion)
{
    switch (accion) {
    case Qt::MoveAction: return vbDropEffectMove;
    case Qt::CopyAction: return vbDropEffectCopy;
    default: return vbDropEffectNone;
    }
}

Qt::DropAction accionDe(int efecto)
{
    if (efecto & vbDropEffectMove)
        return Qt::MoveAction;
    if (efecto & vbDropEffectCopy)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}

} // namespace Arrastre

} // namespace controls
