#include "data/basClavesPantalla.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "data/VentanaModal.h"
#include "data/frmAutenticar.h"
#include "data/frmCrearClave.h"
#include "data/frmEconomiaAutenticar.h"
#include "data/frmEconomiaCrearClave.h"

namespace basClavesPantalla {

namespace {

// The farm file for which each password was accepted; empty when none.
QString& fincaContabilidad()
{
    static QString f;
    return f;
}

QString& fincaEconomia()
{
    static QString f;
    return f;
}

QString fincaAbierta()
{
    return ConexionFinca::abierta() ? gBaseDatos->Name() : QString();
}

bool vigente(const QString& finca)
{
    return !finca.isEmpty() && finca == fincaAbierta();
}

template <class Ventana>
bool mostrar(Ventana& ventana)
{
    VentanaModal::mostrar(ventana);
    return ventana.bAceptar();
}

} // namespace

bool ContabilidadAceptada()
{
    return vigente(fincaContabilidad());
}

bool EconomiaAceptada()
{
    return vigente(fincaEconomia());
}

void OlvidarClaves()
{
    fincaContabilidad().clear();
    fincaEconomia().clear();
}

bool PedirClaveContabilidad(QWidget* padre)
{
    if (ContabilidadAceptada())
        return true;
    bool aceptada = false;
    if (CParametrosVarios::Instancia()->PasswordContabilidad().isEmpty()) {
        frmCrearClave ventana(padre);
        ventana.setiTipoPassword(1);
        aceptada = mostrar(ventana);
    } else {
        frmAutenticar ventana(padre);
        ventana.setiTipoAutenticacion(1);
        ventana.setWindowTitle(QString::fromUtf8("Autenticación contabilidad"));
        aceptada = mostrar(ventana);
    }
    if (aceptada)
        fincaContabilidad() = fincaAbierta();
    return aceptada;
}

bool PedirClaveEconomia(QWidget* padre)
{
    if (EconomiaAceptada())
        return true;
    bool aceptada = false;
    if (CParametrosVarios::Instancia()->PasswordEconomia().isEmpty()) {
        frmCrearClave ventana(padre);
        aceptada = mostrar(ventana);
    } else {
        frmAutenticar ventana(padre);
        ventana.setiTipoAutenticacion(0);
        aceptada = mostrar(ventana);
    }
    if (aceptada)
        fincaEconomia() = fincaAbierta();
    return aceptada;
}

bool PedirClaveInformeEconomico(QWidget* padre)
{
    if (EconomiaAceptada())
        return true;
    bool existe = false;
    if (gBaseDatos) {
        auto rs = gBaseDatos->OpenRecordset("SELECT Nombre FROM ParametrosVarios WHERE Nombre = ?",
                                            {QStringLiteral("PasswordEconomia")});
        existe = !rs->Eof();
        rs->Close();
    }
    bool aceptada = false;
    if (existe) {
        frmEconomiaAutenticar ventana(padre);
        aceptada = mostrar(ventana);
    } else {
        frmEconomiaCrearClave ventana(padre);
        aceptada = mostrar(ventana);
    }
    if (aceptada)
        fincaEconomia() = fincaAbierta();
    return aceptada;
}

} // namespace basClavesPantalla
