#include "events/frmServicios.h"

#include "common/BusquedaValores.h"
#include "common/basCombos.h"
#include "common/basDisenoVentanas.h"
#include "events/BotonesDialogo.h"
#include "events/DiaEvento.h"
#include "events/GrillaDatos.h"
#include "events/SeleccionAnimales.h"
#include "events/ServiciosMultiples.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmServicios::frmServicios(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmServicios");
    setWindowTitle(QString::fromUtf8("Servicios Múltiple"));
    setModal(true);

    auto* marco = new QGroupBox(this);
    marco->setObjectName("Frame1");
    auto* titulo = new QLabel("Servicios", marco);
    titulo->setObjectName("Label1");
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    auto* lblTrat = new QLabel("Toro", marco);
    lblTrat->setObjectName("lblTrat");
    cboToro = new controls::ComboBox(marco);
    cboToro->setObjectName("cboToro");
    cboToro->setMinimumWidth(220);
    auto* lblFecha = new QLabel("Fecha", marco);
    lblFecha->setObjectName("lblFecha");
    dpFecha = new controls::DatePicker(marco);
    dpFecha->setObjectName("dpFecha");

    auto* campos = new QGridLayout(marco);
    campos->addWidget(titulo, 0, 0, 1, 2);
    campos->addWidget(lblTrat, 1, 0);
    campos->addWidget(cboToro, 1, 1);
    campos->addWidget(lblFecha, 2, 0);
    campos->addWidget(dpFecha, 2, 1);

    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "&Aceptar"}, {"cmdCancelar", "&Cancelar"}});

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(marco);
    cuerpo->addLayout(botones);

    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmServicios::cmdAceptar_Click);
    connect(findChild<QPushButton*>("cmdCancelar"), &QPushButton::clicked, this, &QDialog::reject);

    // Load: today, and the sires that can serve today; changing the date later keeps the list.
    dpFecha->setValue(Variant(QDate::currentDate()));
    CargarCboToro();
}

void frmServicios::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    basFunciones::CentrarFormulario(this);
}

void frmServicios::CargarCboToro()
{
    basFunciones::CargarComboGral(*cboToro, "Animales", "Nombre", "IDAnimal", "Nombre", false,
                                  "Sexo = 0 AND ((Rep <> 0 AND Presente <> 0 AND Nacimiento < ?) OR EsPajilla <> 0)",
                                  {DiaEvento::hasta(dpFecha->date())});
    if (cboToro->ListCount() > 0)
        cboToro->setListIndex(0);
}

void frmServicios::cmdAceptar_Click()
{
    // Without a sire the services would name none.
    if (cboToro->ListIndex() < 0) {
        dialogs::MsgBox("Debe seleccionar un toro.", dialogs::vbInformation);
        return;
    }
    const int32_t toro = cboToro->ItemData(cboToro->ListIndex());
    const QDate fecha = dpFecha->date();
    const std::vector<int32_t> animales = SeleccionAnimales::Seleccionados(m_lista);
    if (!ServiciosMultiples::Registrar(animales, toro, fecha))
        return;  // undone: the window stays with its values
    hide();
    GrillaDatos::mostrar(
        "mnuDaReprodCalSer_Click", [&] { return ServiciosMultiples::ServiciosDelDia(animales, fecha); },
        ServiciosMultiples::DisponerGrilla);
    accept();
}
