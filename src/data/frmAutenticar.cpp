#include "data/frmAutenticar.h"

#include "data/CParametrosVarios.h"
#include "data/Trampa.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/dialogs/MsgBox.h"

#include <QLineEdit>

frmAutenticar::frmAutenticar(QWidget* padre) : frmClaveBase("frmAutenticar", false, padre)
{
    setWindowTitle(QString::fromUtf8("Autenticación Economía"));
}

void frmAutenticar::cmdAceptar_Click()
{
    Trampa t("cmdAceptar_Click", "frmAutenticar");
    bool valido = false;
    if (!t.paso(1, [&] { valido = ComprobarIngreso(); }) || !valido)
        return;
    QString almacenado;
    // A holder of its own, loaded now, so the check sees the table as stored.
    if (!t.paso(1, [&] {
            CParametrosVarios parametros;
            almacenado = m_tipo == 1 ? parametros.PasswordContabilidad() : parametros.PasswordEconomia();
        }))
        return;
    crypto::PasswordHash::Verificacion v;
    if (!t.paso(2, [&] { v = crypto::PasswordHash::verificar(txtPassword()->text(), almacenado); }))
        return;
    if (!v.aceptada) {
        Mensaje(QString::fromUtf8("Clave no válida."), dialogs::vbCritical);
        return;
    }
    if (v.actualizar && !t.paso(2, [&] {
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
