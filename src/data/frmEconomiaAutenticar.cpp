#include "data/frmEconomiaAutenticar.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/dialogs/MsgBox.h"

#include <QLineEdit>

frmEconomiaAutenticar::frmEconomiaAutenticar(QWidget* padre) : frmClaveBase("frmEconomiaAutenticar", false, padre)
{
    setWindowTitle(QString::fromUtf8("Autenticación Economía"));
}

void frmEconomiaAutenticar::cmdAceptar_Click()
{
    Trampa t("cmdAceptar_Click", "frmEconomiaAutenticar");
    bool valido = false;
    if (!t.paso(1, [&] { valido = ComprobarIngreso(); }) || !valido)
        return;
    QString almacenado;
    if (!t.paso(2, [&] {
            if (!gConexionADO)
                throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
            auto rs = gConexionADO->abrirRecordset("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?",
                                                   {QStringLiteral("PasswordEconomia")});
            if (!rs->Eof())
                almacenado = rs->valor("Valor").toString();
            rs->Close();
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
            CParametrosVarios::Instancia()->setPasswordEconomia(crypto::PasswordHash::proteger(txtPassword()->text()));
        }))
        return;
    t.paso(2, [&] { Aceptado(); });
}
