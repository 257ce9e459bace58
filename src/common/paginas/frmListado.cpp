#include "common/paginas/frmListado.h"

#include "common/IDocumentoPrincipal.h"
#include "common/paginas/IFileBehaviour.h"
#include "data/Trampa.h"
#include "platform/core/Twips.h"
#include "platform/web/PageView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmListado::frmListado(QWidget* padre)
    : QWidget(padre, Qt::Window),
      cmdPrint(new QPushButton(QStringLiteral("Imprimir"), this)),
      cmdGuardar(new QPushButton(QStringLiteral("Guardar"), this)),
      cmdEnviarAGrupo(new QPushButton(QStringLiteral("Enviar a grupo"), this)),
      webListado(new web::PageView(this))
{
    setObjectName(QStringLiteral("frmListado"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Listado"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdEnviarAGrupo->setObjectName(QStringLiteral("cmdEnviarAGrupo"));
    webListado->setObjectName(QStringLiteral("webListado"));
    cmdGuardar->setVisible(false);
    cmdEnviarAGrupo->setVisible(false);

    // The strip of buttons is 240 twips high; the browser fills the rest of the window.
    auto* tira = new QHBoxLayout();
    tira->setContentsMargins(0, 0, 0, 0);
    tira->setSpacing(0);
    for (QPushButton* b : {cmdPrint, cmdGuardar, cmdEnviarAGrupo}) {
        b->setFixedHeight(twips::aPixeles(240) + 8);
        tira->addWidget(b);
    }
    tira->addStretch();
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addLayout(tira);
    capa->addWidget(webListado, 1);

    connect(cmdPrint, &QPushButton::clicked, this, &frmListado::cmdPrint_Click);
    connect(cmdGuardar, &QPushButton::clicked, this, &frmListado::cmdGuardar_Click);
    connect(cmdEnviarAGrupo, &QPushButton::clicked, this, &frmListado::cmdEnviarAGrupo_Click);

    Form_Load();
}

frmListado::~frmListado() = default;

void frmListado::Form_Load()
{
    Trampa t("Form_Load", "frmListado");
    if (!t.paso(1, [&] { webListado->navegar(QStringLiteral("about:blank")); }))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    if (t.paso(2, [&] { webListado->navegar(web::PageView::urlPaginaPrograma(QStringLiteral("Informe.htm"))); }))
        t.paso(3, [&] {
            if (auto* p = IDocumentoPrincipal::principal())
                p->asignarDocHTML(webListado);
        });
    QGuiApplication::restoreOverrideCursor();
}

void frmListado::setGuardarBehaviour(std::shared_ptr<IFileBehaviour> comportamiento)
{
    m_guardar = std::move(comportamiento);
}

void frmListado::Form_Activate()
{
    Trampa t("Form_Activate", "frmListado");
    t.paso(1, [&] {
        if (auto* p = IDocumentoPrincipal::principal())
            p->asignarDocHTML(webListado);
    });
}

void frmListado::cmdPrint_Click()
{
    // A cancelled dialog or a refused print ends quietly inside the viewer.
    Trampa t("cmdPrint_Click", "frmListado");
    t.paso(1, [&] { webListado->imprimir(); });
}

void frmListado::cmdGuardar_Click()
{
    if (m_guardar)
        m_guardar->Guardar(webListado);
}

void frmListado::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
