// Drag and drop between the program's controls. A drag started by a control carries data that
// is produced only when the target asks for it (plain text here), and remembers the control it
// started from, so that a target can tell the program's own drags from text dragged in from
// elsewhere. Effects keep the values the windows test: none 0, copy 1, move 2.
#pragma once

#include <QMimeData>
#include <QPointer>
#include <functional>

class QDrag;

namespace controls {

enum EfectoArrastre : int { vbDropEffectNone = 0, vbDropEffectCopy = 1, vbDropEffectMove = 2 };

// Data of a drag whose plain text is asked from its source at the moment the target reads it.
class DatosArrastre : public QMimeData {
    Q_OBJECT
public:
    DatosArrastre(QObject* origen, std::function<QString()> producirTexto = {});
    void setProductor(std::function<QString()> producirTexto) { m_producir = std::move(producirTexto); }

    // The control the drag started from; none for data from anywhere else.
    QObject* origen() const { return m_origen; }
    static QObject* origenDe(const QMimeData* datos);

    QStringList formats() const override;

protected:
    QVariant retrieveData(const QString& formato, QMetaType tipo) const override;

private:
    QPointer<QObject> m_origen;
    std::function<QString()> m_producir;
};

namespace Arrastre {

// Runs a drag and returns the effect the target chose. The program lets the platform run it;
// tests put a runner of their own that plays the user over the targets.
using Ejecutor = std::function<Qt::DropAction(QDrag& arrastre, Qt::DropActions permitidos)>;
Qt::DropAction ejecutar(QDrag& arrastre, Qt::DropActions permitidos);
void setEjecutor(Ejecutor ejecutor);

// The effect of a Qt drop action and back.
int efectoDe(Qt::DropAction accion);
Qt::DropAction accionDe(int efecto);

} // namespace Arrastre

} // namespace controls
