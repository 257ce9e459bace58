#include "common/IDocumentoPrincipal.h"

#include "platform/fs/AppPaths.h"

#include <QWidget>

namespace {

IDocumentoPrincipal*& registrado()
{
    static IDocumentoPrincipal* p = nullptr;
    return p;
}

} // namespace

IDocumentoPrincipal::IDocumentoPrincipal()
{
    cmDialog.InitDir = fs::AppPaths::carpetaPrograma();
}

IDocumentoPrincipal::~IDocumentoPrincipal()
{
    QObject::disconnect(m_clic);
    QObject::disconnect(m_tecla);
    QObject::disconnect(m_carga);
    if (registrado() == this)
        registrado() = nullptr;
}

IDocumentoPrincipal* IDocumentoPrincipal::principal()
{
    return registrado();
}

void IDocumentoPrincipal::establecerPrincipal(IDocumentoPrincipal* principal)
{
    registrado() = principal;
}

void IDocumentoPrincipal::mostrarEnPrincipal(QWidget* ventana)
{
    if (IDocumentoPrincipal* p = principal())
        p->mostrarVentana(ventana);
    else
        ventana->show();
}

void IDocumentoPrincipal::mostrarVentana(QWidget* ventana)
{
    if (!ventana)
        return;
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}
