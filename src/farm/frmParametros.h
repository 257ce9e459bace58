// The farm parameters window ("Parámetros generales"): fifteen tabs on one tab strip, each
// showing its own panel (found by the tab's key), with one button "Aceptar". The frame loads a
// tab's content each time the tab is chosen, stores the productivity values when their tab is
// left, stores the selected tab's values on "Aceptar" and the salvage values and a pending price
// row when the window closes on the valuation tab; a fattening farm does not get five of the
// tabs. Every other edit is stored by the tab's own controls as it is made.
//
// The frame is in frmParametros.cpp; each tab's panel and handlers in the file of its tab:
// frmParametrosCategorias.cpp (categories, other indices), frmParametrosValorizacion.cpp,
// frmParametrosPreventiva.cpp, frmParametrosEconomia.cpp (the economy tree),
// frmParametrosInventario.cpp (categories by activity), frmParametrosIdentificaciones.cpp,
// frmParametrosTitulos.cpp (report header, ports, ecosystem, dashboard),
// frmParametrosProductividad.cpp (productivity, dam-age adjustments) and frmParametrosCurvas.cpp
// (automatic analysis, curves, feeding plan).
// The window's controls are declared once in frmParametrosControles.h.
#pragma once

#include <QDialog>
#include <memory>

class IDataBase;
class QLineEdit;
class QTreeWidgetItem;
namespace controls {
class TreeView;
}
namespace db {
class Recordset;
}
struct ControlesParametros;

class frmParametros : public QDialog {
    Q_OBJECT
public:
    explicit frmParametros(QWidget* padre = nullptr);
    ~frmParametros() override;

    // The frame.
    void Form_Load();
    void tabParam_Click();
    void tabParam_BeforeClick();
    void cmdOK_Click();
    // The panel whose tag is the tab key (exact); none when no panel has it.
    QWidget* ObtenerPictureBoxPorTag(const QString& tag) const;
    void QuitarPestanasCeba();
    // The panel now in front.
    QWidget* panelVisible() const;
    // Index (1 to 16) of a panel of the array; 0 for another widget.
    int indicePanel(const QWidget* panel) const;

    // Categories and other indices.
    void CargarEdadesCategorias();
    void CargarOtrosIndices();
    // The checks of the boxes as they are left; false keeps the focus in the box.
    bool validarNombreCategoria(const QString& caja);
    bool validarEdadCategoria(const QString& caja);
    void guardarOtroIndice(const QString& caja);

    // Valuation.
    void CargarRecordSets();
    void AlistaValorizacion(bool hembras);
    void AlistaRejillaValor();
    void tabSexo_Click();
    void OptEdad_Click();
    void OptKilo_Click();
    void dtpValorizacion_LostFocus();
    void cmdSubirExcel_Click();
    bool ValidaEntradaValorizacion();
    // The list the valuation grid shows now.
    std::shared_ptr<db::Recordset> listaValorizacion() const;

    // Preventive health.
    void ArmarGrillasPreventiva();
    void cmdNuevoTratamiento_Click();

    // The economy tree.
    void ArmaArbol();
    void tvwEconomia_MouseDown(int boton, const QPoint& punto);
    void tvwEconomia_Expand(QTreeWidgetItem* nodo);

    // Categories by activity.
    void ArbolesInventario();
    void tvwCategorias_MouseDown(const QPoint& punto);
    void tvwActividades_MouseDown(const QPoint& punto);
    // A drag with the left button from the tree that the last press was in: true when it began.
    bool iniciarArrastre(bool desdeCategorias);
    void tvwActividades_DragOver(const QPoint& punto);
    void tvwActividades_DragDrop();
    void tvwCategorias_DragDrop();

    // Identifications, breed prefixes and breeds.
    void CargarTiposIdentificacion();
    void CargarComboIdentificacion();
    void AlistaRejillaTipoIdentificacion();
    void AlistaRejillaPrefijoRazas();
    void CargarComboRazas();
    void GrabarTipoIdentificacion();
    void cmdAplicarIdentificaciones_Click();
    void cmdEditarRazas_Click();
    void AlistarRazas();
    void cmdRegresarId_Click();

    // Report header, ports, ecosystem, dashboard.
    void CargarTitulos();
    void txtTitulo_Change();
    void txtTitulo_LostFocus();
    void encabInformes();
    void txtLogo_Change();
    void cmdLogo_Click();
    void CargarPuertos();
    void cmdAplicarPuertos_Click();
    void cmdBorrarDatosCentralizacion_Click();
    void AlistarDashBoard();
    void cmdActivarIndicadores_Click();

    // Productivity and the dam-age adjustments.
    void CargarProductividad();
    void GrabarProductividad();
    void CargarGridAjusteEdadMadre();

    // Automatic analysis, growth curves, feeding plan.
    void CargarParamAnalisisAutomatico();
    bool ValidaValorIndicador(QLineEdit& caja);
    // The check of an automatic-analysis box as it is left, then its store; false keeps the
    // focus in the box.
    bool validarIndicador(const QString& caja);
    void CargarDatosCrecimiento();
    void GrabarDatosCrecimiento();
    void CargarCostoAlimento();
    void GrabarCostoAlimento();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Form_Unload();
    void crearPanelCategorias(QWidget* panel);
    void crearPanelOtrosIndices(QWidget* panel);
    void crearPanelValorizacion(QWidget* panel);
    void crearPanelPreventiva(QWidget* panel);
    void crearPanelEconomia(QWidget* panel);
    void crearPanelInventario(QWidget* panel);
    void crearPanelIdentificaciones(QWidget* panel);
    void crearPanelRazas(QWidget* panel);
    void crearPanelTitulos(QWidget* panel);
    void crearPanelPuertos(QWidget* panel);
    void crearPanelEcosistema(QWidget* panel);
    void crearPanelDashboard(QWidget* panel);
    void crearPanelProductividad(QWidget* panel);
    void crearPanelAnalisis(QWidget* panel);
    void crearPanelCurvas(QWidget* panel);
    void crearPanelAlimentacion(QWidget* panel);
    void mostrarPanel(QWidget* panel);
    void cerrarRecordsets();
    void seleccionarMetodo(bool porKilo);
    void metodoElegido(const QString& metodo, const QString& procedimiento);
    void grdTipoIdentificacion_AfterUpdate();
    // The drag and drop between the two category trees (frmParametrosInventario.cpp).
    bool eventoArbolesInventario(QObject* objeto, QEvent* evento);
    void moverNodo(controls::TreeView& origen, controls::TreeView& destino, const QString& padre);

    std::unique_ptr<ControlesParametros> m_c;
    bool m_cerrando = false;
};
