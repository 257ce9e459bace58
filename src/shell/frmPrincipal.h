// The main window: a multi-document parent around the working windows, with the ribbon at the
// top and the status bar at the foot. Its work is split into files by job: construction
// (frmPrincipal.cpp), the ribbon layout (frmPrincipalRibbon.cpp, frmPrincipalPestanas.cpp),
// icons and styles (frmPrincipalEstilos.cpp), the command table and its dispatch
// (frmPrincipalComandos.cpp, frmPrincipalCadena.cpp), the menu states
// (frmPrincipalMenus.cpp) and the command handlers, each in the file of its job.
//
// The command handlers are public slots: the command table calls them by name.
#pragma once

#include "common/IDocumentoPrincipal.h"

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class IMenu;
class QLabel;
class frmDatos;
class frmInforme;
class QMdiArea;

class Trampa;
class QCloseEvent;

namespace ribbon {
class Control;
class RibbonBar;
class Tab;
} // namespace ribbon

class frmPrincipal : public QMainWindow, public IDocumentoPrincipal {
    Q_OBJECT
public:
    explicit frmPrincipal(QWidget* parent = nullptr);
    ~frmPrincipal() override;

    // The start-up of one run: builds the ribbon and its command table, configures it for the
    // farm mode and leaves the window idle with no farm file open.
    void MDIForm_Load();
    // The caption with the open farm's name; also run once at the end of the load.
    void MDIForm_Activate();
    // The end of the run after the child windows were unloaded: gives the user's separators
    // back, unloads the remaining windows and stores the window's position.
    void MDIForm_Unload();
    // True once the window was unloaded (a refused or cancelled login ends the load so).
    bool descargada() const { return m_descargada; }
    // Opens the home page in a report window, replacing the one opened before.
    void cargarWeb();
    frmInforme* ventanaInicio() const;
    QString ObtenerArchivoInicio();
    // Report and listing windows are shown inside the document area.
    void mostrarVentana(QWidget* ventana) override;
    // A click on the shown listing page: a row opens its record card.
    void m_docHTML_onclick(const web::Elemento& origen) override;
    // The data-entry grid window on one record kind, in the work area.
    void abrirEntradaDatos(frmDatos* ventana, const QString& clave, const QString& titulo);

    // The farm file: opens it with both connections and sets the program up for it.
    void AbrirBaseDatos(const QString& RutaArchivo);
    // Closes the open farm, if any, and resets the menus; opens nothing.
    void AbrirArchivoUltimo(bool& EnProcesoRestore);
    void mnuArchUltimo_Click();
    // The automatic copy of a farm file into the backup folder before it is opened.
    void SacarCopiaSeguridad(const QString& RutaArchivo);
    // The path up to and including its last "\" or "/"; empty when it holds none.
    static QString NivelAnterior(const QString& ruta);
    // The part after the last "\", "/" or ":"; the whole text when that part is empty.
    static QString nombreArchivo(const QString& RutaCompleta);
    // The expression that selects the open farm's saved dashboard pages; empty with no farm.
    QString REGEXP_ARCHIVOS_DASHBOARD() const;

    QMdiArea* areaMdi() const { return m_mdi; }
    // A text panel of the status bar by its key ("Mensajes").
    QLabel* panelEstado(const QString& clave) const;

    // The ribbon (the same object for the whole run).
    ribbon::RibbonBar* ObtenerRibbonBar() const { return m_ribbon; }
    void ArmarMenu();
    void CreateRibbonBar();

    // The command table: built once per run for the farm mode; later calls return at once.
    void IniciarOpcionesMenu();
    // The handler name of a command id in the table; empty when the table does not hold it.
    QByteArray manejadorDeComando(int id) const;
    int totalComandos() const;
    // Runs a clicked control's command, or a command id with the check state of its control.
    void CommandBars_Execute(ribbon::Control* control);
    void CommandBars_Execute(int id, bool marcado = false);

    void ConfigurarMenus();
    // "Inicial" (no farm file open) or "Normal" (a farm file open); any other text does nothing.
    void EstadoMenus(const QString& estado);
    IMenu* menuConfigurado() const { return m_oMenu.get(); }

    void CargarImagenes();
    void SetStyle(int& id);
    void SetCommandbarsTheme(int tema, const QString& biblioteca, const QString& colores);
    void CommandBars_CustomizationResetAll();

    // Font heights of the four font commands, by command id - 32883.
    std::array<short, 5> m_aAlturaFuente{{0, 11, 13, 16, 0}};
    // Set once the user has passed the accounting or the economy password gate in this run,
    // so that each password is asked once per run; cleared by the start-up.
    bool bAutenticadoContabilidad = false;
    bool bAutenticadoEconomia = false;

