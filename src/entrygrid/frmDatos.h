// The data-entry window ("Entrada de datos"): one editable grid in which the user types records
// of many kinds. An opener adds one tab whose key is the record kind; selecting it lays the grid
// out for that kind (a layout binds an updatable recordset of the farm file and sets the
// columns, captions, formats and value lists) or hands the grid to a grid controller. The grid's
// events then check each picked value against the animal's history, each typed cell, and the
// whole row before the bound recordset writes it, together with the records the row implies.
//
// The class is split by wing: frmDatos.cpp (window, dispatch, life cycle), frmDatosCargadores.cpp
// (value lists), frmDatosLayouts*.cpp (layouts by record family), frmDatosEventos.cpp (the grid's
// editing pipeline), frmDatosChequeos*.cpp (checks on picking), frmDatosValidacion*.cpp (cell and
// row checks), frmDatosCrias.cpp (piglet windows of the client mode).
#pragma once

#include "entrygrid/EstadoDatos.h"
#include "lots/AccionDeFila.h"
#include "lots/ILote.h"
#include "platform/db/Conexion.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class AccionUsuario;
class Trampa;
class IGrid;
class QLabel;
class QPushButton;
class QRadioButton;
class frmConfirmarPassword;
namespace controls {
class ComboBox;
class TabStrip;
} // namespace controls
namespace grid {
class DataGrid;
}

class frmDatos : public QWidget, public ILote {
    Q_OBJECT
public:
    explicit frmDatos(QWidget* padre = nullptr);
    ~frmDatos() override;

    // The window the ribbon commands share: created on first use, gone when it is closed.
    static frmDatos* Instancia();
    static bool hayInstancia();

    // The opening protocol of every opener: no animal record saved yet, one tab (key, caption),
    // an optional controller that serves the grid, the window shown and the tab selected.
    void abrirPestana(const QString& clave, const QString& titulo, std::shared_ptr<IGrid> controlador = {});
    // The destinations and customers catalogue, served by its controller.
    void CargarDestinosClientes();

    // The selected tab's key: the record kind.
    QString clave() const;
    EstadoDatos& estado() { return m_estado; }

    // The animal or lot the controllers of this window work on (0: none, they then work on
    // every lot).
    int IDLote() const override { return lIDAnimal; }
    int32_t lIDAnimal = 0;

    // Value lists of a grid column (also called by the dialogs and controllers that work on this
    // window's grid): `columna1` and `columna2` are the positions of the value and the text in the
    // rows read, `campo` the field that orders them.
    void CargarComboIDhembra(int indice, int columna1, int columna2, const QString& campo, const QDate& fecha);
    void CargarComboIDhembraConNoPresentes(int indice, int columna1, int columna2, const QString& campo, const QDate& fecha);
    void CargarComboIDtoro(int indice, int columna1, int columna2, const QString& campo, const QDate& fecha);
    void CargarComboGeneral(const QString& tabla, int indice, int columna1, int columna2, const QString& campo, const QDate& fecha);
    // The list row just added to a table, appended to the column's list; its id (0 on failure).
    int32_t AdicionaDatosCombo(const QString& tabla, int indice, int columna1, int columna2);

    // A newborn's complete record (see FichaAnimalGrilla); its id.
    int32_t CrearFichaAnimal(QString& nombre, int sexo, const QDate& nacimiento, int32_t madre, int32_t& padre, int motivo);
    // Tells which sows have no milk record on the day.
    void ValidaControlLechero(const QDate& dia);

    // The tab dispatch: lays the grid out for the selected kind, or hands it to its controller.
    void tabDatos_Click();

    controls::TabStrip* tabDatos;
    grid::DataGrid* grdDatos;
    QPushButton* cmdCancel;
    QLabel* Label1;
    controls::ComboBox* cboOrdenar;
    controls::ComboBox* cboOtro;
    controls::ComboBox* cboMes;
    controls::ComboBox* cboAnno;
    QRadioButton* rdoAdicionar;
    QRadioButton* rdoConsultar;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    // Life cycle and window events.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    bool Form_Unload();
    void cmdCancel_Click();
    void InicializarDiccionarioGrids();
    bool TieneGridExterno() const { return m_estado.oGrid != nullptr; }
    void colocarBarraMercado(bool visible);
    void rdoModo_Click();

