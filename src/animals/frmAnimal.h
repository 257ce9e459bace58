// The record window of one animal: the selector at the top picks the animal (or its first row,
// a new one), the review tab shows and collects its master data, the breeder tab where and by
// whom it was bred; the buttons save, accept, cancel and delete. The window only shows and
// collects: the checks and the saves live in `ResenaAnimal`, `GrabacionResena` and their kin.
//
// The class is split by wing into files: frmAnimal.cpp (opening, closing, tab switch and
// events), frmAnimalDiseno.cpp (controls and layout), frmAnimalSelector.cpp (the selector),
// frmAnimalRevision.cpp (loading the review), frmAnimalCriador.cpp (breeder tab and birthplace
// lists), frmAnimalGrabar.cpp (validation, saves, apply, accept, delete) and
// frmAnimalCampos.cpp (the handlers of the review's fields, lists and buttons).
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class AccionUsuario;
class frmGraficasXY;
class frmRazas;
struct ControlesHistoria;
struct ControlesParto;
struct DatosResena;
struct ResenaMostrada;
struct ResultadoResena;
namespace charts {
class ChartControl;
}
namespace controls {
class ComboBox;
class DatePicker;
class TabStrip;
} // namespace controls

// The window's own state, shared by its wings; each load of the window starts it afresh.
struct EstadoFrmAnimal {
    // The birth date was changed since the last apply, and the date it held when it got focus.
    bool nacimientoModificado = false;
    QDate fechaNacimientoAnterior;
    // The exit date of the animal as its review was loaded; Null when it had none. The save
    // finds the exit row and the stays that the exit closed by it.
    Variant fechaSalidaAnterior = Variant::null();
    // A name was typed into one of the birthplace lists since the last look-up.
    bool lugarNacimientoModificado = false;
    // The kind of rows the editable grids show: an event kind of the parity edit grid, or
    // "SaludPreventiva" / "SaludCurativa" of the treatment grids.
    QString m_sTipoDato;
    // The litter whose rows the edit grid shows (the litter kinds).
    QString camadaEditada;
    // The last check of an edited history cell or row refused it.
    bool mValorInvalido = false;
    // The stays grid reopened a stay by itself; cleared when the user moves in that grid.
    bool mEstanciaReabierta = false;
};

class frmAnimal : public QWidget {
    Q_OBJECT
public:
    explicit frmAnimal(QWidget* parent = nullptr);
    ~frmAnimal() override;

    // Opens the window on an animal (0: on a new one), replacing an open animal window, in the
    // main window's work area: the openers of the animal record (search, lists, reports).
    static frmAnimal* AbrirFichaPorID(int32_t idAnimal);
    // The open animal window, if any.
    static frmAnimal* abierta();

    void Form_Load();
    // A click on the window's background selects the first tab.
    void Form_Click();

    // The selector.
    void LeeIdentificaciones();
    void cboIdentifica_LostFocus();
    void cboIdentifica_KeyUp(int codigoTecla);
    // The tab switch and the sex options.
    void tabHistoria_Click();
    void optSex_Click(int indice);

    // Loading the review and the breeder tab.
    void AlistarResenaAnimal();
    void BorraDatosResena();
    void AlistarDatosCriador();
    void CargarDatosRaza(int32_t idAnimal);
    void cargarCombosPadres();
    void CargarComboMadre();
    void CargarComboPadre();
    void cargarPaises(const QString& id);
    void cargarDeptos(const QString& id);
    void cargarMunicipios(const QString& id);

    // Validation and saves.
    bool ValidaResena();
    void cmdApply_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdEliminar_Click();

    // Handlers of the review's fields.
    void cboMadre_Click();
    void cboPadre_Click();
    void cboMotivoIngreso_LostFocus();
    void cboMotivoSalida_LostFocus();
    void txtNombre_LostFocus();
    void txtNumero_LostFocus();
    void txtFechaSalida_LostFocus();
    void txtRazaMadre_Click();
    void txtRazaPadre_Click();
    void cmdRaza_Click();
    void dtpNacimiento_GotFocus();
    void dtpNacimiento_LostFocus();
    void dtFechaParto_LostFocus();
    void cboPaisNacimiento_LostFocus();
    void cboDeptoNacimiento_LostFocus();
    void cboCiudadNacimiento_LostFocus();

