// The ribbon's frame: the bar, the File menu with its recent file, and the "Opciones" menu
// with the styles and font sizes. The tabs are built in frmPrincipalPestanas.cpp.
#include "shell/frmPrincipal.h"

#include "platform/ribbon/RibbonBar.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"

using namespace ribbon;

void frmPrincipal::ArmarMenu()
{
    CargarImagenes();
    CreateRibbonBar();
    m_ribbon->recalcLayout();
    int estilo = 2899;
    SetStyle(estilo);
}

void frmPrincipal::CreateRibbonBar()
{
    m_ribbon->setWindowTitle(QStringLiteral("The Ribbon"));
    Control* sistema = m_ribbon->systemButton();
    sistema->setIconId(1200);
    sistema->setCaption(QStringLiteral("&Archivo"));
    sistema->setStyle(1);

    Control* opciones = m_ribbon->addTabRowControl(PopupControl, 0, QStringLiteral("Opciones"), true);
    Control* estilos = opciones->addControl(PopupControl, 0, QStringLiteral("Estilos"));
    static const struct {
        int id;
        const char* titulo;
    } kEstilos[] = {
        {2890, "Office 2007 Blue"},        {2891, "Office 2007 Silver"},     {2892, "Office 2007 Black"},
        {2893, "Office 2007 Aqua"},        {2894, "Windows 7 Scenic"},       {2895, "Office 2010 Blue"},
        {2896, "Office 2010 Silver"},      {2897, "Office 2010 Black"},      {2899, "Office 2013"},
        {2900, "VisualStudio 2015 Blue"},  {2901, "VisualStudio 2015 Dark"}, {2902, "VisualStudio 2015 Light"},
        {2898, "System"},
    };
    for (const auto& e : kEstilos)
        estilos->addControl(ButtonControl, e.id, QString::fromUtf8(e.titulo));
    Control* fuente = opciones->addControl(PopupControl, 0, QStringLiteral("Fuente"));
    fuente->addControl(RadioButtonControl, 32883, QStringLiteral("System Default"));
    fuente->addControl(RadioButtonControl, 32884, QStringLiteral("Normal"))->setBeginGroup(true);
    fuente->addControl(RadioButtonControl, 32885, QStringLiteral("Large"));
    fuente->addControl(RadioButtonControl, 32886, QStringLiteral("Extra Large"));

    ArmarPestanaArchivo();

    int posicion = 0;
    auto pestana = [&](const char* titulo, int id, void (frmPrincipal::*armar)(Tab&)) {
        Tab* t = m_ribbon->insertTab(posicion++, QString::fromUtf8(titulo), id);
        (this->*armar)(*t);
    };
    pestana("Inicio", 101, &frmPrincipal::ArmarPestanaFinca);
    pestana("Ambiente", 121, &frmPrincipal::ArmarPestanaAmbiente);
    pestana("Insumos", 102, &frmPrincipal::ArmarPestanaInsumos);
    pestana("Nutrición", 122, &frmPrincipal::ArmarPestanaNutricion);
    pestana("Instalaciones", 103, &frmPrincipal::ArmarPestanaPotreros);
    pestana("Población", 104, &frmPrincipal::ArmarPestanaPoblacion);
    pestana("Reproducción", 105, &frmPrincipal::ArmarPestanaReproduccion);
    pestana("Camadas", 106, &frmPrincipal::ArmarPestanaProduccionCamada);
    pestana("Producción Carne", 107, &frmPrincipal::ArmarPestanaProduccionCarne);
    pestana("Salud", 108, &frmPrincipal::ArmarPestanaSalud);
    pestana("Administración", 109, &frmPrincipal::ArmarPestanaAdministracion);
    pestana("Herramientas", 120, &frmPrincipal::ArmarPestanaHerramientas);
    m_ribbon->selectTab(m_ribbon->tab(0));
}

void frmPrincipal::ArmarPestanaArchivo()
{
    Control* sistema = m_ribbon->systemButton();
    sistema->setCaption(QStringLiteral("Archivo"));
    sistema->setStyle(1);
    sistema->setDropDownIconSize(32);

    sistema->addControl(ButtonControl, 400, QStringLiteral("&Abrir Granja"));
    sistema->addControl(ButtonControl, 401, QStringLiteral("&Cerrar Granja"));
    sistema->addControl(ButtonControl, 402, QStringLiteral("Crear Granja"));
    sistema->addControl(ButtonControl, 403, QStringLiteral("&Guardar como... (reportes)"));

    Control* actualizacion = sistema->addControl(SplitButtonControl, 404, QStringLiteral("&Actualización Archivo Granja"));
    actualizacion->setBeginGroup(true);
    actualizacion->addControl(ButtonControl, 405, QStringLiteral("Convertir una granja existe a la versión actual"));
    actualizacion->addControl(ButtonControl, 406, QStringLiteral("Ver reporte de diferencias de la granja actual"));
    actualizacion->addControl(ButtonControl, 407, QStringLiteral("Actualizar trazabilidad"));
    actualizacion->addControl(ButtonControl, 413, QStringLiteral("Compactar base de datos"));

    Control* copia = sistema->addControl(SplitButtonControl, 408, QStringLiteral("&Copia de Seguridad"));
    copia->addControl(ButtonControl, 409, QStringLiteral("Sacar backup"));
    copia->addControl(ButtonControl, 410, QStringLiteral("Restaurar"));

    sistema->addControl(ButtonControl, 411, QStringLiteral("&Imprimir"));
    // The exit button stands at the foot of the menu.
    sistema->addControl(ButtonControl, 412, QStringLiteral("Salir"));

    const QString ultimo = settings::AppSettings::GetSetting(settings::nombreProducto(), QStringLiteral("Settings"),
                                                             QStringLiteral("UltimoArchivo"));
    if (!ultimo.isEmpty())
        m_ribbon->addRecentFile(ultimo);
}
