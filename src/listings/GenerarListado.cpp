#include "listings/GenerarListado.h"

#include "common/IDocumentoPrincipal.h"
#include "common/paginas/frmListado.h"
#include "data/Trampa.h"
#include "listings/CListado.h"
#include "listings/VariablesListado.h"
#include "listings/personalizado/CPersonalizado.h"

#include <QGuiApplication>
#include <QPushButton>

namespace basListados {

namespace {

frmListado* mostrar(const QString& titulo, bool enviarAGrupo)
{
    frmListado* frm = nullptr;
    Trampa t(QStringLiteral("GenerarListado"), QStringLiteral("basListados"));
    t.paso(1, [&] {
        frm = new frmListado();
        frm->setWindowTitle(titulo);
        frm->cmdEnviarAGrupo->setVisible(enviarAGrupo);
        if (auto* p = IDocumentoPrincipal::principal())
            p->mostrarVentana(frm);
        else
            frm->show();
    });
    return frm;
}

} // namespace

frmListado* GenerarListado(short numero)
{
    gNumeroListado = numero;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    frmListado* frm = nullptr;
    if (numero == 35) {
        gPersonalizado().Imprimir();
        frm = mostrar(QStringLiteral("Personalizado"), true);
    } else if (numero == 106) {
        const QString titulo = QStringLiteral("Series gráficas");
        CListado::ListSerieGrafica(titulo);
        frm = mostrar(titulo, false);
    }
    QGuiApplication::restoreOverrideCursor();
    return frm;
}

} // namespace basListados
