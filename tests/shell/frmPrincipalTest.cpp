// The main window started headless: idle with no farm file, the whole ribbon in place, and the
// menu states and farm-mode configurations switching its commands.
#include "VentanaPrincipalPrueba.h"

#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"
#include "shell/CMenuCeba.h"
#include "shell/CMenuNormal.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QStatusBar>

// The ribbon as it must be built, in CintaEsperada.cpp.
extern const char* const kCintaEsperada;

namespace {

const char* tipo(int t)
{
    switch (t) {
    case ribbon::ButtonControl: return "B";
    case ribbon::PopupControl: return "P";
    case ribbon::SplitButtonControl: return "S";
    case ribbon::CheckBoxControl: return "C";
    case ribbon::RadioButtonControl: return "R";
    }
    return "?";
}

void volcar(ribbon::Control* c, QStringList& lineas, const QString& sangria)
{
    lineas << QStringLiteral("%1%2 %3 %4%5").arg(sangria, tipo(c->Type())).arg(c->Id()).arg(c->Caption(),
                                                                                          c->BeginGroup() ? " |" : "");
    for (ribbon::Control* hijo : c->Controls())
        volcar(hijo, lineas, sangria + "  ");
}

// The ribbon as text: File menu, tab row, then tabs, groups and controls in order.
QStringList volcarRibbon(ribbon::RibbonBar& barra)
{
    QStringList lineas;
    lineas << "Archivo: " + barra.systemButton()->Caption();
    for (ribbon::Control* c : barra.systemButton()->Controls())
        volcar(c, lineas, "  ");
    for (ribbon::Control* c : barra.tabRowControls())
        volcar(c, lineas, "");
    for (ribbon::Tab* t : barra.tabs()) {
        lineas << QStringLiteral("T %1 %2").arg(t->Id()).arg(t->Caption());
        for (ribbon::Group* g : t->Groups()) {
            lineas << QStringLiteral(" G %1 [%2]%3").arg(g->Id()).arg(g->Caption(), g->ControlsCentered() ? " c" : "");
            for (ribbon::Control* c : g->Controls())
                volcar(c, lineas, "  ");
        }
    }
    return lineas;
}

// Enabled by the menu state: the control and every drop-down above it, with its group shown.
bool habilitadoPorEstado(ribbon::Control* c)
{
    for (ribbon::Control* p = c; p; p = p->parentControl())
        if (!p->Enabled() || !p->Visible())
            return false;
    return true;
}

QSet<int> idsHabilitados(ribbon::RibbonBar& barra)
{
    QSet<int> ids;
    std::function<void(ribbon::Control*)> recorrer = [&](ribbon::Control* c) {
        if (c->Id() != 0 && habilitadoPorEstado(c))
            ids.insert(c->Id());
        for (ribbon::Control* h : c->Controls())
            recorrer(h);
    };
    for (ribbon::Control* c : barra.systemButton()->Controls())
        recorrer(c);
    for (ribbon::Control* c : barra.tabRowControls())
        recorrer(c);
    for (ribbon::Tab* t : barra.tabs())
        for (ribbon::Group* g : t->Groups())
            for (ribbon::Control* c : g->Controls())
                recorrer(c);
    return ids;
}

QSet<int> idsFijos(std::initializer_list<int> ids)
{
    return QSet<int>(ids.begin(), ids.end());
}

QSet<int> comandosSinFinca()
{
    // The File menu's split buttons 404 and 408 are never switched; their entries are.
    QSet<int> ids = idsFijos({400, 402, 404, 405, 413, 408, 410, 412, 1431, 1443, 1444, 1450, 1451, 1452, 32883, 32884, 32885,
                              32886});
    for (int id = 2890; id <= 2902; ++id)
        ids.insert(id);
    return ids;
}

using frmPrincipalTest = VentanaPrincipalPrueba;

} // namespace

TEST_F(frmPrincipalTest, IniciaOciosaSinFincaConElTituloYLaBarraDeEstado)
{
    iniciar();
    EXPECT_EQ(ventana().windowTitle(), " - Hatoris ");
    EXPECT_EQ(ventana().centralWidget(), ventana().areaMdi());
    // The only window of the document area is the home page.
    ASSERT_EQ(ventana().areaMdi()->subWindowList().size(), 1);
    EXPECT_EQ(ventana().areaMdi()->subWindowList()[0]->widget()->objectName(), "frmInforme");
    ASSERT_NE(ventana().panelEstado("Mensajes"), nullptr);
    EXPECT_EQ(ventana().menuWidget(), ventana().ObtenerRibbonBar());
    EXPECT_EQ(ribbon::RibbonBar::mainBar(), ventana().ObtenerRibbonBar());
    EXPECT_TRUE(ventana().manejadoresAlcanzados().isEmpty());
    ASSERT_NE(ventana().menuConfigurado(), nullptr);
    EXPECT_NE(dynamic_cast<CMenuNormal*>(ventana().menuConfigurado()), nullptr);
}

