// The command table and the dispatch of ribbon commands: an id in the table calls the main
// window's handler of that name; any other id goes through the fixed chain.
#include "shell/frmPrincipal.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/ribbon/RibbonBar.h"

namespace {

struct Entrada {
    short id;
    const char* manejador;
};

// Every farm mode, in the order they are inserted.
const Entrada kComandos[] = {
    {500, "AbrirResena"}, {801, "AbrirFichaAnimal"}, {803, "AbrirFichaAnimal"}, {701, "AbrirFichasIniciales"},
    {504, "MostrarMapa"},
    // File menu
    {400, "mnuArAbrir_Click"}, {401, "mnuArCerrar_Click"}, {402, "mnuNueva_Click"}, {403, "mnuSaveAs_Click"},
    {405, "mnuArActualizarVersionArchivo_Click"}, {406, "mnuArActualizarVersionReporte_Click"},
    {407, "mnuArActualizarTrazabilidad_Click"}, {413, "mnuArCompactarBD_Click"}, {409, "mnuArActBackup_Click"},
    {410, "mnuArActRestore_Click"}, {411, "mnuArImprimir_Click"}, {412, "mnuArSalir_Click"},
    {513, "mnuLiCustom_Click"}, {804, "mnuDaSalidas_Click"}, {805, "mnuDaIdentificaciones_Click"},
    {806, "mnuDaGrupos_Click"},
    // Litters and reproduction
    {1013, "mnuDaCamadasAtetes_Click"}, {1014, "mnuDaCamadasMuerte_Click"}, {1015, "mnuDaCamadasDestetes_Click"},
    {1028, "mnuDaCamadasDesteteIndividual_Click"}, {902, "mnuDaReprodCalSer_Click"}, {903, "mnuDaReprodPalp_Click"},
    {904, "mnuDaReprodPart_Click"}, {905, "mnuDaReprodCast_Click"}, {906, "mnuDaReprodTrans_Click"},
    // Production and health
    {1102, "mnuDaProdPeso_Click"}, {1103, "mnuDaProdCondCorp_Click"}, {1104, "mnuDaProdDest_Click"},
    {1202, "mnuDaSaludPrev_Click"}, {1203, "mnuDaSaludCur_Click"}, {1204, "mnuDaSaludMast_Click"},
    // Economy and accounting
    {1316, "mnuDaMercado_Click"}, {1307, "mnuDaEconomiaIngresos_Click"},
    {1326, "mnuDaContabilidadCapitalizacion_Click"}, {1334, "mnuDaContabilidadCapitalizar_Click"},
    {1335, "mnuDaContabilidadEliminarCapit_Click"}, {1340, "mnuDaContabilidadEliminarCosteo_Click"},
    {1308, "mnuDaEconomiaEgresos_Click"},
    // Climate and rain
    {525, "AbrirRegistroHumedadTemperatura"}, {515, "mnuFincaGraficoHumedad_Click"}, {501, "mnuLluvias_Click"},
    {502, "mnuReLluvias_Click"}, {503, "mnuLiLluvias_Click"}, {511, "AbrirFormularioEventos"},
    {526, "mnuFincaGraficoITH_Click"}, {514, "mnuFincaGraficoTemperatura_Click"},
    // Supplies and semen inventory
    {623, "mnuDaKardexInsumos_Click"}, {620, "mnuDaKardexEventos_Click"}, {602, "mnuDaKardexInventario_Click"},
    {625, "mnuDaKardexLimite_Click"}, {626, "mnuDaKardexCorreo_Click"}, {619, "mnuDaKardexTransferir_Click"},
    {618, "mnuDaInsumosProveedores_Click"}, {603, "mnuDaKardexEntradas_Click"}, {604, "mnuDaKardexSalidas_Click"},
    {610, "mnuDaSemenInventario_Click"}, {611, "mnuDaSemenEntrada_Click"}, {612, "mnuDaSemenSalidas_Click"},
    // Spreadsheet imports
    {1402, "mnuDaCargaAnimal_Click"}, {1459, "mnuDaCargaAnimalGenerica_Click"}, {1403, "mnuDaCargaMicrochip_Click"},
    {1404, "mnuDaCargaSalidas_Click"}, {1405, "mnuDaCargaServicios_Click"}, {1406, "mnuDaCargaPalpaciones_Click"},
    {1407, "mnuDaCargaPartos_Click"}, {1408, "mnuDaCargaLeche_Click"}, {1409, "mnuDaCargaAtete_Click"},
    {1410, "mnuDaCargaDestete_Click"}, {1460, "mnuDaCargaDesteteIndividual_Click"}, {1411, "mnuDaCargaPeso_Click"},
    {1458, "mnuDaCargaFenotipo_Click"},
    // Simulators, reports and dashboards
    {942, "mnuSimReprod_Click"}, {1016, "mnuSimProdCarne_Click"}, {1118, "mnuSimCeba_Click"},
    {820, "mnuPoblacionPorTiempo_Click"}, {1111, "mnuProduccionPorTiempoCarne_Click"}, {529, "mnuDashBoard_Click"},
    {1346, "mnuExportarReporte_Click"}, {1345, "mnuLiPersonalizadoCategoria_Click"},
    {1344, "mnuLiPersonalizado_Click"}, {530, "mnuDashBoardView_Click"},
    // Accounting of the supplies inventory
    {1347, "mnuDaSemenParametros_Click"}, {1348, "mnuDaContabilidadUsuariosKardex_Click"},
    {1349, "mnuDaContabilidadAdmonKardex_Click"},
    // Others
    {1343, "mnuDaFiltroPersonalizado_Click"}, {509, "mnuFincaGraficoDron_Click"}, {1121, "mnuLiMorfometria_Click"},
    {522, "AbrirRegistroDispositivos"}, {521, "mnuEntradaMultiple_Click"}, {1443, "mnuHeWeb_Click"},
    {1446, "mnuArAnotaciones_Click"}, {527, "mnuDaEmail_Click"}, {1442, "mnuHeWeb_Click"},
    {518, "MostrarSistemaExperto"}, {1448, "mnuHeOpciones_Click"},
};

// A fattening farm worked by lots replaces or adds these.
const Entrada kComandosLote[] = {
    {801, "AbrirFichaLote"}, {803, "AbrirFichaLote"}, {832, "AbrirFichaLote"}, {804, "mnuDaSalidasLote_Click"},
    {833, "mnuDaEntradasLote_Click"}, {820, "mnuPoblacionLotePorTiempo_Click"},
    {1111, "mnuProduccionPorTiempoCarneLote_Click"}, {1350, "mnuPersonalizadoGrafico_Click"},
    {1351, "mnuPersonalizadoGraficoMult_Click"}, {1461, "mnuDaCargarLotes_Click"},
    {1462, "mnuDaCargarLotesEntradas_Click"}, {1463, "mnuDaCargarLotesSalidas_Click"},
    {1411, "mnuDaCargaPesoLote_Click"}, {1464, "mnuDaCargaAlimentoLote_Click"}, {1456, "mnuDaCargarITH_Click"},
};

} // namespace

