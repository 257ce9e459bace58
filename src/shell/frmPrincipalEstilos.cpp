// The ribbon's pictures and looks: the image list loaded from the picture table, the thirteen
// styles of "Opciones" > "Estilos", and the rebuild after the user resets
// the customisation.
#include "shell/frmPrincipal.h"

#include "platform/fs/AppPaths.h"
#include "platform/ribbon/RibbonBar.h"
#include "shell/EstiloRibbon.h"
#include "shell/ImagenesCinta.h"

#include <QFileInfo>
#include <QIcon>

int gEstiloActual = 2899;

namespace {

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
    // The icon set's picture of each command; a picture file of "res" under the name of the
    // row replaces it.
    const QString carpeta = fs::AppPaths::carpetaPrograma() + QStringLiteral("/res/");
    for (const ImagenComando& imagen : imagenesCinta()) {
        const QList<int> ids(imagen.ids);
        if (!imagen.archivo || !m_ribbon->images().load(carpeta + QString::fromLatin1(imagen.archivo), ids))
            m_ribbon->images().loadMonochrome(kCarpetaIconos + QString::fromLatin1(imagen.icono) + ".svg", ids);
    }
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
