// The ribbon's pictures and looks: the image list loaded from the folder "res" of the program
// folder, the thirteen styles of "Opciones" > "Estilos", and the rebuild after the user resets
// the customisation.
#include "shell/frmPrincipal.h"

#include "platform/fs/AppPaths.h"
#include "platform/ribbon/RibbonBar.h"
#include "shell/EstiloRibbon.h"

#include <QFileInfo>
#include <QIcon>

int gEstiloActual = 2899;

namespace {

struct Imagen {
    const char* archivo;
    std::initializer_list<int> ids;
};

const Imagen kImagenes[] = {
    {"Abrir32.png", {400}},
    {"Cerrar32.png", {401}},
    {"Nuevo32.png", {402}},
    {"Guardar32.png", {403}},
    {"Actualizar.png", {404}},
    {"Backup32.png", {408}},
    {"Imprimir32.png", {411}},
    {"Finca32.png", {500}},
    {"Mapa32.png", {504}},
    {"CalendarioEventosList32.png", {1301}},
    {"ProductividadList32.png", {1302, 1304}},
    {"PersonalizadoList32.png", {1305, 618}},
    {"Filtro32.png", {1343}},
    {"PorTiempo32.png", {1344, 529, 620, 820, 935, 1021, 1111, 1432, 1433, 1435, 1437, 1439}},
    {"Personalizado32.png", {1345, 1350, 1351}},
    {"ExportarRep32.png", {1346}},
    {"Eventos32.png", {511}},
    {"Videodata32.png", {512, 825, 941, 1027, 1116}},
    {"Anova32.png", {513}},
    {"Grupo32.png", {1303, 806}},
    {"InteligenciaArtificial32.png", {518, 531, 1441}},
    {"Estocastico32.png", {520}},
    {"EntradaManual.png", {521}},
    {"EconomiaList32.png", {530, 1309, 1313, 1327}},
    {"CalendarioWeb32.png", {527, 1440}},
    {"Drone32.png", {506, 508}},
    {"DroneMinerales32.png", {507}},
    {"Potrero32.png", {523, 701, 528}},
    {"DroneInforme32.png", {509}},
    {"Lluvias32.png", {501}},
    {"LluviasListado32.png", {503}},
    {"LluviasInforme32.png", {502}},
    {"Humedad32.png", {525}},
    {"OpcionesPantalla.png", {522, 1450}},
    {"Temperatura32.png", {514}},
    {"LectorHumedadITH32.png", {515, 524}},
    {"LectorTemperatura32.png", {517}},
    {"LectorITH32.png", {526, 1430}},
    {"SuplementacionList32.png", {193, 623, 617}},
    {"KardexInventario32.png", {602}},
    {"KardexEntradas32.png", {603}},
    {"KardexSalidas32.png", {604, 619}},
    {"SemenInventario32.png", {610}},
    {"SemenEntradas32.png", {611}},
    {"SemenSalidas32.png", {612}},
    {"KardexEntradasList32.png", {606}},
    {"KardexSalidasList32.png", {607}},
    {"KardexSaldoList32.png", {608, 622, 624}},
    {"Economia32.png", {621, 1306, 1325, 1338}},
    {"SemenEntradasList32.png", {614}},
    {"SemenSalidasList32.png", {615}},
    {"SemenSaldoList32.png", {616}},
    {"PotreroLaboresPotreroList32.png", {703}},
    {"PotreroProduccionList32.png", {704}},
    {"EntradaGanadokimbra32.png", {705}},
    {"SalidaGanadoKimbra.png", {706}},
    {"Simulador32.png", {707, 826, 942, 1016, 1117, 1118}},
    {"Animal32.png", {801, 832}},
    {"Poblacion32.png", {802}},
    {"PoblacionList32.png", {807}},
    {"Genetica32.png", {827, 823, 938, 1025, 1114}},
    {"GraficoControl32.png", {819, 932, 1018, 1020, 1110, 1211}},
    {"PorProductividad32.png", {821, 936, 1024, 1112, 1434, 1436, 1438}},
    {"Parto32.png", {822, 937, 1001, 1017, 1023, 1113}},
    {"Toro32.png", {824, 901, 939, 1019, 1026, 1115}},
    {"ReproduccionInVitro32.png", {907, 1014}},
    {"ReproduccionNaturalList32.png", {915, 1015}},
    {"ReproduccionInVitroList32.png", {924}},
    {"ReproduccionNatural32.png", {1013}},
    {"Carne32.png", {1101}},
    {"CarneList32.png", {1105}},
    {"Salud32.png", {1201}},
    {"SaludList32.png", {1205}},
    {"Mercado32.png", {1316}},
    {"MercadoList32.png", {1317, 1319}},
    {"Excel32.png", {1401, 1413}},
    {"SensorMicrochip32.png", {1414}},
    {"Camara32.png", {1429}},
    {"SincronizacionInternet32.png", {1431}},
    {"Configuracion32.png", {1447}},
    {"AjustarImpresion32.png", {1448}},
    {"Ie32.png", {1442}},
    {"logo-kimbra-1.png", {1443}},
    {"Calculadora32.png", {1444}},
    {"CalculadoraFechas32.png", {1445}},
    {"Notepad32.png", {1446}},
    {"kimbra32.png", {1200}},
};

struct Estilo {
    int id;
    const char* biblioteca;  // under the program folder; empty for the platform's own look
    const char* colores;
    int temaPintura;
    int estiloBotonSistema;
};

const Estilo kEstilos[] = {
    {2890, "/styles/Office2007.dll", "Office2007Blue.ini", 6, 0},
    {2891, "/styles/Office2007.dll", "Office2007Silver.ini", 6, 0},
    {2892, "/styles/Office2007.dll", "Office2007Black.ini", 6, 0},
    {2893, "/styles/Office2007.dll", "Office2007Aqua.ini", 6, 0},
    {2894, "/styles/Windows7.dll", "Windows7Blue.ini", 6, 1},
    {2895, "/styles/Office2010.dll", "Office2010Blue.ini", 6, 1},
    {2896, "/styles/Office2010.dll", "Office2010Silver.ini", 6, 1},
    {2897, "/styles/Office2010.dll", "Office2010Black.ini", 6, 1},
    {2898, "", "", 1, 0},
    {2899, "/styles/Office2013.dll", "Office2013White.ini", 12, 1},
    {2900, "/styles/VisualStudio2015.dll", "VisualStudio2015Blue.ini", 16, 1},
    {2901, "/styles/VisualStudio2015.dll", "VisualStudio2015Dark.ini", 16, 1},
    {2902, "/styles/VisualStudio2015.dll", "VisualStudio2015Light.ini", 16, 1},
};

} // namespace

