// The browser windows: the browser always fills the window, whatever its size.
#include "shell/frmNavegador.h"

#include "platform/web/PageView.h"

#include <QVBoxLayout>

namespace {

web::PageView* llenarCon(QWidget& ventana, const QString& nombre)
{
    auto* capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    auto* vista = new web::PageView(&ventana);
    vista->setObjectName(nombre);
    capa->addWidget(vista);
    return vista;
}

} // namespace

frmNavegador::frmNavegador(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("frmNavegador"));
    setWindowTitle(QStringLiteral("Informe"));
    setAttribute(Qt::WA_DeleteOnClose);
    webInforme = llenarCon(*this, QStringLiteral("webInforme"));
}

frmTutorial::frmTutorial(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("frmTutorial"));
    setWindowTitle(QStringLiteral("Tutorial"));
    setAttribute(Qt::WA_DeleteOnClose);
    webTutorial = llenarCon(*this, QStringLiteral("webTutorial"));
}
