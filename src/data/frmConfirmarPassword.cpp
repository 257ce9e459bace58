#include "data/frmConfirmarPassword.h"

#include "data/EntradaClave.h"
#include "data/Trampa.h"
#include "platform/dialogs/MsgBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmConfirmarPassword::frmConfirmarPassword(QWidget* padre) : QDialog(padre)
{
    setObjectName("frmConfirmarPassword");
    setWindowTitle(QString::fromUtf8("Confirmar contraseña"));
    setModal(true);

    auto* lblTitulo = new QLabel(QString::fromUtf8("Contraseñas de usuario"), this);
    lblTitulo->setObjectName("lblTitulo");
    m_lblUsuario = new QLabel(this);
    m_lblUsuario->setObjectName("lblUsuario");
    m_txtContrasena = new QLineEdit(this);
    m_txtContrasena->setObjectName("txtContrasena");
    EntradaClave::configurar(*m_txtContrasena);
    m_txtContrasenaConfirmar = new QLineEdit(this);
    m_txtContrasenaConfirmar->setObjectName("txtContrasenaConfirmar");
    EntradaClave::configurar(*m_txtContrasenaConfirmar);
    auto* cmdAceptar = new QPushButton("Aceptar", this);
    cmdAceptar->setObjectName("cmdAceptar");
    auto* cmdCacelar = new QPushButton("Cancelar", this);
    cmdCacelar->setObjectName("cmdCacelar");
    // Neither button answers Enter or Escape.
    cmdAceptar->setAutoDefault(false);
    cmdCacelar->setAutoDefault(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblTitulo, 0, 0, 1, 2);
    rejilla->addWidget(new QLabel("Usuario", this), 1, 0);
    rejilla->addWidget(m_lblUsuario, 1, 1);
    rejilla->addWidget(new QLabel(QString::fromUtf8("Ingrese la contraseña"), this), 2, 0);
    rejilla->addWidget(m_txtContrasena, 2, 1);
    rejilla->addWidget(new QLabel(QString::fromUtf8("Confirmar la contraseña"), this), 3, 0);
    rejilla->addWidget(m_txtContrasenaConfirmar, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCacelar);
    rejilla->addLayout(botones, 4, 0, 1, 2);

    setTabOrder(m_txtContrasena, m_txtContrasenaConfirmar);
    setTabOrder(m_txtContrasenaConfirmar, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCacelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmConfirmarPassword::cmdAceptar_Click);
    connect(cmdCacelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmConfirmarPassword::setUsuario(const QString& usuario)
{
    m_usuario = usuario;
    m_lblUsuario->setText(usuario);
}

void frmConfirmarPassword::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EntradaClave::centrar(*this);
    m_lblUsuario->setText(m_usuario);
}

void frmConfirmarPassword::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_lblUsuario->setText(m_usuario);
}

void frmConfirmarPassword::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString frmConfirmarPassword::ValidarCampos() const
{
    // The texts are taken as typed: no trimming and no length rule here.
    QString mensajes;
    const QString clave = m_txtContrasena->text();
    const QString confirmacion = m_txtContrasenaConfirmar->text();
    if (clave.isEmpty())
        mensajes += QString::fromUtf8("Debe ingresar la contraseña.\r\n");
    if (confirmacion.isEmpty())
        mensajes += QString::fromUtf8("Debe confirmar la contraseña.\r\n");
    if (!clave.isEmpty() && !confirmacion.isEmpty() && clave != confirmacion)
        mensajes += QString::fromUtf8(
            "La contraseña ingresada no coincide con la confirmación. Por favor ingréselas de nuevo.\r\n");
    return mensajes;
}

void frmConfirmarPassword::cmdAceptar_Click()
{
    const QString mensajes = ValidarCampos();
    if (!mensajes.isEmpty()) {
        dialogs::MsgBox(mensajes, dialogs::vbOKOnly);
        return;
    }
    AsignarPassword();
}

void frmConfirmarPassword::AsignarPassword()
{
    Trampa t("AsignarPassword", "frmConfirmarPassword");
    if (!t.paso(1, [&] {
            QString clave = m_txtContrasena->text();
            emit Aceptar(clave);
        }))
        return;
    t.paso(1, [&] {
        m_txtContrasena->clear();
        m_txtContrasenaConfirmar->clear();
        accept();
    });
}