void frmPrincipal::CargarImagenes()
{
    const QString carpeta = fs::AppPaths::carpetaPrograma() + QStringLiteral("/res/");
    for (const Imagen& imagen : kImagenes)
        m_ribbon->images().load(carpeta + QString::fromLatin1(imagen.archivo), QList<int>(imagen.ids));
    m_ribbon->refreshImages();
}

void frmPrincipal::SetStyle(int& id)
{
    const Estilo* estilo = nullptr;
    for (const Estilo& e : kEstilos)
        if (e.id == id)
            estilo = &e;
    if (!estilo)
        return;
    gEstiloActual = id;
    ribbon::Control* sistema = m_ribbon->systemButton();
    if (id == 2898) {
        // The platform's own look; the frame and tooltip settings of the last style stay.
        sistema->setStyle(0);
        m_ribbon->setPaintTheme(1);
        m_ribbon->recalcLayout();
        return;
    }
    SetCommandbarsTheme(estilo->temaPintura, fs::AppPaths::carpetaPrograma() + QString::fromLatin1(estilo->biblioteca),
                        QString::fromLatin1(estilo->colores));
    sistema->setStyle(estilo->estiloBotonSistema);
    m_ribbon->recalcLayout();
}

void frmPrincipal::SetCommandbarsTheme(int tema, const QString& biblioteca, const QString& colores)
{
    m_ribbon->setFrameTheme(false);
    if (!biblioteca.isEmpty())
        m_ribbon->setColorScheme(colores);
    m_ribbon->setPaintTheme(tema);
    m_ribbon->setFrameTheme(true);
    m_ribbon->setTooltipStyle(tema == 12 ? 8 : 5);
    m_ribbon->recalcLayout();
    if (tema == 12 || tema == 16) {
        const QString icono = fs::AppPaths::carpetaPrograma() + QStringLiteral("/res/kimbra.ico");
        if (QFileInfo::exists(icono))
            setWindowIcon(QIcon(icono));
    }
}

void frmPrincipal::CommandBars_CustomizationResetAll()
{
    m_ribbon->clear();
    CreateRibbonBar();
    int estilo = gEstiloActual;
    SetStyle(estilo);
    m_ribbon->recalcLayout();
}
