#include "data/frmEconomiaCrearClave.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/crypto/PasswordHash.h"

#include <QLineEdit>

frmEconomiaCrearClave::frmEconomiaCrearClave(QWidget* padre) : frmClaveBase("frmEconomiaCrearClave", true, padre)
{
    setWindowTitle(QString::fromUtf8("Password Economía"));
}

void frmEconomiaCrearClave::cmdAceptar_Click()
{
    Trampa t("cmdAceptar_Click", "frmEconomiaCrearClave");
    bool valido = false;
    if (!t.paso(1, [&] { valido = ComprobarDefinicion(); }) || !valido)
        return;
    if (!t.paso(2, [&] {
            if (!gConexionADO)
                throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
            gConexionADO->Execute("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)",
                                  {QStringLiteral("PasswordEconomia"),
                                   crypto::PasswordHash::proteger(txtPassword()->text())});
        }))
        return;
    t.paso(2, [&] { Aceptado(); });
}
