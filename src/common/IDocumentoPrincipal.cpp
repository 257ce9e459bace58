#include "common/IDocumentoPrincipal.h"

#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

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

void IDocumentoPrincipal::asignarDocHTML(web::PageView* pagina)
{
    if (!pagina || pagina == docHTML())
        return;
    QObject::disconnect(m_clic);
    QObject::disconnect(m_tecla);
    QObject::disconnect(m_carga);
    m_docHTML = pagina;
    m_vigilante = pagina;
    m_clic = QObject::connect(pagina, &web::PageView::clic, pagina,
                              [this](const web::Elemento& e) { m_docHTML_onclick(e); });
    m_tecla = QObject::connect(pagina, &web::PageView::teclaArriba, pagina,
                               [this](const web::Elemento& e, int tecla) { m_docHTML_onkeyup(e, tecla); });
    m_carga = QObject::connect(pagina, &web::PageView::paginaCargada, pagina,
                               [this](const QUrl& u) { m_docHTML_ondatasetcomplete(u); });
}

void IDocumentoPrincipal::mostrarVentana(QWidget* ventana)
{
    if (!ventana)
        return;
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}
