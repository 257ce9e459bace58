#include "events/frmEventos.h"

#include "common/RegistroEliminado.h"
#include "common/basDisenoVentanas.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {

const QString Objeto = QStringLiteral("frmEventos");
constexpr int TablaEvento = 40;
// Measures of the layout, in twips.
constexpr int AnchoMinimo = 9200;
constexpr int AltoMinimo = 2000;
constexpr int MargenAncho = 240;
constexpr int MargenAlto = 735;
constexpr int BotonDesdeAbajo = 495;
constexpr int BotonDesdeDerecha = 1095;

} // namespace

frmEventos::frmEventos(QWidget* padre) : QWidget(padre)
{
    setObjectName("frmEventos");
    setWindowTitle("Eventos");
    grdEventos = new grid::DataGrid(this);
    grdEventos->setObjectName("grdEventos");
    cmdCerrar = new QPushButton("Cerrar", this);
    cmdCerrar->setObjectName("cmdCerrar");
    cmdCerrar->resize(twips::aPixeles(975), twips::aPixeles(375));
    connect(cmdCerrar, &QPushButton::clicked, this, [this] {
        Trampa t("ERRcmdCerrar_Click", Objeto);
        t.paso(0, [&] { close(); });
    });
    connect(grdEventos, &grid::DataGrid::BeforeUpdate, this, &frmEventos::grdEventos_BeforeUpdate);
    connect(grdEventos, &grid::DataGrid::BeforeDelete, this, &frmEventos::grdEventos_BeforeDelete);
    resize(twips::aPixeles(AnchoMinimo), twips::aPixeles(4500));
}

void frmEventos::Form_Load()
{
    Trampa t("Form_Load", Objeto);
    t.paso(0, [&] {
        basFunciones::ModificarDisenoGrid(*grdEventos);
        grdEventos->setDataSource(ConexionesAbiertas::ado().abrirRecordset(
            "SELECT IDEvento, Fecha, Nombre, Comentarios, Modificado FROM Evento"));
        grdEventos->setAllowAddNew(true);
        grdEventos->setAllowUpdate(true);
        grdEventos->setAllowDelete(true);
        grdEventos->Refresh();
        AlistarRejilla();
    });
}

void frmEventos::AlistarRejilla()
{
    Trampa t("AlistarRejilla", Objeto);
    t.paso(0, [&] {
        struct {
            const char* caption;
            int ancho;    // 0: hidden
            int largo;    // longest text, 0 none
        } columnas[] = {{"IDEvento", 0, 0}, {"Fecha", 2000, 0}, {"Nombre", 2000, 20}, {"Comentarios", 5000, 255},
                        {"Modificado", 0, 0}};
        for (int i = 0; i < 5; ++i) {
            grid::Column& c = grdEventos->Columns(i);
            c.setCaption(columnas[i].caption);
            c.setVisible(columnas[i].ancho > 0);
            if (columnas[i].ancho > 0)
                c.setWidth(columnas[i].ancho);
            if (columnas[i].largo > 0) {
                c.setAlignment(grid::dbgLeft);
                c.setDataWidth(columnas[i].largo);
            }
        }
        grdEventos->Columns(1).setNumberFormat("dd-MMM-yyyy");
    });
}

void frmEventos::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Form_Resize();
}

void frmEventos::Form_Resize()
{
    Trampa t("Form_Resize", Objeto);
    t.paso(0, [&] {
        const int alto = twips::desdePixeles(height());
        if (isMinimized() || alto <= MargenAlto)
            return;
        if (twips::desdePixeles(width()) < AnchoMinimo) {
            resize(twips::aPixeles(AnchoMinimo), height());
            return;
        }
        if (alto < AltoMinimo) {
            resize(width(), twips::aPixeles(AltoMinimo));
            return;
        }
        const int ancho = twips::desdePixeles(width());
        grdEventos->setGeometry(twips::aPixeles(MargenAncho / 2), twips::aPixeles(MargenAncho / 2),
                                twips::aPixeles(ancho - MargenAncho), twips::aPixeles(alto - MargenAlto));
        cmdCerrar->move(twips::aPixeles(ancho - BotonDesdeDerecha), twips::aPixeles(alto - BotonDesdeAbajo));
    });
}

bool frmEventos::validarFila()
{
    if (grdEventos->Columns(1).Value().sinValor() || grdEventos->Columns(1).Value().toString().trimmed().isEmpty()) {
        dialogs::MsgBox("Debe registrar la fecha", dialogs::vbCritical);
        return false;
    }
    if (grdEventos->Columns(2).Value().toString().trimmed().isEmpty()) {
        dialogs::MsgBox("Debe registrar el nombre del evento", dialogs::vbCritical);
        return false;
    }
    return true;
}

void frmEventos::grdEventos_BeforeUpdate(bool& cancel)
{
    if (!validarFila()) {
        cancel = true;
        return;
    }
    grdEventos->Columns(4).setValue(Variant(Fecha::ahora()));
}

void frmEventos::grdEventos_BeforeDelete(bool& cancel)
{
    // The synchronisation learns of the deletion from its record, written before the row goes.
    Trampa t("grdEventos_BeforeDelete", Objeto);
    if (!t.paso(0, [&] {
            auto rs = ConexionesAbiertas::ado().abrirRecordset("SELECT GuidEvento FROM Evento WHERE IDEvento = ?",
                                                               {grdEventos->Columns(0).Value()});
            if (rs->Eof())
                return;
            QString guid = rs->valor(0).toString();
            basFunciones::RegistrarEliminado(TablaEvento, guid, 0);
        }))
        cancel = true;
}
