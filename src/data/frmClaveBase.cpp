#include "data/frmClaveBase.h"

#include "data/EntradaClave.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/settings/Instalacion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString avisoDefinir()
{
    return QString::fromUtf8("Defina el password de los reportes de economía y no lo olvide: recuperar un "
                             "password perdido es un servicio de soporte con costo.");
}

QString avisoPedir()
{
    const auto& i = settings::Instalacion::actual();
    const QString contacto = i.valor("Soporte", "Contacto");
    const QString tarifa = i.valor("Soporte", "Tarifa");
    QString t = QString::fromUtf8("Si olvidó el password, solicite a soporte técnico que lo restablezca");
    if (!contacto.isEmpty())
        t += " (" + contacto + ")";
    if (!tarifa.isEmpty())
        t += QString::fromUtf8("; el servicio tiene un costo de ") + tarifa;
    return t + ".";
}

} // namespace

frmClaveBase::frmClaveBase(const QString& nombre, bool definir, QWidget* padre) : QDialog(padre)
{
    setObjectName(nombre);
    setModal(true);

    auto* imagen = new QLabel(this);
    imagen->setObjectName("Image1");
    auto* rejilla = new QGridLayout;
    int fila = 0;
    if (!definir) {
        auto* lbl = new QLabel(QString::fromUtf8("Ingrese la contraseña."), this);
        lbl->setObjectName("lblIngrese");
        rejilla->addWidget(lbl, fila++, 0, 1, 2);
    }
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName("txtPassword");
    EntradaClave::configurar(*m_txtPassword);
    rejilla->addWidget(new QLabel("Password", this), fila, 0);
    rejilla->addWidget(m_txtPassword, fila++, 1);
    if (definir) {
        m_txtConfirmacion = new QLineEdit(this);
        m_txtConfirmacion->setObjectName("txtConfirmacionPassword");
        EntradaClave::configurar(*m_txtConfirmacion);
        rejilla->addWidget(new QLabel(QString::fromUtf8("Confirmación password"), this), fila, 0);
        rejilla->addWidget(m_txtConfirmacion, fila++, 1);
    }
    m_aviso = new QLabel(definir ? avisoDefinir() : avisoPedir(), this);
    m_aviso->setObjectName("lblAviso");
    m_aviso->setWordWrap(true);
    rejilla->addWidget(m_aviso, fila++, 0, 1, 2);

    auto* cmdAceptar = new QPushButton("Aceptar", this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setDefault(true);
    auto* cmdCancelar = new QPushButton("Cancelar", this);
    cmdCancelar->setObjectName("cmdCancelar");
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    rejilla->addLayout(botones, fila, 0, 1, 2);

    auto* cuerpo = new QHBoxLayout(this);
    cuerpo->addWidget(imagen);
    cuerpo->addLayout(rejilla);

    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &frmClaveBase::reject);
}

void frmClaveBase::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    EntradaClave::centrar(*this);
}

void frmClaveBase::reject()
{
    m_bAceptar = false;
    m_txtPassword->clear();
    if (m_txtConfirmacion)
        m_txtConfirmacion->clear();
    QDialog::reject();
}

void frmClaveBase::Mensaje(const QString& texto, int icono)
{
    dialogs::MsgBox(texto, dialogs::vbOKOnly | icono, dialogs::tituloPrograma());
}

bool frmClaveBase::ComprobarDefinicion()
{
    const QString recortada = m_txtPassword->text().trimmed();
    if (recortada.isEmpty()) {
        Mensaje("Debe ingresar el password.", dialogs::vbExclamation);
        m_txtPassword->setFocus();
        return false;
    }
    if (recortada.size() < 6) {
        Mensaje(QString::fromUtf8("El password debe tener 6 o más caracteres."), dialogs::vbExclamation);
        m_txtPassword->setFocus();
        return false;
    }
    if (m_txtConfirmacion->text() != m_txtPassword->text()) {
        Mensaje(QString::fromUtf8("La confirmación del password no coincide."), dialogs::vbExclamation);
        m_txtConfirmacion->setFocus();
        return false;
    }
    return true;
}

bool frmClaveBase::ComprobarIngreso()
{
    if (m_txtPassword->text().trimmed().isEmpty()) {
        Mensaje("Debe ingresar el password.", dialogs::vbExclamation);
        m_txtPassword->setFocus();
        return false;
    }
    return true;
}

void frmClaveBase::Aceptado()
{
    m_bAceptar = true;
    // The typed text does not outlive its use.
    m_txtPassword->clear();
    if (m_txtConfirmacion)
        m_txtConfirmacion->clear();
    accept();
}
