#include "animals/frmTransferenciaNombres.h"

#include "animals/NombreTransferencia.h"
#include "data/ConexionFinca.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTransferenciaNombres::frmTransferenciaNombres(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmTransferenciaNombres"));
    setWindowTitle(QString::fromUtf8("Validación de nombres en transferencias"));
    Label = new QLabel(QStringLiteral("Label3"), this);
    Label->setObjectName(QStringLiteral("Label"));
    Label->setWordWrap(true);
    chkMismoAnimal = new QCheckBox(QStringLiteral("Es el mismo animal"), this);
    chkMismoAnimal->setObjectName(QStringLiteral("chkMismoAnimal"));
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    txtNombreAnimalOrigen = new QLineEdit(Frame2);
    txtNombreAnimalOrigen->setObjectName(QStringLiteral("txtNombreAnimalOrigen"));
    txtNombreAnimalDestino = new QLineEdit(Frame2);
    txtNombreAnimalDestino->setObjectName(QStringLiteral("txtNombreAnimalDestino"));
    auto* nombres = new QFormLayout(Frame2);
    nombres->addRow(QStringLiteral("Nombre Animal Finca Origen:"), txtNombreAnimalOrigen);
    nombres->addRow(QStringLiteral("Nombre Animal Finca Destino:"), txtNombreAnimalDestino);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(Label);
    capa->addWidget(chkMismoAnimal);
    capa->addWidget(Frame2);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cmdAceptar);
    capa->addLayout(pie);
    setMinimumWidth(460);

    connect(chkMismoAnimal, &QCheckBox::clicked, this, [this] { chkMismoAnimal_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
}

frmTransferenciaNombres::~frmTransferenciaNombres() = default;

void frmTransferenciaNombres::preparar(const QString& pregunta, const QString& nombre)
{
    Label->setText(pregunta);
    txtNombreAnimalOrigen->setText(nombre);
    txtNombreAnimalDestino->setText(nombre);
}

bool frmTransferenciaNombres::mismoAnimal() const
{
    return chkMismoAnimal->isChecked();
}

QString frmTransferenciaNombres::nombreDestino() const
{
    return txtNombreAnimalDestino->text().trimmed();
}

void frmTransferenciaNombres::chkMismoAnimal_Click()
{
    const bool mismo = chkMismoAnimal->isChecked();
    Frame2->setEnabled(!mismo);
    txtNombreAnimalDestino->setText(mismo ? txtNombreAnimalOrigen->text() : QString());
    QPalette p = txtNombreAnimalDestino->palette();
    p.setColor(QPalette::Base, palette().color(mismo ? QPalette::Window : QPalette::Base));
    txtNombreAnimalDestino->setPalette(p);
}

void frmTransferenciaNombres::cmdAceptar_Click()
{
    if (!chkMismoAnimal->isChecked() && !ValidarNombreDestino())
        return;
    m_aceptado = true;
    accept();
}

bool frmTransferenciaNombres::ValidarNombreDestino()
{
    // A nameless animal could never be told apart: a name is required.
    if (nombreDestino().isEmpty()) {
        dialogs::MsgBox(QStringLiteral("Debe ingresar el nombre del animal."), dialogs::vbOKOnly);
        return false;
    }
    db::Conexion& finca = m_destino ? *m_destino : *gBaseDatos->conexion();
    if (NombreTransferencia::Libre(finca, nombreDestino()))
        return true;
    dialogs::MsgBox(QStringLiteral("El nombre del animal ingresado ya se encuentra dentro de la finca."), dialogs::vbOKOnly);
    return false;
}
