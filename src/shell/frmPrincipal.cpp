// The main window's construction: the working area, the ribbon across the top and the status
// bar with its keyed panels.
#include "shell/frmPrincipal.h"

#include "platform/controls/StatusBar.h"
#include "platform/ribbon/RibbonBar.h"
#include "shell/IMenu.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>

frmPrincipal::frmPrincipal(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(m_sNomFinca + QStringLiteral(" - Hatoris "));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);

    m_ribbon = new ribbon::RibbonBar(this);
    m_ribbon->setObjectName(QStringLiteral("CommandBars"));
    setMenuWidget(m_ribbon);
    ribbon::RibbonBar::setMainBar(m_ribbon);
    connect(m_ribbon, &ribbon::RibbonBar::controlExecuted, this,
            [this](ribbon::Control* control) { CommandBars_Execute(control); });
    connect(m_ribbon, &ribbon::RibbonBar::customizationResetAll, this,
            [this] { CommandBars_CustomizationResetAll(); });

    // The status bar carries the panels "Mensajes" and "TotalAnimales".
    auto* barra = new controls::StatusBar(this);
    barra->setObjectName(QStringLiteral("sbrPrincipal"));
    barra->PanelsAdd(QStringLiteral("TotalAnimales"), QString(), 3000);
    setStatusBar(barra);

    // Report and listing windows hand their page over when their frame becomes active.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { subventanaActivada(); });
    connect(m_ribbon, &ribbon::RibbonBar::recentFileChosen, this, [this](const QString& ruta) { abrirArchivoReciente(ruta); });
    IDocumentoPrincipal::establecerPrincipal(this);
}

frmPrincipal::~frmPrincipal()
{
    if (ribbon::RibbonBar::mainBar() == m_ribbon)
        ribbon::RibbonBar::setMainBar(nullptr);
}

QLabel* frmPrincipal::panelEstado(const QString& clave) const
{
    return statusBar()->findChild<QLabel*>(clave, Qt::FindDirectChildrenOnly);
}

void frmPrincipal::registrarAlcance(const char* manejador)
{
    m_alcanzados.append(QString::fromUtf8(manejador));
}

void frmPrincipal::registrarAlcance(const char* manejador, int argumento)
{
    m_alcanzados.append(QStringLiteral("%1(%2)").arg(QString::fromUtf8(manejador)).arg(argumento));
}

std::function<bool(const QString&)>& frmPrincipal::lanzadorProgramas()
{
    static std::function<bool(const QString&)> lanzador = [](const QString& programa) {
        return QProcess::startDetached(programa, {});
    };
    return lanzador;
}
