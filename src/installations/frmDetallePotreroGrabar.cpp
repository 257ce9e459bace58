// "Grabar" of the installation record card: the grid's pending row first, then the header when
// it changed and the review fields on their tab, as one action; the installations window
// follows, and a new installation gains its further tabs.
#include "installations/frmDetallePotrero.h"

#include "common/BusquedaValores.h"
#include "data/AccionUsuario.h"
#include "data/Trampa.h"
#include "installations/CabeceraPotrero.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/frmPotreros.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString Objeto = QStringLiteral("frmDetallePotrero");

// The hourglass for as long as the save runs.
struct RelojDeArena {
    RelojDeArena() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QGuiApplication::restoreOverrideCursor(); }
};

int32_t elegido(const controls::ComboBox& c)
{
    const int i = c.ListIndex();
    return i < 0 ? 0 : c.ItemData(i);
}

} // namespace

void frmDetallePotrero::cmdApply_Click()
{
    RelojDeArena reloj;
    Trampa t(QStringLiteral("cmdApply_Click"), Objeto);
    // A row that the grid's checks hold back ends the save; they showed their messages.
    bool comprometida = true;
    if (!t.paso(1, [&] {
            try {
                if (paneles->currentWidget() == picPotrero[2])
                    grdPotreros->Update();
            } catch (const ErrorEjecucion& e) {
                if (e.numero() != grid::ErrorGrid::ActualizacionCancelada)
                    throw;
                comprometida = false;
            }
        })
        || !comprometida)
        return;

    AccionUsuario accion;
    if (gDatosModificados) {
        CabeceraPotrero c;
        c.nombre = txtPotrero->text();
        c.tipoElegido = cboTipoInstalacion->ListIndex() >= 0;
        c.tipo = elegido(*cboTipoInstalacion);
        c.tipoVisible = !cboTipoInstalacion->currentText().isEmpty();
        c.esRaiz = !txtTipoInstalacion->text().isEmpty();
        c.galponHabilitado = cboGalpon->isEnabled();
        c.galponElegido = cboGalpon->ListIndex() >= 0;
        c.galpon = elegido(*cboGalpon);
        c.corralHabilitado = cboCorral->isEnabled();
        c.corralElegido = cboCorral->ListIndex() >= 0;
        c.corral = elegido(*cboCorral);
        c.sensor = elegido(*cboSensorITH);
        int32_t padre = 0;
        QString rechazo;
        if (!t.paso(2, [&] { rechazo = CabeceraPotreroGuardar::validar(c, gIDPotreroActual, padre); }))
            return;
        if (!rechazo.isEmpty()) {
            dialogs::MsgBox(rechazo, dialogs::vbOKOnly);
            return;
        }
        t.setPaso(3);
        if (!CabeceraPotreroGuardar::guardar(c, padre, gIDPotreroActual, t))
            return;
    }
    bool resenaGuardada = false;
    if (pestanaActual() == QLatin1String("Resena")) {
        // Without a grazing type chosen (an empty list of them) the review fields are not
        // stored and the new installation gains no tabs; the save then does not confirm.
        if (cboPastoreo->ListIndex() >= 0) {
            const ResenaPotrero r{txtArea->text(), txtFuentes->text(), txtPasto->text(), txtTopografia->text(),
                                  txtTipoPiso->text()};
            t.setPaso(4);
            if (!CabeceraPotreroGuardar::guardarResena(r, gIDPotreroActual, t))
                return;
            resenaGuardada = true;
        }
    }
    if (!accion.confirmar(t, 5))
        return;
    t.paso(6, [&] {
        if (gDatosModificados && ventanaPotreros) {
            ventanaPotreros->lvwPotreros->Clear();
            ventanaPotreros->tvwGalpones->Clear();
            ventanaPotreros->CargarPotreros();
        }
    });
    if (pestanaActual() == QLatin1String("Resena") && !resenaGuardada)
        return;
    if (resenaGuardada && tabPotrero->TabsCount() == 1) {
        tabPotrero->TabsAdd(QStringLiteral("Pastoreo"), QStringLiteral("Pastoreo"), QString(), 1);
        tabPotrero->TabsAdd(QStringLiteral("Labores"), QStringLiteral("Labores"), QString(), 2);
        tabPotrero->TabsAdd(QStringLiteral("Aforos"), QStringLiteral("Aforos"), QString(), 3);
    }
    dialogs::MsgBox(QStringLiteral("Creación o modificación realizada."), dialogs::vbInformation);
    cmdApply->setEnabled(false);
    cmdCancel->setText(QStringLiteral("Cerrar"));
}
