#include "events/frmDatosAborto.h"

#include "common/TextoNumerico.h"
#include "events/BotonesDialogo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDatosAborto::frmDatosAborto(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmDatosAborto");
    setWindowTitle("Edad");
    setModal(true);

    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName("lblMensaje");
    lblMensaje->setWordWrap(true);
    lblMensaje->setMinimumWidth(280);
    auto* label1 = new QLabel("Edad", this);
    label1->setObjectName("Label1");
    txtEdadAborto = new QLineEdit(this);
    txtEdadAborto->setObjectName("txtEdadAborto");
    txtEdadAborto->installEventFilter(this);
    auto* label2 = new QLabel("Observaciones", this);
    label2->setObjectName("Label2");
    txtObservaciones = new QLineEdit(this);
    txtObservaciones->setObjectName("txtObservaciones");

    auto* campos = new QGridLayout;
    campos->addWidget(label1, 0, 0);
    campos->addWidget(txtEdadAborto, 0, 1);
    campos->addWidget(label2, 1, 0);
    campos->addWidget(txtObservaciones, 1, 1);
    auto* botones = BotonesDialogo::fila(this, {{"cmdAceptar", "Aceptar"}});
    connect(findChild<QPushButton*>("cmdAceptar"), &QPushButton::clicked, this, &frmDatosAborto::cmdAceptar_Click);

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(lblMensaje);
    cuerpo->addLayout(campos);
    cuerpo->addLayout(botones);
}

bool frmDatosAborto::eventFilter(QObject* objeto, QEvent* evento)
{
    // Typed characters other than "/" and the digits are dropped, backspace included.
    if (objeto == txtEdadAborto && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (!texto.isEmpty() && (texto.at(0).unicode() < '/' || texto.at(0).unicode() > '9'))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmDatosAborto::cmdAceptar_Click()
{
    if (TextoNumerico::esNumerico(txtEdadAborto->text()))
        accept();
}

void frmDatosAborto::reject()
{
    // Closed without accepting: the caller reads no age and no remarks.
    txtEdadAborto->clear();
    txtObservaciones->clear();
    QDialog::reject();
}