    // The parity panel: its load for a parity of the animal shown, the litter frame for a
    // parity and a litter date (invalid: the newest litter), and the litter's breed text.
    void CargarDatosParto(int parto);
    void CargarDatosCamada(int parto, const QDate& fecha);
    QString CargarDatosRazaCamada(int32_t idCamada);
    // The panel's selectors, labels and buttons.
    void cboCamada_Click();
    void cboCriaParto_Click();
    void cmdBorrar_Click();
    void cmdCamadaAtetes_Click();
    void cmdDestetes_Click();
    void cmdCondicionesCorporales_Click();
    void cmdCriaGrafPeso_Click();
    void EditarDatosAbortos();
    void EditarDatosPeso();
    void EditarDatosCondicion();
    void EditarDatosPalpaciones();
    // Places the data-entry grid window over this one (offsets and size in twips).
    void DimensionarFrmDatos(int arriba, int izquierda, int ancho, int alto);

    // The parity event edit grid: the records of a kind of the parity, over the panel.
    void EditarDatos(const QString& tipo, int parto, double idAnimal);
    void EditarDatosServicios();
    void EditarDestetes();
    void EditarDatosCamada();

    // The history grids.
    void AlistaRejillaPeso();
    void AlistaRejillaAlturaSacro();
    void AlistaRejillaPEscrotal();
    void AlistaRejillaFertilidad();
    void AlistaRejillaLocalizacion();
    void AlistaRejillaSaludPreventiva();
    void AlistaRejillaSaludCurativa();
    void ValidaFertilidad(int columna);
    void ValidaFila(int ultimaColumna);
    // Removes the semen-inventory exit of a service (the sire's semen element and its day).
    void EliminarSalidaSemen(int32_t idElemento, const QDate& fecha);

    // The charts.
    void GraficaPesaje(int32_t idAnimal, const QString& identificacion);
    void GraficaCondicionCorporal();
    bool GraficaMacho(const QString& tabla, const QString& columna, charts::ChartControl* grafico);
    void CierraGrafico(const QString& caption);
    void cmdGrafPeso_Click();
    void cmdGrafCondicion_Click();
    void cmdGrafLeche_Click();
    void cmdGrafDispersionLeche_Click();
    void cmdGrafLecheActual_Click();
    void cmdGrafPersistencia_Click();
    void cmdGrafReproduccion_Click();
    void cmdGrafSalud_Click();
    void ChartPerimetro_DblClick();
    // The record buttons that open other windows on the animal.
    void cmdGrupos_Click();
    void cmdIdentifica_Click();

