// The main window's start-up: the ribbon, its command table, the configuration for the farm
// mode and the state with no farm file open.
#include "shell/frmPrincipal.h"

#include "data/Trampa.h"

#include <QCoreApplication>

void frmPrincipal::MDIForm_Load()
{
    Trampa t(QStringLiteral("MDIForm_Load"), QString::fromLatin1(metaObject()->className()));
    if (!t.paso(5, [&] { ArmarMenu(); }))
        return;
    if (!t.paso(5, [&] { IniciarOpcionesMenu(); }))
        return;
    if (!t.paso(5, [&] { ConfigurarMenus(); }))
        return;
    QCoreApplication::processEvents();
    if (!t.paso(5, [&] { EstadoMenus(QStringLiteral("Inicial")); }))
        return;
    setWindowTitle(m_sNomFinca + QStringLiteral(" - Hatoris "));
    QCoreApplication::processEvents();
}
