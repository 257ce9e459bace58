#include "common/paginas/frmInforme.h"

#include "common/IDocumentoPrincipal.h"
#include "data/Trampa.h"
#include "platform/web/PageView.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

frmInforme::frmInforme(QWidget* padre) : QWidget(padre, Qt::Window), webInforme(new web::PageView(this))
{
    setObjectName(QStringLiteral("frmInforme"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Informe"));
    webInforme->setObjectName(QStringLiteral("webInforme"));
    // The browser follows every resize of the window.
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(webInforme);
}

frmInforme* frmInforme::compartida()
{
    static QPointer<frmInforme> ventana;
    if (!ventana)
        ventana = new frmInforme();
    return ventana;
}

void frmInforme::Form_Activate()
{
    Trampa t("Form_Activate", "frmInforme");
    t.paso(1, [&] {
        if (auto* p = IDocumentoPrincipal::principal())
            p->asignarDocHTML(webInforme);
    });
}

void frmInforme::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