    const EstadoFrmAnimal& estado() const { return m_estado; }

signals:
    // A new exit motive handed over by the save: the exit window records it when accepted.
    void salidaPorRegistrar(const QString& fecha, int32_t idAnimal, const QString& motivo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    // Layout.
    void crearControles();
    QWidget* crearResena();
    QWidget* crearCriador();
    void conectar();
    void agregarPestanasFijas();
    QWidget* crearPanelParto();
    QWidget* crearPanelMedidas();
    QWidget* crearPanelListas();
    QWidget* crearPanelEdicion();
    void conectarPanelParto();
    void conectarHistoria();
    bool filtroPanelParto(QObject* objeto, QEvent* evento);
    void instalarFiltrosParto();
    void editarTipo(const QString& tipo, const QString& procedimiento, bool reloj);
    void abrirPariente(controls::ComboBox* lista);
    void abrirCria();
    void abrirLechon();
    void mostrarGrillaListas(bool estancias);
    void historiaHabilitada();
    void mostrarMedidas(const QString& clave);
    void mostrarListas(const QString& clave);
    void GraficaLecheVarias(int parto, frmGraficasXY* ventana, bool puntos);
    void GraficaHembra();
    void GraficaReproduccion();
    void graficasVarias(bool puntos);
    // The grids' edit events.
    void grdEditar_AfterColEdit(int columna);
    void grdEditar_BeforeColEdit(int columna, int tecla, bool& cancelar);
    void grdEditar_BeforeDelete(bool& cancelar);
    void grdAlturaSacro_BeforeColUpdate(int columna, const Variant& anterior, bool& cancelar);
    void grdAlturaSacro_BeforeUpdate(bool& cancelar);
    void grdAlturaSacro_AfterUpdate();
    void grdDatos_BeforeColEdit(int columna, int tecla, bool& cancelar);
    void grdDatos_BeforeColUpdate(int columna, const Variant& anterior, bool& cancelar);
    void grdDatos_BeforeUpdate(bool& cancelar);
    void grdDatos_ButtonClick(int columna);
    void grdDatos_BeforeDelete(bool& cancelar);
    void grdLocaliza_BeforeDelete(bool& cancelar);
    void grdLocaliza_Error(int error, int& respuesta);
    // A row deleted through a grid lands with what its deletion wrote before it, or not at all.
    void terminarBorrado(bool hecho);

    // Shared helpers of the wings.
    int32_t idSeleccionado() const;
    int32_t numeroAnimal() const;
    void mostrarPanel(int indice);
    void elegirSexo(int indice);
    void limpiarSexo();
    void quitarPestanasParto();
    void agregarPestanasParto(const std::vector<int32_t>& partos, bool conEspacio);
    void seleccionarAnimal(int32_t idAnimal);
    DatosResena recogerResena() const;
    void aplicarResultado(const ResultadoResena& r);
    void cargarPadre(controls::ComboBox* lista, bool hembras);
    void clicPadre(controls::ComboBox* lista, QLineEdit* raza);
    void definirRazaPadre(controls::ComboBox* lista, QLineEdit* raza, const QString& aviso);
    void llenarLugares(controls::ComboBox* lista, int nivel, int32_t padre, const QString& marcador, const QString& id);
    void lugarEscrito(controls::ComboBox* lista, int nivel);
    void ponerEdad();
    void foco(const QString& control);
    void chkPajilla_Click();
    void chkCastrado_Click();
    void txtNumero_Change();
    void txtNumeroParto_Change();
    void marcarCambio();
    bool aplicarResena(bool& valido);
    void aplicarCriador();
    // The parity of the selected tab ("Parto" and two digits); -1 on any other tab.
    int partoSeleccionado() const;
    void limpiarCriaYCamada();
    void abrirGrillaDatos(const QString& clave, const QString& titulo, const QString& ayuda, int arriba, int izquierda, int ancho,
                          int alto);

    EstadoFrmAnimal m_estado;
    // The exit was handed to the exit window during this apply (the apply may save twice).
    bool m_salidaEntregada = false;
    std::unique_ptr<frmRazas> fRazas;
    std::unique_ptr<ControlesParto> m_parto;
    std::unique_ptr<ControlesHistoria> m_historia;
    std::unique_ptr<AccionUsuario> m_borrado;
    // The review of the stored animal as its load left it; none for a new animal.
    std::unique_ptr<ResenaMostrada> m_mostrada;

    // Controls of the window.
    controls::ComboBox* cboIdentifica;
    QLineEdit* txtCategoria;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdApply;
    controls::TabStrip* tabHistoria;
    QStackedWidget* paneles;
    QWidget* picHistoria[8] = {};

    // The review.
    QLineEdit* txtNumero;
    QLineEdit* txtNombre;
    QLabel* lblNombreBrandal;
    QLineEdit* txtNombreBrandal;
    QLineEdit* txtMicrochip;
    QPushButton* cmdCapturarMicrochip;
    QLineEdit* txtPosicionTatuaje;
    QLabel* lblFechaNacimiento;
    controls::DatePicker* dtpNacimiento;
    controls::DatePicker* dtpIngresoGranja;
    controls::DatePicker* dtpIngresoSistema;
    controls::ComboBox* cboMotivoIngreso;
    QLineEdit* txtFechaSalida;
    controls::ComboBox* cboMotivoSalida;
    controls::ComboBox* cboMadre;
    QPushButton* cmdMadre;
    QLineEdit* txtRazaMadre;
    controls::ComboBox* cboPadre;
    QPushButton* cmdPadre;
    QLineEdit* txtRazaPadre;
    QLineEdit* txtRaza;
    QPushButton* cmdRaza;
    QLineEdit* txtColor;
    QLineEdit* txtComentarios;
    QLineEdit* txtFamilia;
    QLineEdit* txtFechaDesteteAnimal;
    QLineEdit* txtPuntaje;
    QGroupBox* fraSexo;
    QRadioButton* optSex[3] = {};
    QCheckBox* chkPresente;
    QCheckBox* chkReprod;
    QCheckBox* chkCastrado;
    controls::DatePicker* dtFechaCastrado;
    QCheckBox* chkPajilla;
    QLabel* lblParto;
    QLineEdit* txtNumeroParto;
    controls::DatePicker* dtFechaParto;
    QGroupBox* frmEdad;
    QLineEdit* txtEdadAnios;
    QLineEdit* txtEdadMeses;
    QPushButton* ComdHistoria;
    QPushButton* cmdEpdAcc;
    QPushButton* cmdTrazabilidad;
    QPushButton* cmdGrupos;
    QPushButton* cmdGenealogia;
    QPushButton* cmdValor;
    QPushButton* cmdIdentifica;
    QPushButton* cmdEliminar;
    QPushButton* cmdFenotipo;
    QPushButton* cmdHijos;

    // The breeder tab.
    QLineEdit* txtCriador;
    QLineEdit* txtFincaCriador;
    controls::ComboBox* cboPaisNacimiento;
    controls::ComboBox* cboDeptoNacimiento;
    controls::ComboBox* cboCiudadNacimiento;
    QLineEdit* txtNumeroSINIGA;
    QLineEdit* txtCertificadoADN;
    QLineEdit* txtTecnicoRegistrador;
};
