#include "events/frmPrimerOrdeno.h"

#include "common/TextoNumerico.h"
#include "common/basDisenoVentanas.h"
#include "events/BotonesDialogo.h"
#include "data/Trampa.h"
#include "data/basDatosFinca.h"
#include "events/DiaEvento.h"
#include "events/PrimerOrdeno.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

frmPrimerOrdeno::frmPrimerOrdeno(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmPrimerOrdeno");
    setWindowTitle(QString::fromUtf8("Primer Ordeño"));
    setModal(true);

    cboAnimal = new controls::ComboBox(this);
    cboAnimal->setObjectName("cboAnimal");
    cboAnimal->setMinimumWidth(200);
    txtMicrochip = new QLineEdit(this);
    txtMicrochip->setObjectName("txtMicrochip");
    dpFecha = new controls::DatePicker(this);
    dpFecha->setObjectName("dpFecha");
    txtLitros = new QLineEdit(this);
    txtLitros->setObjectName("txtLitros");

    auto* campos = new QGridLayout;
    int fila = 0;
    for (auto [texto, control] : {std::pair<const char*, QWidget*>{"Animal", cboAnimal}, {"Microchip", txtMicrochip},
                                  {"Fecha", dpFecha}, {"Litros", txtLitros}}) {
        campos->addWidget(new QLabel(texto, this), fila, 0);
        campos->addWidget(control, fila++, 1);
    }
    auto* botones = BotonesDialogo::fila(this, {{"btnGrabar", "Grabar"}, {"btnCancelar", "Cancelar"}});
    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addLayout(campos);
    cuerpo->addLayout(botones);

    connect(findChild<QPushButton*>("btnGrabar"), &QPushButton::clicked, this, &frmPrimerOrdeno::btnGrabar_Click);
    connect(findChild<QPushButton*>("btnCancelar"), &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrimerOrdeno::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        Form_Load();
    basFunciones::CentrarFormulario(this);
}

void frmPrimerOrdeno::Form_Load()
{
    bolExito = false;
    Trampa t("Form_Load", "frmPrimerOrdeno");
    t.paso(1, [&] {
        QDate fecha = QDate::fromString(strFecha.trimmed(), "dd/MM/yyyy");
        if (!fecha.isValid())
            fecha = DiaEvento::dia(strFecha);
        if (fecha.isValid())
            dpFecha->setDate(fecha);
        cboAnimal->Clear();
        basDatos::CargarComboPorColumnas("Animales", 0, 1, "Nombre", "Sexo <> 0 AND Fechadesalida IS NULL", *cboAnimal);
        cboAnimal->setListIndex(-1);
        const int id = static_cast<int>(std::lround(IDAnimal));
        for (int i = 0; i < cboAnimal->ListCount(); ++i)
            if (cboAnimal->ItemData(i) == id) {
                cboAnimal->setListIndex(i);
                break;
            }
        txtMicrochip->setText(strMicrochip);
        // The female is the caller's: she cannot be changed here.
        cboAnimal->setEnabled(false);
    });
}

bool frmPrimerOrdeno::ValidarDatos()
{
    return cboAnimal->ListIndex() >= 0 && TextoNumerico::esNumerico(txtLitros->text()) && dpFecha->date().isValid();
}

void frmPrimerOrdeno::btnGrabar_Click()
{
    if (!ValidarDatos()) {
        dialogs::MsgBox("Error en los datos", dialogs::vbInformation);
        return;
    }
    if (!PrimerOrdeno::Grabar(cboAnimal->ItemData(cboAnimal->ListIndex()), dpFecha->date(),
                              txtLitros->text().trimmed().toDouble()))
        return;
    dialogs::MsgBox(QString::fromUtf8("Primer ordeño grabado exitósamente"), dialogs::vbInformation);
    bolExito = true;
    accept();
}
