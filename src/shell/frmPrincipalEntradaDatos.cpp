// The main window's commands that open the data-entry grid on one record kind: the shared
// window, cleared of its tabs, with the one tab of the kind selected and in front; the catalogue
// of events and active supplies in a window of its own.
#include "shell/frmPrincipal.h"

#include "entrygrid/RegistroEntradaDatos.h"
#include "entrygrid/frmDatos.h"

#include <QPointer>

namespace {

frmDatos* ventanaDeEventos()
{
    static QPointer<frmDatos> ventana;
    if (!ventana)
        ventana = new frmDatos;
    return ventana;
}

} // namespace

void frmPrincipal::abrirEntradaDatos(frmDatos* ventana, const QString& clave, const QString& titulo)
{
    entradaDatos::abrir(ventana, clave, titulo);
}

void frmPrincipal::mnuDaReprodCalSer_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Calores", "Calores y servicios"); }
void frmPrincipal::mnuDaReprodPalp_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Palpaciones", "Control Reproductivo"); }
void frmPrincipal::mnuDaReprodPart_Click() { abrirEntradaDatos(frmDatos::Instancia(), "PartosCamada", "Nuevo Parto"); }
void frmPrincipal::mnuDaReprodCast_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Castraciones", "Castraciones"); }
void frmPrincipal::mnuDaReprodTrans_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Transferencia", "Transferencia embriones"); }
void frmPrincipal::mnuDaCamadasAtetes_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Atetes", "Atetes"); }
void frmPrincipal::mnuDaCamadasMuerte_Click() { abrirEntradaDatos(frmDatos::Instancia(), "MuerteCamada", "Muerte Camada"); }
void frmPrincipal::mnuDaCamadasDestetes_Click() { abrirEntradaDatos(frmDatos::Instancia(), "DesteteCamada", "Destetes"); }
void frmPrincipal::mnuDaCamadasDesteteIndividual_Click()
{
    abrirEntradaDatos(frmDatos::Instancia(), "DesteteIndividual", "Destete Individual");
}
void frmPrincipal::mnuDaProdPeso_Click() { entradaDatos::abrir(frmDatos::Instancia(), "Peso", "Peso", "Ganancia de peso"); }
void frmPrincipal::mnuDaSaludPrev_Click() { entradaDatos::abrirConControlador(frmDatos::Instancia(), 10, "Preventiva", "Preventiva"); }
void frmPrincipal::mnuDaSaludCur_Click() { entradaDatos::abrirConControlador(frmDatos::Instancia(), 11, "Curativa", "Curativa"); }
void frmPrincipal::mnuDaProdCondCorp_Click() { abrirEntradaDatos(frmDatos::Instancia(), "CondicionCorporal", "Condición corporal"); }
void frmPrincipal::mnuDaProdDest_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Destetes", "Destetes"); }
void frmPrincipal::mnuDaSaludMast_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Mastitis", "Prueba mastitis"); }
void frmPrincipal::mnuDaKardexLimite_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Limite", "Límite mínimo de insumos"); }
void frmPrincipal::mnuDaKardexCorreo_Click()
{
    abrirEntradaDatos(frmDatos::Instancia(), "Correo", "Correos informativos de insumos");
}
void frmPrincipal::mnuDaKardexInsumos_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Insumos", "Insumos"); }
void frmPrincipal::mnuDaInsumosProveedores_Click() { abrirEntradaDatos(frmDatos::Instancia(), "Proveedores", "Proveedores"); }
void frmPrincipal::AbrirRegistroDispositivos() { abrirEntradaDatos(frmDatos::Instancia(), "RegistroDispositivo", "Dispositivos"); }
void frmPrincipal::mnuDaKardexEventos_Click()
{
    abrirEntradaDatos(ventanaDeEventos(), "Eventos", "Lista de eventos e insumos activos");
}
