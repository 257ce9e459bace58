// The command table and the fixed chain: every command id of both farm modes reaches its
// handler, with the listing number, report kind, style or font size the chain gives it.
#include "VentanaPrincipalPrueba.h"

#include "listings/VariablesListado.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "reports/VariablesInforme.h"
#include "shell/EstiloRibbon.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaMethod>
#include <QToolButton>

namespace {

struct Caso {
    int id;
    const char* reached;  // what the handler noted; nullptr: nothing is reached
    short tipoInforme = -1;
};

// Ids outside the table, the same in both farm modes (1456 excepted, see below).
const Caso kCadena[] = {
    {512, "AbrirSeleccionVideodata(6)"},
    {703, "mnuLiAlim_Click(25)"}, {704, "mnuLiAlim_Click(26)"},
    {705, "mnuLiTransEntrantes_Click(39)"}, {706, "mnuLiTransSalientes_Click(40)"},
    {617, "mnuLiAlim_Click(27)"},
    {808, "mnuLiPobla_Click(1)"}, {828, "mnuLiPobla_Click(80)"}, {809, "mnuLiPobla_Click(2)"},
    {810, "mnuLiPobla_Click(3)"}, {811, "mnuLiPobla_Click(4)"}, {812, "mnuLiPobla_Click(5)"},
    {813, "mnuLiPobla_Click(6)"}, {814, "mnuLiPobla_Click(7)"}, {815, "mnuLiPobla_Click(36)"},
    {816, "mnuLiPobla_Click(52)"}, {817, "mnuLiPyNP_Click(41)"},
    {829, "mnuLiPobla_Click(81)"}, {830, "mnuLiPobla_Click(82)"},
    {818, "mnuLiEpdAcc_Click"},
    {916, "mnuLiRep_Click(8)"}, {917, "mnuLiRep_Click(9)"}, {918, "mnuLiRep_Click(10)"},
    {919, "mnuLiRep_Click(11)"}, {920, "mnuLiRep_Click(12)"}, {921, "mnuLiRep_Click(66)"},
    {922, "mnuLiRep_Click(13)"}, {923, "mnuLiRep_Click(14)"},
    {925, "mnuLiOPUHembSincr_Click(55)"}, {926, "mnuLiOPUSesiones_Click(56)"}, {927, "mnuLiOPUFiv_Click(57)"},
    {928, "mnuLiOPUTransferencias_Click(58)"}, {929, "mnuLiOPUPalpaciones_Click(59)"},
    {930, "mnuLiOPUDenuncio_Click(60)"}, {931, "mnuLiOPUGeneral_Click(61)"},
    {1106, "mnuLiProd_Click(18)"},
    {1107, "mnuLiProdc_Click(47)"}, {1108, "mnuLiProdc_Click(19)"}, {1109, "mnuLiProdc_Click(20)"},
    {1018, "mnuLiProdc_Click(67)"}, {1019, "mnuLiProdc_Click(68)"},
    {1206, "mnuLiSalu_Click(21)"}, {1207, "mnuLiSalu_Click(22)"}, {1208, "mnuLiSalu_Click(23)"},
    {1209, "mnuLiSalu_Click(24)"}, {1210, "mnuLiAbor_Click(46)"}, {1318, "mnuLiMerLeche_Click(43)"},
    {1310, "mnuLiEcon_Click(28)"}, {1311, "mnuLiEcon_Click(29)"}, {1312, "mnuLiEcon_Click(30)"},
    {1328, "mnuLiCont_Click(85)"}, {1341, "mnuLiCont_Click(97)"}, {1342, "mnuLiCont_Click(98)"},
    {1329, "mnuLiCont_Click(86)"}, {1330, "mnuLiCont_Click(87)"}, {1331, "mnuLiCont_Click(88)"},
    {1332, "mnuLiCont_Click(89)"}, {1333, "mnuLiCont_Click(90)"},
    {1339, "mnuDaKardexCostear_Click"},
    {606, "mnuLiKar_Click(31)"}, {607, "mnuLiKar_Click(32)"}, {608, "mnuLiKar_Click(33)"},
    {622, "mnuLiKar_Click(91)"}, {624, "mnuLiKar_Click(92)"}, {621, "mnuLiKar_Click(99)"},
    {614, "mnuLiSe_Click(34)"}, {615, "mnuLiSe_Click(35)"}, {616, "mnuLiSe_Click(36)"},
    {1301, "mnuLiCalendario_Click(34)"},
    {1303, "mnuLiProductividad_Click(36)"}, {1304, "mnuLiProductividad_Click(37)"},
    {1305, "mnuListPersonalizado_Click"},
    {819, "mnuLiMonitorPobla_Click"}, {933, "mnuLiMonitorReprod_Click"}, {934, "mnuLiMonitorPalp_Click"},
    {1110, "mnuLiMonitorPeso_Click"}, {1211, "mnuLiMonitorMastitis_Click"},
    {821, "mnuPoblacionPorProductividad_Click", 2}, {822, "mnuPoblacionPorParto_Click", 5},
    {823, "mnuReGeneticaPob_Click", 5}, {824, "mnuReToroPob_Click", 5},
    {825, "AbrirSeleccionVideodata(1)"},
    {935, "mnuReproduccionPorTiempo_Click", 1}, {943, nullptr, 6},
    {936, "mnuReproducciónPorProductividad_Click", 2}, {937, "mnuReproduccionPartosRep_Click", 5},
    {506, "ImagenDron(0)"}, {508, "ImagenDron(1)"},
    {938, "mnuReGeneticaRep_Click", 5}, {939, "mnuReToroRep_Click", 5},
    {1025, "mnuReGeneticaProCam_Click", 5}, {1023, "mnuProduccionCamadaPartos_Click", 6},
    {1026, "mnuReToroProCam_Click", 5}, {1024, "mnuProduccionDeCarne_Click", 2},
    {1114, "mnuReGeneticaProCar_Click", 5}, {1113, "mnuProduccionCarnePartos_Click", 5},
    {1021, "mnuProduccionCamadaPorTiempo_Click", 5}, {1115, "mnuReToroProCar_Click", 5},
    {1116, "AbrirSeleccionVideodata(4)"}, {1320, "mnuReMercadoLeche_Click", 6}, {1321, nullptr, 6},
    {1314, "mnuReEcon_Click(1)"}, {1315, "mnuReEcon_Click(2)"},
    {707, "mnuSimCapCarga_Click"}, {941, "AbrirSeleccionVideodata(2)"},
    {1412, "mnuDaCargaDatosAdicionales_Click"}, {1455, "mnuDaCargarInsumos_Click"},
    {1413, "mnuCargaElectronica_Click"},
    {1415, "mnuDaSensorFichaAnimal_Click"}, {1416, "mnuDaSensorMovimientoPotreros_Click"},
    {1417, "mnuDaSensorGrupos_Click"}, {1418, "mnuDaSensorSalidaAnimales_Click"},
    {1419, "mnuDaSensorServicios_Click"}, {1420, "mnuDaSensorPalpacion_Click"}, {1421, "mnuDaSensorPartos_Click"},
    {1422, "mnuDaControlLechero_Click"}, {1423, "mnuDaSensorAtetes_Click"}, {1424, "mnuDaSensorDestetes_Click"},
    {1425, "mnuDaSensorPeso_Click"}, {1426, "mnuDaSensorCondCorporal_Click"},
    {1427, "mnuDaSensorPreventiva_Click"}, {1428, "mnuDaSensorCurativa_Click"},
    {1457, "mnuDaSensorEntradaMultiple_Click"},
    {1429, "mnuHeFoto_Click"}, {1430, "AbrirFormularioITH"}, {1431, "SincronizacionSistemaCentralizado"},
    {1432, "mnuWebTiempoPob_Click"}, {1433, "mnuWebTiempoRep_Click"}, {1434, "mnuWebArbolRep_Click"},
    {1435, "mnuWebTiempoProdLeche_Click"}, {1436, "mnuWebArbolLeche_Click"}, {1437, "mnuWebTiempoProdCarne_Click"},
    {1438, "mnuWebArbolCarne_Click"}, {1439, "mnuWebTiempoMercLeche_Click"},
    {1447, "mnuHeParam_Click"},
    {1451, "SeleccionarPantallaComputador"}, {1452, "SeleccionarPantallaTablet"},
    {531, "MostrarChat"}, {1445, "frmFechas"},
    {1120, "mnuLiProdc_Click(83)"}, {1119, "mnuLiProdc_Click(84)"},
    {523, "mnuLiAlim_Click(96)"}, {528, "mnuLiAlim_Click(101)"},
    // Reach no layer: pop-ups, split buttons without an entry and three open commands.
    {0, nullptr}, {1401, nullptr}, {404, nullptr}, {408, nullptr}, {520, nullptr}, {1440, nullptr},
    {1441, nullptr}, {9999, nullptr},
};

// The table's entries of every farm mode.
const std::pair<int, const char*> kTabla[] = {
    {500, "AbrirResena"}, {801, "AbrirFichaAnimal"}, {803, "AbrirFichaAnimal"}, {701, "AbrirFichasIniciales"},
    {504, "MostrarMapa"}, {400, "mnuArAbrir_Click"}, {401, "mnuArCerrar_Click"}, {402, "mnuNueva_Click"},
    {403, "mnuSaveAs_Click"}, {405, "mnuArActualizarVersionArchivo_Click"},
    {406, "mnuArActualizarVersionReporte_Click"}, {407, "mnuArActualizarTrazabilidad_Click"},
    {413, "mnuArCompactarBD_Click"}, {409, "mnuArActBackup_Click"}, {410, "mnuArActRestore_Click"},
    {411, "mnuArImprimir_Click"}, {412, "mnuArSalir_Click"}, {513, "mnuLiCustom_Click"}, {804, "mnuDaSalidas_Click"},
    {805, "mnuDaIdentificaciones_Click"}, {806, "mnuDaGrupos_Click"}, {1013, "mnuDaCamadasAtetes_Click"},
    {1014, "mnuDaCamadasMuerte_Click"}, {1015, "mnuDaCamadasDestetes_Click"},
    {1028, "mnuDaCamadasDesteteIndividual_Click"}, {902, "mnuDaReprodCalSer_Click"}, {903, "mnuDaReprodPalp_Click"},
    {904, "mnuDaReprodPart_Click"}, {905, "mnuDaReprodCast_Click"}, {906, "mnuDaReprodTrans_Click"},
    {1102, "mnuDaProdPeso_Click"}, {1103, "mnuDaProdCondCorp_Click"}, {1104, "mnuDaProdDest_Click"},
    {1202, "mnuDaSaludPrev_Click"}, {1203, "mnuDaSaludCur_Click"}, {1204, "mnuDaSaludMast_Click"},
    {1316, "mnuDaMercado_Click"}, {1307, "mnuDaEconomiaIngresos_Click"},
    {1326, "mnuDaContabilidadCapitalizacion_Click"}, {1334, "mnuDaContabilidadCapitalizar_Click"},
    {1335, "mnuDaContabilidadEliminarCapit_Click"}, {1340, "mnuDaContabilidadEliminarCosteo_Click"},
    {1308, "mnuDaEconomiaEgresos_Click"}, {525, "AbrirRegistroHumedadTemperatura"},
    {515, "mnuFincaGraficoHumedad_Click"}, {501, "mnuLluvias_Click"}, {502, "mnuReLluvias_Click"},
    {503, "mnuLiLluvias_Click"}, {511, "AbrirFormularioEventos"}, {526, "mnuFincaGraficoITH_Click"},
    {514, "mnuFincaGraficoTemperatura_Click"}, {623, "mnuDaKardexInsumos_Click"}, {620, "mnuDaKardexEventos_Click"},
    {602, "mnuDaKardexInventario_Click"}, {625, "mnuDaKardexLimite_Click"}, {626, "mnuDaKardexCorreo_Click"},
    {619, "mnuDaKardexTransferir_Click"}, {618, "mnuDaInsumosProveedores_Click"}, {603, "mnuDaKardexEntradas_Click"},
    {604, "mnuDaKardexSalidas_Click"}, {610, "mnuDaSemenInventario_Click"}, {611, "mnuDaSemenEntrada_Click"},
    {612, "mnuDaSemenSalidas_Click"}, {1402, "mnuDaCargaAnimal_Click"}, {1459, "mnuDaCargaAnimalGenerica_Click"},
    {1403, "mnuDaCargaMicrochip_Click"}, {1404, "mnuDaCargaSalidas_Click"}, {1405, "mnuDaCargaServicios_Click"},
    {1406, "mnuDaCargaPalpaciones_Click"}, {1407, "mnuDaCargaPartos_Click"}, {1408, "mnuDaCargaLeche_Click"},
    {1409, "mnuDaCargaAtete_Click"}, {1410, "mnuDaCargaDestete_Click"}, {1460, "mnuDaCargaDesteteIndividual_Click"},
    {1411, "mnuDaCargaPeso_Click"}, {1458, "mnuDaCargaFenotipo_Click"}, {942, "mnuSimReprod_Click"},
    {1016, "mnuSimProdCarne_Click"}, {1118, "mnuSimCeba_Click"}, {820, "mnuPoblacionPorTiempo_Click"},
    {1111, "mnuProduccionPorTiempoCarne_Click"}, {529, "mnuDashBoard_Click"}, {1346, "mnuExportarReporte_Click"},
    {1345, "mnuLiPersonalizadoCategoria_Click"}, {1344, "mnuLiPersonalizado_Click"}, {530, "mnuDashBoardView_Click"},
    {1347, "mnuDaSemenParametros_Click"}, {1348, "mnuDaContabilidadUsuariosKardex_Click"},
    {1349, "mnuDaContabilidadAdmonKardex_Click"}, {1343, "mnuDaFiltroPersonalizado_Click"},
    {509, "mnuFincaGraficoDron_Click"}, {1121, "mnuLiMorfometria_Click"}, {522, "AbrirRegistroDispositivos"},
    {521, "mnuEntradaMultiple_Click"}, {1443, "mnuHeWeb_Click"}, {1446, "mnuArAnotaciones_Click"},
    {527, "mnuDaEmail_Click"}, {1442, "mnuHeWeb_Click"}, {518, "MostrarSistemaExperto"},
    {1448, "mnuHeOpciones_Click"},
};

// What a fattening farm worked by lots changes or adds.
const std::pair<int, const char*> kLotes[] = {
    {801, "AbrirFichaLote"}, {803, "AbrirFichaLote"}, {832, "AbrirFichaLote"}, {804, "mnuDaSalidasLote_Click"},
    {833, "mnuDaEntradasLote_Click"}, {820, "mnuPoblacionLotePorTiempo_Click"},
    {1111, "mnuProduccionPorTiempoCarneLote_Click"}, {1350, "mnuPersonalizadoGrafico_Click"},
    {1351, "mnuPersonalizadoGraficoMult_Click"}, {1461, "mnuDaCargarLotes_Click"},
    {1462, "mnuDaCargarLotesEntradas_Click"}, {1463, "mnuDaCargarLotesSalidas_Click"},
    {1411, "mnuDaCargaPesoLote_Click"}, {1464, "mnuDaCargaAlimentoLote_Click"}, {1456, "mnuDaCargarITH_Click"},
};

QMap<int, QString> tablaEsperada(int modo)
{
    QMap<int, QString> tabla;
    for (const auto& [id, nombre] : kTabla)
        tabla[id] = nombre;
    if (modo == 1)
        for (const auto& [id, nombre] : kLotes)
            tabla[id] = nombre;
    return tabla;
}

class DespachoComandosTest : public VentanaPrincipalPrueba, public ::testing::WithParamInterface<int> {
protected:
    // Dispatches one id and answers what was reached.
    QStringList despachar(int id, bool marcado = false)
    {
        ventana().limpiarAlcanzados();
        ventana().CommandBars_Execute(id, marcado);
        return ventana().manejadoresAlcanzados();
    }
};

} // namespace