    // Handlers whose work is not in the program yet only note that they were reached, with the
    // argument they received ("mnuLiAlim_Click(25)"); their commands stay disabled.
    QStringList manejadoresAlcanzados() const { return m_alcanzados; }
    void limpiarAlcanzados() { m_alcanzados.clear(); }
    static bool esManejadorPendiente(const QByteArray& nombre);
    // Whether the handler that a command id reaches is in the program (commands that reach no
    // handler count as available), and for a listing command whether its listing is.
    bool comandoDisponible(int id) const;
    // For a listing command (by its handler and the argument the chain gives it): whether the
    // program can write its listing; none for any other handler.
    static std::optional<bool> listadoDisponible(const QByteArray& manejador, int argumento);

    // Starts an outside program (the calculator); tests replace it.
    static std::function<bool(const QString& programa)>& lanzadorProgramas();

    // The external copy of a farm file. With ValidarUltimoBackup it runs only when a copy is
    // due, after asking: the reminder that follows an open through the File menu.
    void SacarCopiaExterna(const QString& RutaArchivo, bool ValidarUltimoBackup);
    void RestaurarCopiaExterna();
    // Removes duplicate farrowing rows; runs after a farm file is opened through the File menu.
    void EliminarPartosDobles();
    // Bound to no command: the error-log export and the tutorial document.
    void mnuHeRegistroErrores_Click();
    void mnuAyuTutorial_Click();

