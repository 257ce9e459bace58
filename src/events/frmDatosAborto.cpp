#include "events/frmDatosAborto.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

frmDatosAborto::frmDatosAborto(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmDatosAborto");
    setWindowTitle(QStringLiteral("Edad"));
    setModal(true);
    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName("lblMensaje");
    lblMensaje->setWordWrap(true);
    auto* etiquetaEdad = new QLabel(QStringLiteral("Edad"), this);
    etiquetaEdad->setObjectName("Label1");
    txtEdadAborto = new QLineEdit(this);
    txtEdadAborto->setObjectName("txtEdadAborto");
    auto* etiquetaObs = new QLabel(QStringLiteral("Observaciones"), this);
    etiquetaObs->setObjectName("Label2");
    txtObservaciones = new QLineEdit(this);
    txtObservaciones->setObjectName("txtObservaciones");
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblMensaje, 0, 0, 1, 2);
    rejilla->addWidget(etiquetaEdad, 1, 0);
    rejilla->addWidget(txtEdadAborto, 1, 1);
    rejilla->addWidget(etiquetaObs, 2, 0);
    rejilla->addWidget(txtObservaciones, 2, 1);
    rejilla->addWidget(cmdAceptar, 3, 1, Qt::AlignRight);
    setMinimumWidth(360);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmDatosAborto::ValidarEdad);
}

void frmDatosAborto::ValidarEdad()
{
    // Only a whole number closes the window; anything else keeps it open without a word.
    static const QRegularExpression entero(QStringLiteral("^\\s*\\d+\\s*$"));
    if (entero.match(txtEdadAborto->text()).hasMatch())
        accept();
}

QString frmDatosAborto::edad() const
{
    return result() == QDialog::Accepted ? txtEdadAborto->text() : QString();
}

QString frmDatosAborto::observaciones() const
{
    return result() == QDialog::Accepted ? txtObservaciones->text() : QString();
}
