#include "listings/EnvioAGrupo.h"

#include "common/paginas/frmListado.h"
#include "data/VentanaModal.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/frmGruposLista.h"
#include "platform/dialogs/MsgBox.h"

namespace EnvioAGrupo {

void conectar(frmListado* ventana)
{
    QObject::connect(ventana, &frmListado::cmdEnviarAGrupo_Click, ventana, [] { cmdEnviarAGrupo_Click(); });
}

void cmdEnviarAGrupo_Click()
{
    frmGruposLista grupos;
    VentanaModal::mostrar(grupos);
    if (grupos.DialogResult != 1)
        return;
    gPersonalizado().EnviarAnimalesAGrupo(grupos.ListaGrupos);
    dialogs::MsgBox(QStringLiteral("Animales enviados a grupo(s) satisfactoriamente."), dialogs::vbOKOnly);
}

} // namespace EnvioAGrupo