    // Handlers that receive a listing number or selector (Index) or a kind by reference.
    void mnuLiAlim_Click(short& Index);
    void mnuLiTransEntrantes_Click(short& Index);
    void mnuLiTransSalientes_Click(short& Index);
    void mnuLiPobla_Click(short& Index);
    void mnuLiPyNP_Click(short& Index);
    void mnuLiRep_Click(short& Index);
    void mnuLiOPUHembSincr_Click(short& Index);
    void mnuLiOPUSesiones_Click(short& Index);
    void mnuLiOPUFiv_Click(short& Index);
    void mnuLiOPUTransferencias_Click(short& Index);
    void mnuLiOPUPalpaciones_Click(short& Index);
    void mnuLiOPUDenuncio_Click(short& Index);
    void mnuLiOPUGeneral_Click(short& Index);
    void mnuLiProd_Click(short& Index);
    void mnuLiProdc_Click(short& Index);
    void mnuLiSalu_Click(short& Index);
    void mnuLiAbor_Click(short& Index);
    void mnuLiMerLeche_Click(short& Index);
    void mnuLiEcon_Click(short& Index);
    void mnuLiCont_Click(short& Index);
    void mnuLiKar_Click(short& Index);
    void mnuLiSe_Click(short& Index);
    void mnuLiCalendario_Click(short& Index);
    void mnuLiProductividad_Click(short& Index);
    void mnuReEcon_Click(short& Index);
    void AbrirSeleccionVideodata(int& tipo);
    void ImagenDron(int& tipo);
#ifndef Q_MOC_RUN
    void mnuReproducciónPorProductividad_Click();
#endif

public slots:
    // File menu
    void mnuArAbrir_Click();
    void mnuArCerrar_Click();
    void mnuNueva_Click();
    void mnuSaveAs_Click();
    void mnuArActualizarVersionArchivo_Click();
    void mnuArActualizarVersionReporte_Click();
    void mnuArActualizarTrazabilidad_Click();
    void mnuArCompactarBD_Click();
    void mnuArActBackup_Click();
    void mnuArActRestore_Click();
    void mnuArImprimir_Click();
    void mnuArSalir_Click();
    // Farm, animals and lots
    void AbrirResena();
    void AbrirFichaAnimal();
    void AbrirFichaLote();
    void AbrirFichasIniciales();
    void MostrarMapa();
    void mnuDaSalidas_Click();
    // No command id leads here: the re-entries grid is opened by name.
    void mnuDaReingresos_Click();
    void mnuDaSalidasLote_Click();
    void mnuDaEntradasLote_Click();
    void mnuDaIdentificaciones_Click();
    void mnuDaGrupos_Click();
    void mnuEntradaMultiple_Click();
    // Reproduction, litters, production and health records
    void mnuDaCamadasAtetes_Click();
    void mnuDaCamadasMuerte_Click();
    void mnuDaCamadasDestetes_Click();
    void mnuDaCamadasDesteteIndividual_Click();
    void mnuDaReprodCalSer_Click();
    void mnuDaReprodPalp_Click();
    void mnuDaReprodPart_Click();
    void mnuDaReprodCast_Click();
    void mnuDaReprodTrans_Click();
    void mnuDaProdPeso_Click();
    void mnuDaProdCondCorp_Click();
    void mnuDaProdDest_Click();
    void mnuDaSaludPrev_Click();
    void mnuDaSaludCur_Click();
    void mnuDaSaludMast_Click();
    // Economy and accounting
    void mnuDaMercado_Click();
    void mnuDaEconomiaIngresos_Click();
    void mnuDaEconomiaEgresos_Click();
    void mnuDaContabilidadCapitalizacion_Click();
    void mnuDaContabilidadCapitalizar_Click();
    void mnuDaContabilidadEliminarCapit_Click();
    void mnuDaContabilidadEliminarCosteo_Click();
    void mnuDaContabilidadUsuariosKardex_Click();
    void mnuDaContabilidadAdmonKardex_Click();
    void mnuDaKardexCostear_Click();
    // Climate, rain, drones and events
    void AbrirRegistroHumedadTemperatura();
    void AbrirRegistroDispositivos();
    void AbrirFormularioEventos();
    void AbrirFormularioITH();
    void mnuFincaGraficoHumedad_Click();
    void mnuFincaGraficoITH_Click();
    void mnuFincaGraficoTemperatura_Click();
    void mnuFincaGraficoDron_Click();
    void mnuLluvias_Click();
    void mnuReLluvias_Click();
    void mnuLiLluvias_Click();
    // Supplies and semen inventory
    void mnuDaKardexInsumos_Click();
    void mnuDaKardexEventos_Click();
    void mnuDaKardexInventario_Click();
    void mnuDaKardexLimite_Click();
    void mnuDaKardexCorreo_Click();
    void mnuDaKardexTransferir_Click();
    void mnuDaKardexEntradas_Click();
    void mnuDaKardexSalidas_Click();
    void mnuDaInsumosProveedores_Click();
    void mnuDaSemenInventario_Click();
    void mnuDaSemenEntrada_Click();
    void mnuDaSemenSalidas_Click();
    void mnuDaSemenParametros_Click();
    // Spreadsheet imports
    void mnuDaCargaAnimal_Click();
    void mnuDaCargaAnimalGenerica_Click();
    void mnuDaCargaMicrochip_Click();
    void mnuDaCargaSalidas_Click();
    void mnuDaCargaServicios_Click();
    void mnuDaCargaPalpaciones_Click();
    void mnuDaCargaPartos_Click();
    void mnuDaCargaLeche_Click();
    void mnuDaCargaAtete_Click();
    void mnuDaCargaDestete_Click();
    void mnuDaCargaDesteteIndividual_Click();
    void mnuDaCargaPeso_Click();
    void mnuDaCargaPesoLote_Click();
    void mnuDaCargaFenotipo_Click();
    void mnuDaCargaDatosAdicionales_Click();
    void mnuDaCargarInsumos_Click();
    void mnuDaCargarLotes_Click();
    void mnuDaCargarLotesEntradas_Click();
    void mnuDaCargarLotesSalidas_Click();
    void mnuDaCargaAlimentoLote_Click();
    void mnuDaCargarITH_Click();
    void mnuCargaElectronica_Click();
    // Microchip readers
    void mnuDaSensorFichaAnimal_Click();
    void mnuDaSensorMovimientoPotreros_Click();
    void mnuDaSensorGrupos_Click();
    void mnuDaSensorSalidaAnimales_Click();
    void mnuDaSensorServicios_Click();
    void mnuDaSensorPalpacion_Click();
    void mnuDaSensorPartos_Click();
    void mnuDaControlLechero_Click();
    void mnuDaSensorAtetes_Click();
    void mnuDaSensorDestetes_Click();
    void mnuDaSensorPeso_Click();
    void mnuDaSensorCondCorporal_Click();
    void mnuDaSensorPreventiva_Click();
    void mnuDaSensorCurativa_Click();
    void mnuDaSensorEntradaMultiple_Click();
    // Listings, user-defined reports and charts
    void mnuLiCustom_Click();
    void mnuLiMorfometria_Click();
    void mnuLiEpdAcc_Click();
    void mnuListPersonalizado_Click();
    void mnuLiPersonalizado_Click();
    void mnuLiPersonalizadoCategoria_Click();
    void mnuDaFiltroPersonalizado_Click();
    void mnuExportarReporte_Click();
    void mnuPersonalizadoGrafico_Click();
    void mnuPersonalizadoGraficoMult_Click();
    void mnuLiMonitorPobla_Click();
    void mnuLiMonitorReprod_Click();
    void mnuLiMonitorPalp_Click();
    void mnuLiMonitorPeso_Click();
    void mnuLiMonitorMastitis_Click();
    // Reports
    void mnuPoblacionPorTiempo_Click();
    void mnuPoblacionLotePorTiempo_Click();
    void mnuPoblacionPorProductividad_Click();
    void mnuPoblacionPorParto_Click();
    void mnuProduccionPorTiempoCarne_Click();
    void mnuProduccionPorTiempoCarneLote_Click();
    void mnuProduccionCamadaPorTiempo_Click();
    void mnuProduccionCamadaPartos_Click();
    void mnuProduccionCarnePartos_Click();
    void mnuProduccionDeCarne_Click();
    void mnuReproduccionPorTiempo_Click();
    void mnuReproduccionPartosRep_Click();
    void mnuReGeneticaPob_Click();
    void mnuReGeneticaRep_Click();
    void mnuReGeneticaProCam_Click();
    void mnuReGeneticaProCar_Click();
    void mnuReToroPob_Click();
    void mnuReToroRep_Click();
    void mnuReToroProCam_Click();
    void mnuReToroProCar_Click();
    void mnuReMercadoLeche_Click();
    void MostrarSistemaExperto();
    // Simulators, dashboards and the web
    void mnuSimReprod_Click();
    void mnuSimProdCarne_Click();
    void mnuSimCeba_Click();
    void mnuSimCapCarga_Click();
    void mnuDashBoard_Click();
    void mnuDashBoardView_Click();
    void mnuDaEmail_Click();
    void SincronizacionSistemaCentralizado();
    void mnuWebTiempoPob_Click();
    void mnuWebTiempoRep_Click();
    void mnuWebArbolRep_Click();
    void mnuWebTiempoProdLeche_Click();
    void mnuWebArbolLeche_Click();
    void mnuWebTiempoProdCarne_Click();
    void mnuWebArbolCarne_Click();
    void mnuWebTiempoMercLeche_Click();
    // Tools
    void mnuHeWeb_Click();
    void mnuHeFoto_Click();
    void mnuHeParam_Click();
    void mnuHeOpciones_Click();
    void mnuArAnotaciones_Click();
    void SeleccionarPantallaComputador();
    void SeleccionarPantallaTablet();

private:
    void ArmarPestanaArchivo();
    void ArmarPestanaFinca(ribbon::Tab& pestana);
    void ArmarPestanaAmbiente(ribbon::Tab& pestana);
    void ArmarPestanaInsumos(ribbon::Tab& pestana);
    void ArmarPestanaNutricion(ribbon::Tab& pestana);
    void ArmarPestanaPotreros(ribbon::Tab& pestana);
    void ArmarPestanaPoblacion(ribbon::Tab& pestana);
    void ArmarPestanaReproduccion(ribbon::Tab& pestana);
    void ArmarPestanaProduccionCamada(ribbon::Tab& pestana);
    void ArmarPestanaProduccionCarne(ribbon::Tab& pestana);
    void ArmarPestanaSalud(ribbon::Tab& pestana);
    void ArmarPestanaAdministracion(ribbon::Tab& pestana);
    void ArmarPestanaHerramientas(ribbon::Tab& pestana);