    // Layouts (one per record kind).
    void abrirRecordset(const QString& sql, bool conClon, const db::Parametros& valores = {});
    // The same as a step of a layout; false when the handler was answered leave.
    bool abrirEnPaso(Trampa& t, int paso, const QString& sql, bool conClon);
    void cerrarDisposicion();
    void ajustarAnchos();
    void AlistarRejillaCalores();
    void AlistarRejillaCastraciones();
    void AlistarRejillaTransferencia();
    void AlistarRejillaPalpaciones();
    void AlistarRejillaPartos();
    void AlistarRejillaLeche();
    void AlistarRejillaOrdeno();
    void AlistarRejillaSecado();
    void AlistarRejillaMastitis();
    void AlistarRejillaDestetes();
    void AlistarRejillaAtetes();
    void AlistarRejillaMuerteCamada();
    void AlistarRejillaDesteteIndividual();
    void AlistarRejillaDesteteCamada();
    void AlistarRejillaCondicionCorporal();
    void AlistarRejillaMercado();
    void AlistarRejillaVisitas();
    void AlistarRejillaDispositivo();
    void AlistarRejillaEventos();
    void AlistarRejillaCorreo();
    void AlistarRejillaLimiteElementos();
    void AlistarRejillaUsuarios();
    void AlistarRejillaCapitalizacion();
    void AlistarRejillaProveedores();
    void AlistarRejillaInsumos();
    void llenarFiltrosMercado();

    // The grid's editing pipeline.
    void conectarGrilla();
    void grdDatos_BeforeColEdit(int col, int tecla, bool& cancel);
    void grdDatos_ComboSelect(int col);
    void grdDatos_BeforeColUpdate(int col, bool& cancel);
    void grdDatos_BeforeUpdate(bool& cancel);
    void grdDatos_AfterUpdate();
    void grdDatos_AfterInsert();
    void grdDatos_BeforeDelete(bool& cancel);
    void grdDatos_OnAddNew();
    // The sticky date of a new row (see FechaFilaNueva).
    void fechaFilaNueva();
    void filaNuevaParto(Trampa& t);
    void grdDatos_UnboundColumnFetch(int marca, int col, Variant& valor);
    void grdDatos_LostFocus();
    void grdDatos_ButtonClick(int col);
    void grdDatos_DblClick();
    void grdDatos_Error(int numero, int& respuesta);
    void validarDesteteCamada(int col);
    void validarMuerteCamada(int col);
    void ConfirmarPasswordUsuario();
    void fConfirmPassword_Aceptar(QString& pPassword);
    // True while the grid is in the middle of an edit, an event or a row's action.
    bool ocupada() const;
    // An open animal window lists the animals again and shows the sow.
    void mostrarEnFicha(int32_t cerda);
    // Ends the action of a row being written: kept when the row was written, undone otherwise.
    void terminarAccionFila(bool escrita);

    // Checks on picking, by family; each may reject the pick through `gFilaInvalida`.
    void chequearSeleccion(int col);
    void seleccionCalores(int col);
    void seleccionPalpaciones(int col);
    void seleccionPartos(int col);
    void seleccionCamadas(int col);
    void seleccionLeche(int col);
    void CargarIDCamadaVigente(int col, const QDate& fecha, int32_t idHembra);

    // Cell checks, by family.
    void ValidaReproduccion(int col);
    void diasGestacionTecleados();
    bool crearEnLista(int col);
    void ValidaProduccion(int col);
    void ValidaSalud(int col);
    void ValidaVisita(int col);
    void ValidarDesteteIndividual(int col);
    void ValidaMercado(int col);
    void ValidarCamada();

    // Whole-row checks and the records a valid row implies.
    void ValidaFila(int columnas);
    void filaCalores();
    void filaPalpaciones();
    void conceptoPalpacion();
    void filaPartos();
    void derivadosPartos();
    void filaAtetes();
    void filaMuerteCamada();
    void filaLeche();
    void filaDestetes();
    void derivadosDestetes();
    void filaVisitas();
    void derivadosOrdeno();
    void derivadosSecado();
    void CrearDatosDestete();

    // Piglet windows of the client mode.
    void ValidarCriasMuertas(int col);
    void ValidarCriasADestetar(int col);
    void ValidarCriasAAtetar(int col);
    void elegirCrias(int col, const QString& campo, int tipo, const QString& columnaCamada);
    void ValidaCrearCrias(int col);
    void AsignarPesoCrias();

    // Cells of the current row.
    Variant valor(int col) const;
    Variant valor(const QString& nombre) const;
    QString texto(int col) const;
    void poner(int col, const Variant& v);
    void poner(const QString& nombre, const Variant& v);
    bool vacia(int col) const;
    // The cell's date; invalid when it holds none.
    QDate fecha(int col) const;
    int32_t entero(int col) const;
    void bloquear(int col, bool bloqueada);
    bool esLista(int col) const;
    void enfocar();

    EstadoDatos m_estado;
    QPointer<frmConfirmarPassword> fConfirmPassword;
    AccionDeFila m_accionFila{QStringLiteral("frmDatos"), 9};
    // The column whose drop-down list was used, while its value reaches the cell.
    int m_colSeleccion = -1;
    // Grid events being handled: the kind is not laid out again in the middle of one (a check
    // that lets pending window messages through may activate the window).
    int m_enEvento = 0;
    // The sow an open animal window is to show once her farrowing row is written (0: none).
    int32_t m_cerdaParaFicha = 0;
    bool m_cargada = false;
};