TEST_P(DespachoComandosTest, LaTablaLlevaCadaIdASuManejador)
{
    const int modo = GetParam();
    iniciar(modo);
    const QMap<int, QString> tabla = tablaEsperada(modo);
    EXPECT_EQ(ventana().totalComandos(), modo == 1 ? 109 : 100);
    EXPECT_EQ(tabla.size(), modo == 1 ? 109 : 100);
    for (auto it = tabla.cbegin(); it != tabla.cend(); ++it) {
        EXPECT_EQ(QString::fromLatin1(ventana().manejadorDeComando(it.key())), it.value()) << it.key();
        // Called by name: the handler must be a slot of the window.
        EXPECT_GE(ventana().metaObject()->indexOfSlot((it.value() + "()").toLatin1()), 0) << it.value().toStdString();
        // Handlers whose work is in the program are exercised by their own tests.
        if (frmPrincipal::esManejadorPendiente(it.value().toLatin1()))
            EXPECT_EQ(despachar(it.key()), QStringList{it.value()}) << it.key();
    }
}

TEST_P(DespachoComandosTest, LaCadenaFijaDaListadoTipoDeInformeYManejador)
{
    const int modo = GetParam();
    iniciar(modo);
    for (const Caso& c : kCadena) {
        if (modo == 1 && tablaEsperada(1).contains(c.id))
            continue;
        if (c.reached && !frmPrincipal::esManejadorPendiente(QByteArray(c.reached).split('(').first()))
            continue;
        gTipoInforme = -7;
        const QStringList alcanzados = despachar(c.id);
        if (c.reached)
            EXPECT_EQ(alcanzados, QStringList{c.reached}) << c.id;
        else
            EXPECT_TRUE(alcanzados.isEmpty()) << c.id;
        EXPECT_EQ(gTipoInforme, c.tipoInforme >= 0 ? c.tipoInforme : -7) << c.id;
    }
    // 1456 goes through the chain in a breeding farm and through the table in a lot farm.
    EXPECT_EQ(despachar(1456), QStringList{"mnuDaCargarITH_Click"});
    // The lot imports are known only to a lot farm; 832 is routed only there.
    for (int id : {1461, 1462, 1463, 1464, 832})
        EXPECT_EQ(despachar(id).isEmpty(), modo != 1) << id;
}