    // The fixed chain for ids outside the command table; false when it does not know the id.
    bool EjecutarCadena(int id, bool marcado);
    // The handler name that the chain gives an id (empty when none), and the argument it passes.
    static QByteArray manejadorDeCadena(int id);
    static int argumentoDeCadena(int id);
    // Runs a listing for a listing command.
    void correrListado(const char* manejador, int numero);
    void AplicarAlturaFuente(int& indice);
    void AbrirCalculadora();
    void MostrarChat();
    void MostrarCalculadoraFechas();
    // Marks the commands whose handler is not in the program as unavailable.
    void ActualizarDisponibilidad();
    void registrarAlcance(const char* manejador);
    void registrarAlcance(const char* manejador, int argumento);
    bool EsTiempoCopia(short& dias);
    // The farm-file tools of the compact command, made on its first use.
    std::shared_ptr<class CDataBaseTools> m_herramientasBD;

    QMdiArea* m_mdi = nullptr;
    ribbon::RibbonBar* m_ribbon = nullptr;
    std::optional<QHash<int, QByteArray>> m_tablaComandos;
    std::shared_ptr<IMenu> m_oMenu;
    QStringList m_alcanzados;

    // Start-up, shutdown and the farm file (frmPrincipalCarga.cpp, frmPrincipalFinca.cpp).
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool ingresoExterno();
    // Unloads every loaded window but this one, one at a time; false when one refused.
    bool descargarVentanas(bool insistir);
    // The closing sequence before another farm is opened or created, reported under the steps
    // of the caller: unloading the windows, closing the database, resetting the menus.
    void CerrarFincaAbierta(Trampa& t, int pasoVentanas, int pasoCierre, int pasoMenus);
    void subventanaActivada();
    // The initial windows of an open farm side by side over the document area: the
    // installation window in the left quarter, the next initial window in the rest.
    void mosaicoVentanasIniciales(QWidget* instalaciones);
    // Start-up in the client mode: false (the program ends) while there is no web login to
    // admit anyone, or when the login did not admit the user.
    bool admitirModoCliente();
    // Opens the farm file chosen from the File menu's recent entry.
    void abrirArchivoReciente(const QString& ruta);
    QPointer<frmInforme> m_frmInicio;
    bool m_descargada = false;
};
