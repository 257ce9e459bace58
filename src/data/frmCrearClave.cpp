#include "data/frmCrearClave.h"

#include "data/CParametrosVarios.h"
#include "data/Trampa.h"
#include "platform/crypto/PasswordHash.h"

#include <QLineEdit>

frmCrearClave::frmCrearClave(QWidget* padre) : frmClaveBase("frmCrearClave", true, padre)
{
    setiTipoPassword(0);
}

void frmCrearClave::setiTipoPassword(int tipo)
{
    m_tipo = tipo;
    setWindowTitle(tipo == 1 ? QStringLiteral("Password contabilidad") : QString::fromUtf8("Password economía"));
}

void frmCrearClave::cmdAceptar_Click()
{
    Trampa t("cmdAceptar_Click", "frmCrearClave");
    bool valido = false;
    if (!t.paso(1, [&] { valido = ComprobarDefinicion(); }) || !valido)
        return;
    if (!t.paso(2, [&] {
            const QString protegido = crypto::PasswordHash::proteger(txtPassword()->text());
            auto parametros = CParametrosVarios::Instancia();
            if (m_tipo == 1)
                parametros->setPasswordContabilidad(protegido);
            else
                parametros->setPasswordEconomia(protegido);
        }))
        return;
    t.paso(2, [&] { Aceptado(); });
}
