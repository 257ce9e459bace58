#include "web/frmConexionExterna.h"

#include "data/ModoCliente.h"
#include "data/Trampa.h"
#include "data/basRegistroWindows.h"
#include "platform/dialogs/Guion.h"
#include "web/IValidadorIngreso.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmConexionExterna::frmConexionExterna(QWidget* padre)
    : QDialog(padre), txtUsuario(new QLineEdit(this)), txtPassword(new QLineEdit(this)),
      cmdAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      cmdCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("frmConexionExterna"));
    setWindowTitle(QStringLiteral("Conexión externa"));
    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdAceptar->setDefault(true);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuario"), txtUsuario);
    campos->addRow(QStringLiteral("Contraseña"), txtPassword);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(campos);
    capa->addLayout(botones);
    setTabOrder(txtUsuario, txtPassword);
    setTabOrder(txtPassword, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

bool frmConexionExterna::AutorizadoIngreso()
{
    if (!gModoNubrecia)
        return false;
    bool autorizado = false;
    Trampa t("AutorizadoIngreso", "frmConexionExterna");
    t.paso(1, [&] { autorizado = IValidadorIngreso::actual()->ValidarConexionNubrecia(txtUsuario->text(), txtPassword->text()); });
    // A failure never admits the user.
    return autorizado && !t.salio() && t.fallos() == 0;
}

void frmConexionExterna::cmdAceptar_Click()
{
    bAutorizado = AutorizadoIngreso();
    if (bAutorizado) {
        Trampa t("cmdAceptar_Click", "frmConexionExterna");
        t.paso(1, [&] { basRegistroWindows::GuardarCredencialesExternas(txtUsuario->text(), txtPassword->text()); });
    }
    hide();
    done(QDialog::Accepted);
}

void frmConexionExterna::cmdCancelar_Click()
{
    bCancelado = true;
    hide();
    done(QDialog::Rejected);
}

void frmConexionExterna::mostrarModal()
{
    bAutorizado = false;
    bCancelado = false;
    if (!dialogs::Guion::activo()) {
        exec();
        return;
    }
    const QString respuesta =
        dialogs::Guion::tomar({QStringLiteral("ConexionExterna"), windowTitle(), windowTitle(), 0}).toString();
    if (respuesta.isEmpty()) {
        cmdCancelar_Click();
        return;
    }
    const qsizetype salto = respuesta.indexOf('\n');
    txtUsuario->setText(respuesta.left(salto));
    txtPassword->setText(salto < 0 ? QString() : respuesta.mid(salto + 1));
    cmdAceptar_Click();
}
