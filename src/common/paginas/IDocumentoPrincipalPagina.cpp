// Handing a shown page to the main window: the part of `IDocumentoPrincipal` that connects to
// the page viewer, kept with the other code that needs it so that the shared helpers do not.
#include "common/IDocumentoPrincipal.h"

#include "platform/web/PageView.h"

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