TEST_F(frmPrincipalTest, LaCintaCompletaConSusPestanasGruposYComandos)
{
    iniciar();
    const QStringList real = volcarRibbon(barra());
    const QStringList esperado = QString::fromUtf8(kCintaEsperada).split('\n', Qt::SkipEmptyParts);
    for (int i = 0; i < std::max(real.size(), esperado.size()); ++i)
        ASSERT_EQ(real.value(i).toStdString(), esperado.value(i).toStdString()) << "línea " << i + 1;
}

TEST_F(frmPrincipalTest, IdsRepetidosLlevanAlMismoComandoYGruposSeBuscanPorPestana)
{
    iniciar();
    for (int id : {701, 801, 509, 1301}) {
        const QList<ribbon::Control*> controles = barra().controlsOf(id);
        ASSERT_EQ(controles.size(), 2) << id;
        EXPECT_NE(controles[0]->group()->tab(), controles[1]->group()->tab()) << id;
    }
    EXPECT_EQ(barra().controlsOf(801)[0]->Caption(), "Ficha Lote");
    EXPECT_EQ(barra().controlsOf(801)[1]->Caption(), "Ficha Animal");
    EXPECT_EQ(barra().findTab(101)->findGroup(137)->Caption(), "Entrada Multiple");
    EXPECT_EQ(barra().findTab(102)->findGroup(137)->Caption(), "Listados Semen");
    EXPECT_EQ(barra().findTab(122)->findGroup(182)->Caption(), "Dron Bromatológico");
    EXPECT_EQ(barra().findTab(103)->findGroup(182)->Caption(), "Dron");
    EXPECT_EQ(barra().findTab(109)->findGroup(182)->Caption(), "Procesos Contables");
}

TEST_F(frmPrincipalTest, ElUltimoArchivoSeListaEnElMenuArchivo)
{
    iniciar();
    EXPECT_TRUE(barra().recentFiles().isEmpty());
    m_ventana.reset();
    settings::AppSettings::SaveSetting(settings::nombreProducto(), "Settings", "UltimoArchivo", "/datos/Granja.fin");
    iniciar();
    EXPECT_EQ(barra().recentFiles(), QStringList{"/datos/Granja.fin"});
    EXPECT_EQ(barra().systemButton()->Caption(), "Archivo");
}

TEST_F(frmPrincipalTest, LasCasillasDePantallaSiguenElModoDePantalla)
{
    gTipoDispositivo = 2;
    iniciar();
    EXPECT_FALSE(control(1451)->Checked());
    EXPECT_TRUE(control(1452)->Checked());
    gTipoDispositivo = 1;
    barra().resetCustomization();
    EXPECT_TRUE(control(1451)->Checked());
    EXPECT_FALSE(control(1452)->Checked());
    gTipoDispositivo = 3;
    barra().resetCustomization();
    EXPECT_FALSE(control(1451)->Checked());
    EXPECT_FALSE(control(1452)->Checked());
}

// With no farm file open only the commands that need none are enabled; of those, only the
// ones whose work is in the program can be clicked.
TEST_F(frmPrincipalTest, SinFincaTodoComandoDeGranjaEstaDeshabilitado)
{
    for (int modo : {0, 1}) {
        iniciar(modo);
        QSet<int> esperado = comandosSinFinca();
        EXPECT_EQ(idsHabilitados(barra()), esperado) << "modo " << modo;
        for (int id : esperado) {
            const bool disponible = ventana().comandoDisponible(id);
            EXPECT_EQ(utilizable(control(id)), disponible) << id;
        }
        // Styles, font sizes and the calculator are in the program.
        for (int id : {2890, 2898, 2902, 32883, 32886, 1444})
            EXPECT_TRUE(utilizable(control(id))) << id;
        // Sincronizar stands enabled in a disabled group.
        EXPECT_TRUE(control(1431)->Enabled());
        EXPECT_FALSE(control(1440)->Enabled());
        m_ventana.reset();
    }
}