void frmPrincipal::IniciarOpcionesMenu()
{
    if (m_tablaComandos)
        return;
    m_tablaComandos.emplace();
    QHash<int, QByteArray>& tabla = *m_tablaComandos;
    Trampa t(QStringLiteral("IniciarOpcionesMenu"), QString::fromLatin1(metaObject()->className()));
    for (const Entrada& e : kComandos)
        if (!t.paso(1, [&] { tabla.insert(e.id, QByteArray(e.manejador)); }))
            return;
    if (gModoFinca == 1)
        for (const Entrada& e : kComandosLote)
            if (!t.paso(1, [&] { tabla.insert(e.id, QByteArray(e.manejador)); }))
                return;
    ActualizarDisponibilidad();
}

QByteArray frmPrincipal::manejadorDeComando(int id) const
{
    return m_tablaComandos ? m_tablaComandos->value(id) : QByteArray();
}

int frmPrincipal::totalComandos() const
{
    return m_tablaComandos ? static_cast<int>(m_tablaComandos->size()) : 0;
}

void frmPrincipal::CommandBars_Execute(ribbon::Control* control)
{
    if (control)
        CommandBars_Execute(control->Id(), control->Checked());
}

void frmPrincipal::CommandBars_Execute(int id, bool marcado)
{
    IniciarOpcionesMenu();
    // A handler traps its own failures; one that escapes it is reported here rather than
    // left to unwind through the event loop.
    Trampa t(QStringLiteral("CommandBars_Execute"), QString::fromLatin1(metaObject()->className()));
    const QByteArray manejador = manejadorDeComando(id);
    if (!manejador.isEmpty()) {
        t.paso(1, [&] { QMetaObject::invokeMethod(this, manejador.constData(), Qt::DirectConnection); });
        return;
    }
    t.paso(1, [&] { EjecutarCadena(id, marcado); });
}

bool frmPrincipal::comandoDisponible(int id) const
{
    QByteArray manejador = manejadorDeComando(id);
    const bool enCadena = manejador.isEmpty();
    if (enCadena)
        manejador = manejadorDeCadena(id);
    if (const auto listado = listadoDisponible(manejador, enCadena ? argumentoDeCadena(id) : 0))
        return *listado;
    return manejador.isEmpty() || !esManejadorPendiente(manejador);
}

void frmPrincipal::ActualizarDisponibilidad()
{
    QList<int> ids = m_tablaComandos ? m_tablaComandos->keys() : QList<int>();
    for (int id : ids)
        m_ribbon->command(id)->setAvailable(comandoDisponible(id));
    // The chain's ids are found on the ribbon itself.
    std::function<void(ribbon::Control*)> recorrer = [&](ribbon::Control* c) {
        if (c->Id() != 0 && !m_tablaComandos->contains(c->Id()))
            m_ribbon->command(c->Id())->setAvailable(comandoDisponible(c->Id()));
        for (ribbon::Control* hijo : c->Controls())
            recorrer(hijo);
    };
    for (ribbon::Control* c : m_ribbon->tabRowControls())
        recorrer(c);
    if (m_ribbon->hasSystemButton())
        recorrer(m_ribbon->systemButton());
    for (ribbon::Tab* pestana : m_ribbon->tabs())
        for (ribbon::Group* g : pestana->Groups())
            for (ribbon::Control* c : g->Controls())
                recorrer(c);
}
