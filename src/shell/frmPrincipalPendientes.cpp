// Stand-ins for the command handlers whose work is not in the program yet. Each one only
// notes that it was reached (with its argument); the commands that reach them stay disabled.
// A handler that gets its real work leaves these lists and gets its own file.
#include "shell/frmPrincipal.h"

#include <QSet>

#define PENDIENTES_SIN_ARGUMENTO(X) \
    X(mnuSaveAs_Click) \
    X(mnuArActualizarVersionArchivo_Click) \
    X(mnuArActualizarVersionReporte_Click) \
    X(AbrirFichaLote) \
    X(MostrarMapa) \
    X(mnuDaSalidasLote_Click) \
    X(mnuDaEntradasLote_Click) \
    X(mnuDaGrupos_Click) \
    X(mnuEntradaMultiple_Click) \
    X(mnuDaMercado_Click) \
    X(mnuDaEconomiaIngresos_Click) \
    X(mnuDaEconomiaEgresos_Click) \
    X(mnuDaContabilidadCapitalizacion_Click) \
    X(mnuDaContabilidadCapitalizar_Click) \
    X(mnuDaContabilidadEliminarCapit_Click) \
    X(mnuDaContabilidadEliminarCosteo_Click) \
    X(mnuDaContabilidadUsuariosKardex_Click) \
    X(mnuDaContabilidadAdmonKardex_Click) \
    X(mnuDaKardexCostear_Click) \
    X(AbrirRegistroHumedadTemperatura) \
    X(AbrirFormularioITH) \
    X(mnuFincaGraficoHumedad_Click) \
    X(mnuFincaGraficoITH_Click) \
    X(mnuFincaGraficoTemperatura_Click) \
    X(mnuFincaGraficoDron_Click) \
    X(mnuLluvias_Click) \
    X(mnuReLluvias_Click) \
    X(mnuDaKardexInventario_Click) \
    X(mnuDaKardexTransferir_Click) \
    X(mnuDaKardexEntradas_Click) \
    X(mnuDaKardexSalidas_Click) \
    X(mnuDaSemenInventario_Click) \
    X(mnuDaSemenEntrada_Click) \
    X(mnuDaSemenSalidas_Click) \
    X(mnuDaSemenParametros_Click) \
    X(mnuDaCargaAnimal_Click) \
    X(mnuDaCargaAnimalGenerica_Click) \
    X(mnuDaCargaMicrochip_Click) \
    X(mnuDaCargaSalidas_Click) \
    X(mnuDaCargaServicios_Click) \
    X(mnuDaCargaPalpaciones_Click) \
    X(mnuDaCargaPartos_Click) \
    X(mnuDaCargaLeche_Click) \
    X(mnuDaCargaAtete_Click) \
    X(mnuDaCargaDestete_Click) \
    X(mnuDaCargaDesteteIndividual_Click) \
    X(mnuDaCargaPeso_Click) \
    X(mnuDaCargaPesoLote_Click) \
    X(mnuDaCargaFenotipo_Click) \
    X(mnuDaCargaDatosAdicionales_Click) \
    X(mnuDaCargarInsumos_Click) \
    X(mnuDaCargarLotes_Click) \
    X(mnuDaCargarLotesEntradas_Click) \
    X(mnuDaCargarLotesSalidas_Click) \
    X(mnuDaCargaAlimentoLote_Click) \
    X(mnuDaCargarITH_Click) \
    X(mnuCargaElectronica_Click) \
    X(mnuDaSensorFichaAnimal_Click) \
    X(mnuDaSensorMovimientoPotreros_Click) \
    X(mnuDaSensorGrupos_Click) \
    X(mnuDaSensorSalidaAnimales_Click) \
    X(mnuDaSensorServicios_Click) \
    X(mnuDaSensorPalpacion_Click) \
    X(mnuDaSensorPartos_Click) \
    X(mnuDaControlLechero_Click) \
    X(mnuDaSensorAtetes_Click) \
    X(mnuDaSensorDestetes_Click) \
    X(mnuDaSensorPeso_Click) \
    X(mnuDaSensorCondCorporal_Click) \
    X(mnuDaSensorPreventiva_Click) \
    X(mnuDaSensorCurativa_Click) \
    X(mnuDaSensorEntradaMultiple_Click) \
    X(mnuLiCustom_Click) \
    X(mnuLiMorfometria_Click) \
    X(mnuListPersonalizado_Click) \
    X(mnuLiPersonalizado_Click) \
    X(mnuLiPersonalizadoCategoria_Click) \
    X(mnuDaFiltroPersonalizado_Click) \
    X(mnuExportarReporte_Click) \
    X(mnuPersonalizadoGrafico_Click) \
    X(mnuPersonalizadoGraficoMult_Click) \
    X(mnuPoblacionPorTiempo_Click) \
    X(mnuPoblacionLotePorTiempo_Click) \
    X(mnuPoblacionPorProductividad_Click) \
    X(mnuPoblacionPorParto_Click) \
    X(mnuProduccionPorTiempoCarne_Click) \
    X(mnuProduccionPorTiempoCarneLote_Click) \
    X(mnuProduccionCamadaPorTiempo_Click) \
    X(mnuProduccionCamadaPartos_Click) \
    X(mnuProduccionCarnePartos_Click) \
    X(mnuProduccionDeCarne_Click) \
    X(mnuReproduccionPorTiempo_Click) \
    X(mnuReproduccionPartosRep_Click) \
    X(mnuReGeneticaPob_Click) \
    X(mnuReGeneticaRep_Click) \
    X(mnuReGeneticaProCam_Click) \
    X(mnuReGeneticaProCar_Click) \
    X(mnuReToroPob_Click) \
    X(mnuReToroRep_Click) \
    X(mnuReToroProCam_Click) \
    X(mnuReToroProCar_Click) \
    X(mnuReMercadoLeche_Click) \
    X(MostrarSistemaExperto) \
    X(mnuSimReprod_Click) \
    X(mnuSimProdCarne_Click) \
    X(mnuSimCeba_Click) \
    X(mnuSimCapCarga_Click) \
    X(mnuDashBoard_Click) \
    X(mnuDashBoardView_Click) \
    X(mnuDaEmail_Click) \
    X(SincronizacionSistemaCentralizado) \
    X(mnuWebTiempoPob_Click) \
    X(mnuWebTiempoRep_Click) \
    X(mnuWebArbolRep_Click) \
    X(mnuWebTiempoProdLeche_Click) \
    X(mnuWebArbolLeche_Click) \
    X(mnuWebTiempoProdCarne_Click) \
    X(mnuWebArbolCarne_Click) \
    X(mnuWebTiempoMercLeche_Click) \
    X(SeleccionarPantallaComputador) \
    X(SeleccionarPantallaTablet)