TEST_P(DespachoComandosTest, ElListadoPersonalizadoFijaElNumeroDeListado)
{
    iniciar(GetParam());
    gNumeroListado = 0;
    despachar(1305);
    EXPECT_EQ(gNumeroListado, 35);
}

TEST_P(DespachoComandosTest, EstilosYTamanosDeFuente)
{
    iniciar(GetParam());
    EXPECT_EQ(gEstiloActual, 2899);
    for (int id = 2890; id <= 2902; ++id) {
        EXPECT_TRUE(despachar(id).isEmpty());
        EXPECT_EQ(gEstiloActual, id);
    }
    const std::pair<int, int> fuentes[] = {{32886, 16}, {32885, 13}, {32884, 11}, {32883, 0}};
    for (const auto& [id, altura] : fuentes) {
        despachar(id);
        EXPECT_EQ(barra().fontHeight(), altura) << id;
    }
}

TEST_P(DespachoComandosTest, LaCalculadoraArrancaElPrimerProgramaQueHay)
{
    iniciar(GetParam());
    QStringList intentos;
    auto anterior = frmPrincipal::lanzadorProgramas();
    frmPrincipal::lanzadorProgramas() = [&](const QString& programa) {
        intentos << programa;
        return intentos.size() == 2;
    };
    despachar(1444);
    frmPrincipal::lanzadorProgramas() = anterior;
    EXPECT_EQ(intentos.size(), 2);
}

