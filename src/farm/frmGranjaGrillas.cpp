// The tabs of the farm window and the grids of topography, equipment and additional data: one
// updatable recordset serves the grid of the tab chosen last.
#include "farm/frmGranja.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>
#include <QStackedLayout>

namespace {

const QString Objeto = QStringLiteral("frmGranja");

void columna(grid::DataGrid& g, int i, const QString& titulo, int ancho)
{
    grid::Column& c = g.Columns(i);
    c.setCaption(titulo);
    c.setWidth(ancho);
}

} // namespace

void frmGranja::cerrarGrilla()
{
    if (!m_rsGrilla)
        return;
    // Changes of the current row that were not written are dropped, not written.
    if (m_grillaAbierta)
        while (m_grillaAbierta->DataChanged() || m_grillaAbierta->EditActive())
            m_grillaAbierta->cancelarEdicion();
    if (m_rsGrilla->abierto() && m_rsGrilla->editando())
        m_rsGrilla->CancelUpdate();
    m_rsGrilla->Close();
    m_rsGrilla.reset();
    m_grillaAbierta = nullptr;
}

void frmGranja::abrirGrilla(grid::DataGrid* grilla, const QString& sql)
{
    m_rsGrilla = ConexionesAbiertas::ado().abrirRecordset(sql);
    m_grillaAbierta = grilla;
    grilla->ClearFields();
    grilla->setDataSource(m_rsGrilla);
    grilla->setAllowAddNew(true);
    grilla->setAllowUpdate(true);
    grilla->setAllowDelete(true);
    // Only the first two columns are the user's; stamps, GUID and key stay hidden.
    for (int i = 2; i < grilla->ColumnsCount(); ++i)
        grilla->Columns(i).setVisible(false);
}

void frmGranja::tabGranja_Click()
{
    Trampa t(QStringLiteral("tabGranja_Click"), Objeto);
    t.paso(0, [&] { cerrarGrilla(); });
    t.paso(0, [&] {
        const int pagina = m_tab->SelectedIndex();
        m_paginas->setCurrentIndex(pagina);
        const QString clave = m_tab->SelectedKey();
        if (clave == QLatin1String("Clima")) {
            abrirGrilla(m_grdTopografia, QStringLiteral("SELECT * FROM DatosFincaTopografia"));
            columna(*m_grdTopografia, 0, QStringLiteral("Descripción"), 2500);
            columna(*m_grdTopografia, 1, QStringLiteral("Porcentaje"), 1250);
            m_grdTopografia->Columns(1).setAlignment(grid::dbgCenter);
        } else if (clave == QLatin1String("Equipos")) {
            abrirGrilla(m_grdEquipos, QStringLiteral("SELECT Nombre, Valor, IDDatoEquipo FROM DatosFincaEquipos"));
            columna(*m_grdEquipos, 0, QStringLiteral("Descripción"), 2500);
            columna(*m_grdEquipos, 1, QStringLiteral("Valor"), 1250);
            m_grdEquipos->Columns(1).setHeadAlignment(grid::dbgCenter);
            m_grdEquipos->Columns(1).setNumberFormat(QStringLiteral("Currency"));
        } else if (clave == QLatin1String("Adicionales")) {
            abrirGrilla(m_grdAdicionales, QStringLiteral("SELECT * FROM DatosFincaAdicionales"));
            // Wide enough for their captions.
            columna(*m_grdAdicionales, 0, QStringLiteral("Código Parámetro"), 1800);
            columna(*m_grdAdicionales, 1, QStringLiteral("Valores"), 1200);
            m_grdAdicionales->Columns(0).setLocked(true);
            m_grdAdicionales->Columns(1).setLocked(true);
            // The parameter's name is worth showing beside its code and value.
            if (m_grdAdicionales->ColumnsCount() > 2) {
                columna(*m_grdAdicionales, 2, QStringLiteral("Parámetro"), 2500);
                m_grdAdicionales->Columns(2).setVisible(true);
            }
            m_cmdPersonalizar->setText(QStringLiteral("Personalizar"));
        }
    });
}

void frmGranja::cmdPersonalizar_Click()
{
    Trampa t(QStringLiteral("cmdPersonalizar_Click"), Objeto);
    t.paso(0, [&] {
        const bool bloquear = m_cmdPersonalizar->text() == QLatin1String("Aceptar");
        if (m_grdAdicionales->ColumnsCount() >= 2) {
            m_grdAdicionales->Columns(0).setLocked(bloquear);
            m_grdAdicionales->Columns(1).setLocked(bloquear);
        }
        m_cmdPersonalizar->setText(bloquear ? QStringLiteral("Personalizar") : QStringLiteral("Aceptar"));
    });
}
