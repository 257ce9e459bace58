#include "data/frmLoguinInterno.h"

#include "data/CLoginInterno.h"
#include "data/EntradaClave.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmLoguinInterno::frmLoguinInterno(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmLoguinInterno");
    setWindowTitle(QString::fromUtf8("Autenticación Quenzal"));
    setModal(true);

    auto* imagen = new QLabel(this);
    imagen->setObjectName("Image1");
    auto* titulo = new QLabel("Ingrese el usuario y la contraseña para ingresar el dato", this);
    titulo->setObjectName("lblTitulo");
    m_txtUsuario = new QLineEdit(this);
    m_txtUsuario->setObjectName("txtUsuario");
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName("txtPassword");
    EntradaClave::configurar(*m_txtPassword);
    auto* cmdAceptar = new QPushButton("Aceptar", this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    auto* cmdCancelar = new QPushButton("Cancelar", this);
    cmdCancelar->setObjectName("cmdCancelar");

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel("Usuario", this), 0, 0);
    campos->addWidget(m_txtUsuario, 0, 1);
    campos->addWidget(new QLabel(QString::fromUtf8("Contraseña"), this), 1, 0);
    campos->addWidget(m_txtPassword, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* cuerpo = new QGridLayout(this);
    cuerpo->addWidget(imagen, 0, 0, 3, 1);
    cuerpo->addWidget(titulo, 0, 1);
    cuerpo->addLayout(campos, 1, 1);
    cuerpo->addLayout(botones, 2, 1);

    setTabOrder(m_txtUsuario, m_txtPassword);
    setTabOrder(m_txtPassword, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmLoguinInterno::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLoguinInterno::cmdCancelar_Click);

    // Load: propose the last user accepted on this workstation.
    m_txtUsuario->setText(LoginInterno()->UsuarioUltimo());
}

frmLoguinInterno::~frmLoguinInterno() = default;

std::shared_ptr<CLoginInterno> frmLoguinInterno::LoginInterno()
{
    if (!m_login)
        m_login = std::make_shared<CLoginInterno>();
    return m_login;
}

void frmLoguinInterno::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EntradaClave::centrar(*this);
}

void frmLoguinInterno::cmdAceptar_Click()
{
    LoginInterno()->setUsuario(m_txtUsuario->text());
    LoginInterno()->setPassword(m_txtPassword->text());
    LoginInterno()->LoguearUsuario();
    // The typed password is not kept in the window.
    m_txtPassword->clear();
    accept();
}

void frmLoguinInterno::cmdCancelar_Click()
{
    LoginInterno()->setAceptar(false);
    QDialog::reject();
}

void frmLoguinInterno::reject()
{
    cmdCancelar_Click();
}