TEST_P(DespachoComandosTest, SinCalculadoraInstaladaLoDice)
{
    iniciar(GetParam());
    auto anterior = frmPrincipal::lanzadorProgramas();
    frmPrincipal::lanzadorProgramas() = [](const QString&) { return false; };
    despachar(1444);
    frmPrincipal::lanzadorProgramas() = anterior;
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "No hay ninguna calculadora instalada en este equipo.");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].estilo, dialogs::vbInformation);
}

TEST_P(DespachoComandosTest, LaCalculadoraDeFechasSeAbreSinSerModalYUnaSolaVez)
{
    iniciar(GetParam());
    abrirFincaNueva();
    auto abiertas = [] {
        QList<QWidget*> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmFechas" && w->isVisible())
                ventanas << w;
        return ventanas;
    };
    EXPECT_TRUE(despachar(1445).isEmpty());
    QList<QWidget*> ventanas = abiertas();
    ASSERT_EQ(ventanas.size(), 1);
    EXPECT_FALSE(ventanas[0]->isModal());
    // Loaded on the open farm: the gestation length is filled in.
    EXPECT_FALSE(ventanas[0]->findChild<QLineEdit*>("txtDiasGest")->text().isEmpty());
    // A second click shows the same window again.
    despachar(1445);
    EXPECT_EQ(abiertas(), ventanas);
    ventanas[0]->close();
}

