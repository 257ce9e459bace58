#include "animals/frmSelectRaza.h"

#include "common/basDisenoVentanas.h"
#include "platform/grid/DataGrid.h"

#include <QEvent>
#include <QShowEvent>
#include <QVBoxLayout>

frmSelectRaza::frmSelectRaza(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectRaza"));
    m_grdRazas = new grid::DataGrid(this);
    m_grdRazas->setObjectName(QStringLiteral("grdRazas"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_grdRazas);
}

void frmSelectRaza::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        basFunciones::ModificarDisenoGrid(*m_grdRazas);
}

void frmSelectRaza::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        close();
}
