#include "entrygrid/RegistroEntradaDatos.h"

#include "common/IDocumentoPrincipal.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "entrygrid/frmDatos.h"
#include "farm/VentanasVecinas.h"
#include "platform/grid/DataGrid.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Twips.h"

#include <QMdiSubWindow>

namespace entradaDatos {

void abrir(frmDatos* ventana, const QString& clave, const QString& titulo, const QString& ayuda)
{
    // In the work area, like the program's other windows; the window lays itself out on the tab.
    IDocumentoPrincipal::mostrarEnPrincipal(ventana);
    ventana->abrirPestana(clave, titulo);
    ventana->tabDatos->setTabToolTip(0, ayuda);
}

void abrirConControlador(frmDatos* ventana, int codigo, const QString& clave, const QString& titulo)
{
    Trampa t(QStringLiteral("abrirConControlador"), QStringLiteral("frmPrincipal"));
    IDocumentoPrincipal::mostrarEnPrincipal(ventana);
    std::shared_ptr<IGrid> controlador;
    if (!t.paso(0, [&] { controlador = basFactories::ObtenerGrilla(codigo, ventana->grdDatos); }))
        return;
    ventana->abrirPestana(clave, titulo, controlador);
}

void registrarFabricas()
{
    VentanasVecinas::registrar(QStringLiteral("frmDatos"), [](const QVariantMap& argumentos) {
        abrir(frmDatos::Instancia(), argumentos.value(QStringLiteral("clave")).toString(),
              argumentos.value(QStringLiteral("titulo")).toString(), argumentos.value(QStringLiteral("ayuda")).toString());
    });
    VentanasVecinas::registrar(QStringLiteral("DimensionarFrmDatos"), [](const QVariantMap& argumentos) {
        frmDatos* ventana = frmDatos::Instancia();
        // The frame of the work area when the window is shown in it; no correction at the
        // screen's edge.
        QWidget* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        if (!marco)
            marco = ventana;
        auto pixeles = [&](const char* nombre) { return twips::aPixeles(argumentos.value(QLatin1String(nombre)).toInt()); };
        marco->setGeometry(pixeles("Left"), pixeles("Top"), pixeles("Width"), pixeles("Height"));
    });
}

} // namespace entradaDatos