#define PENDIENTES_CON_INDICE(X) \
    X(mnuLiEcon_Click) \
    X(mnuLiCont_Click) \
    X(mnuLiKar_Click) \
    X(mnuLiSe_Click) \
    X(mnuReEcon_Click)

#define PENDIENTES_CON_ENTERO(X) \
    X(AbrirSeleccionVideodata) \
    X(ImagenDron)

#define DEFINIR_SIN_ARGUMENTO(nombre) \
    void frmPrincipal::nombre() { registrarAlcance(#nombre); }
#define DEFINIR_CON_INDICE(nombre) \
    void frmPrincipal::nombre(short& Index) { registrarAlcance(#nombre, Index); }
#define DEFINIR_CON_ENTERO(nombre) \
    void frmPrincipal::nombre(int& tipo) { registrarAlcance(#nombre, tipo); }
#define NOMBRE(nombre) QByteArray(#nombre),

PENDIENTES_SIN_ARGUMENTO(DEFINIR_SIN_ARGUMENTO)
PENDIENTES_CON_INDICE(DEFINIR_CON_INDICE)
PENDIENTES_CON_ENTERO(DEFINIR_CON_ENTERO)

void frmPrincipal::mnuReproducciónPorProductividad_Click()
{
    registrarAlcance("mnuReproducciónPorProductividad_Click");
}

// The chat client belongs to its own part of the program.
void frmPrincipal::MostrarChat()
{
    registrarAlcance("MostrarChat");
}

bool frmPrincipal::esManejadorPendiente(const QByteArray& nombre)
{
    static const QSet<QByteArray> pendientes = {
        PENDIENTES_SIN_ARGUMENTO(NOMBRE) PENDIENTES_CON_INDICE(NOMBRE) PENDIENTES_CON_ENTERO(NOMBRE)
        QByteArray("mnuReproducciónPorProductividad_Click"), QByteArray("MostrarChat"),
    };
    return pendientes.contains(nombre);
}
