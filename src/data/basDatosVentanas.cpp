#include "data/basDatosVentanas.h"

#include "data/RegTool.h"
#include "data/Trampa.h"
#include "platform/controls/StatusBar.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/settings/CarpetaAjustes.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace basDatos {

namespace {

constexpr const char* Modulo = "basDatos";

// A number of the stored value: the general text of a single-precision number.
int twipsDe(const QString& texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos");
    return twips::aPixeles(static_cast<int>(valor));
}

QString textoDe(int pixeles)
{
    return QString::number(static_cast<float>(twips::desdePixeles(pixeles)), 'g', 7);
}

// Everything up to the next comma of `resto`, which keeps what follows it.
QString tomarHastaComa(QString& resto)
{
    const qsizetype coma = resto.indexOf(',');
    if (coma < 0)
        throw ErrorEjecucion(NumError::LlamadaInvalida, "Llamada a procedimiento o argumento no válidos");
    const QString parte = resto.left(coma);
    resto = resto.mid(coma + 1);
    return parte;
}

QWidget* ventanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPrincipal"))
            return w;
    return nullptr;
}

// Qt gives a window a new native window when the first page or chart is shown in it (they are
// drawn with OpenGL). The window manager shows the new native window at the window's normal size
// and reports it no longer maximised, so a window restored maximised would come back small, and
// a maximised window would be saved as a normal one. This hands the state the window had before
// the change back to the new native window.
class ConservarEstado : public QObject {
public:
    explicit ConservarEstado(QWidget& ventana) : QObject(&ventana), m_ventana(ventana)
    {
        setObjectName(QStringLiteral("ConservarEstado"));
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == &m_ventana && evento->type() == QEvent::WinIdChange) {
            const Qt::WindowStates estado = m_ventana.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
            if (estado)
                QTimer::singleShot(0, this, [this, estado] {
                    if (QWindow* nativa = m_ventana.windowHandle())
                        nativa->setWindowStates(estado);
                });
        }
        return false;
    }

private:
    QWidget& m_ventana;
};

void conservarEstado(QWidget& ventana)
{
    if (!ventana.findChild<ConservarEstado*>(QStringLiteral("ConservarEstado"), Qt::FindDirectChildrenOnly))
        new ConservarEstado(ventana);
}

} // namespace

QString ClavePosiciones()
{
    return "SOFTWARE\\TELMAR\\" + settings::nombreProducto() + "\\Winpos";
}

void LoadFormPosition(QWidget& ventana)
{
    conservarEstado(ventana);
    Trampa t("LoadFormPosition", Modulo);
    QString valor;
    if (!t.paso(0, [&] {
            valor = RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, ClavePosiciones(), ventana.objectName()).toString();
        }))
        return;
    if (valor == QLatin1String("Maximized")) {
        t.paso(0, [&] { ventana.setWindowState((ventana.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); });
        return;
    }
    if (valor.isEmpty())
        return;
    QString resto = valor;
    // Each part is applied as soon as it is read, so a value cut short moves the window as
    // far as it goes.
    if (!t.paso(0, [&] { ventana.move(ventana.x(), twipsDe(tomarHastaComa(resto))); }))
        return;
    if (!t.paso(0, [&] { ventana.move(twipsDe(tomarHastaComa(resto)), ventana.y()); }))
        return;
    if (!t.paso(0, [&] { ventana.resize(ventana.width(), twipsDe(tomarHastaComa(resto))); }))
        return;
    t.paso(0, [&] { ventana.resize(twipsDe(resto), ventana.height()); });
}

void SaveFormPosition(QWidget& ventana)
{
    Trampa t("SaveFormPosition", Modulo);
    const QString clave = ClavePosiciones();
    if (!t.paso(0, [&] { RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, clave); }))
        return;
    const Qt::WindowStates estado = ventana.windowState();
    if (estado & Qt::WindowMinimized)
        return;
    QString valor;
    if (estado & Qt::WindowMaximized) {
        valor = QStringLiteral("Maximized");
    } else {
        const QPoint p = ventana.pos();
        valor = QStringList{textoDe(p.y()), textoDe(p.x()), textoDe(ventana.height()), textoDe(ventana.width())}.join(',');
    }
    t.paso(0, [&] {
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, clave, ventana.objectName(), valor, RegTool::REG_SZ);
    });
}

void stBar(const QString& mensaje)
{
    Trampa t("stBar", Modulo);
    if (!t.paso(0, [&] {
            QWidget* principal = ventanaPrincipal();
            if (!principal)
                return;
            auto* barra = principal->findChild<controls::StatusBar*>(QStringLiteral("sbrPrincipal"));
            if (!barra)
                throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
            barra->setPanelText(QStringLiteral("Mensajes"), mensaje);
        }))
        return;
    QCoreApplication::processEvents();
}

} // namespace basDatos