TEST_F(frmPrincipalTest, EstadoNormalHabilitaLoQueNecesitaUnaFincaYVuelveAInicial)
{
    iniciar();
    const QSet<int> inicial = idsHabilitados(barra());
    ventana().EstadoMenus("Normal");
    const QSet<int> normal = idsHabilitados(barra());
    for (int id : {403, 401, 411, 406, 407, 409, 500, 1343, 1301, 518, 520, 531, 602, 193, 623, 1338, 1339, 1306, 1307,
                   1447, 1445, 1446, 1441, 1440, 825, 941, 902, 1202, 1208})
        EXPECT_TRUE(normal.contains(id)) << id;
    for (int id : {405, 413, 410, 1020, 1027})
        EXPECT_FALSE(normal.contains(id)) << id;
    EXPECT_TRUE(normal.contains(400) && normal.contains(402) && normal.contains(412));
    // Breeding farm: the lot dashboard stays disabled (and hidden).
    EXPECT_FALSE(control(1350)->Enabled());
    EXPECT_FALSE(barra().findTab(101)->findGroup(197)->Visible());

    ventana().EstadoMenus("Normal");
    EXPECT_EQ(idsHabilitados(barra()), normal);
    ventana().EstadoMenus("Otro");
    EXPECT_EQ(idsHabilitados(barra()), normal);
    ventana().EstadoMenus("Inicial");
    EXPECT_EQ(idsHabilitados(barra()), inicial);
    ventana().EstadoMenus("Inicial");
    EXPECT_EQ(idsHabilitados(barra()), inicial);
}

TEST_F(frmPrincipalTest, GranjaDeCriaOcultaLoDeLotes)
{
    iniciar(0);
    EXPECT_FALSE(barra().findTab(101)->findGroup(197)->Visible());
    EXPECT_FALSE(control(833)->Visible());
    EXPECT_EQ(barra().findTab(104)->Caption(), "Población");
    for (ribbon::Tab* t : barra().tabs())
        EXPECT_TRUE(t->Visible()) << t->Id();
}

TEST_F(frmPrincipalTest, GranjaDeCebaMuestraLaCintaDeLotes)
{
    iniciar(1);
    ASSERT_NE(dynamic_cast<CMenuCeba*>(ventana().menuConfigurado()), nullptr);
    QStringList visibles;
    for (ribbon::Tab* t : barra().tabs())
        if (t->Visible())
            visibles << t->Caption();
    EXPECT_EQ(visibles, (QStringList{"Inicio", "Ambiente", "Insumos", "Instalaciones", "Lotes", "Producción Carne",
                                     "Salud", "Administración", "Herramientas"}));
    auto visible = [&](int pestana, int grupo) { return barra().findTab(pestana)->findGroup(grupo)->Visible(); };
    for (auto [pestana, grupo] : {std::pair{101, 195}, {101, 137}, {102, 137}, {101, 185}, {101, 179}, {101, 196},
                                  {102, 135}, {103, 182}, {104, 143}, {104, 146}, {107, 163}, {120, 175}})
        EXPECT_FALSE(visible(pestana, grupo)) << pestana << "/" << grupo;
    EXPECT_TRUE(visible(101, 197));
    EXPECT_TRUE(visible(122, 182)) << "the Nutrición tab is hidden, not its group";
    EXPECT_TRUE(visible(109, 182));

    ribbon::Group* registrar = barra().findTab(104)->findGroup(142);
    EXPECT_EQ(registrar->findControl(ribbon::AnyControl, 801)->Caption(), "Ficha Lote");
    EXPECT_EQ(registrar->findButton(803)->Caption(), "Ficha Lote");
    EXPECT_FALSE(registrar->findButton(805)->Visible());
    EXPECT_TRUE(registrar->findButton(833)->Visible());
    for (int id : {811, 810, 812, 815, 816, 817, 809, 827, 821, 822, 823, 824, 1103, 1114, 1115, 1414})
        EXPECT_FALSE(control(id)->Visible()) << id;
    for (int id : {808, 813, 814, 820, 1102})
        EXPECT_TRUE(control(id)->Visible()) << id;

    // Normal enables the hidden groups' controls, which stay hidden; 197 becomes usable.
    ventana().EstadoMenus("Normal");
    EXPECT_TRUE(control(521)->Enabled());
    EXPECT_FALSE(visible(101, 137));
    EXPECT_TRUE(control(1350)->Enabled());
    EXPECT_TRUE(control(1351)->Enabled());
    EXPECT_TRUE(visible(101, 197));
}