TEST_P(DespachoComandosTest, ModoDePantallaMarcadoNoHaceNada)
{
    iniciar(GetParam());
    EXPECT_TRUE(despachar(1451, true).isEmpty());
    EXPECT_TRUE(despachar(1452, true).isEmpty());
    // A click on the control reads its own check mark, which the click does not toggle.
    ribbon::Control* computador = control(1451);
    ASSERT_TRUE(computador->Checked());
    ventana().limpiarAlcanzados();
    computador->execute();
    EXPECT_TRUE(ventana().manejadoresAlcanzados().isEmpty());
    EXPECT_TRUE(computador->Checked());
    control(1452)->execute();
    EXPECT_EQ(ventana().manejadoresAlcanzados(), QStringList{"SeleccionarPantallaTablet"});
    EXPECT_FALSE(control(1452)->Checked());
}

TEST_P(DespachoComandosTest, UnClicEnLaCintaLlegaAlDespacho)
{
    iniciar(GetParam());
    ventana().EstadoMenus("Normal");
    for (int id : {509, 1457})
        barra().command(id)->setAvailable(true);
    // Both places of 509 and the split button's entry of the reader run their commands.
    for (ribbon::Control* c : barra().controlsOf(509)) {
        ventana().limpiarAlcanzados();
        c->action()->trigger();
        EXPECT_EQ(ventana().manejadoresAlcanzados(), QStringList{"mnuFincaGraficoDron_Click"});
    }
    ventana().limpiarAlcanzados();
    control(1457)->action()->trigger();
    EXPECT_EQ(ventana().manejadoresAlcanzados(), QStringList{"mnuDaSensorEntradaMultiple_Click"});
    // A pop-up raises nothing.
    ventana().limpiarAlcanzados();
    barra().tabRowControls().first()->execute();
    EXPECT_TRUE(ventana().manejadoresAlcanzados().isEmpty());
}

TEST_P(DespachoComandosTest, SoloLosComandosConSuTrabajoEstanDisponibles)
{
    iniciar(GetParam());
    for (int id : {521, 936, 1451, 531})
        EXPECT_FALSE(barra().command(id)->isAvailable()) << id;
    for (int id : {808, 2890, 2898, 32883, 1444, 1445, 1401, 802, 520, 400, 401, 402, 412, 701, 500, 1446, 1447})
        EXPECT_TRUE(barra().command(id)->isAvailable()) << id;
    // An unavailable command stays disabled when the state enables it.
    ventana().EstadoMenus("Normal");
    EXPECT_TRUE(control(521)->Enabled());
    EXPECT_FALSE(control(521)->isEffectivelyEnabled());
    EXPECT_FALSE(control(521)->button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modos, DespachoComandosTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 1 ? "Ceba" : "Cria"; });
