// The farm record window ("Información de la Finca"): the farm's name and place, area and kind
// of exploitation, web identity and coordinates, owner and technical assistant, climate, water
// sources, and three lists kept in grids (topography, installations and equipment, additional
// data). It reads the rows of `DatosFinca` into the controls named like their keys and writes
// them back on "G&rabar" or "&Aceptar"; the grids write their own rows. The place combos create
// countries, departments and municipalities from typed names (frmGranjaLugares.cpp); the tabs
// and grids are in frmGranjaGrillas.cpp, loading and saving in frmGranjaCarga.cpp.
// A child window of the main window; at most one is open.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
namespace controls {
class ComboBox;
class TabStrip;
}
namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

class frmGranja : public QWidget {
    Q_OBJECT
public:
    explicit frmGranja(QWidget* padre = nullptr);
    ~frmGranja() override;

    // Loading and saving.
    void Form_Load();
    void CargarCombos();
    bool ValidarDatos2();
    void cmdAplicar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // Tabs, the person chooser, the web label and the additional-data columns.
    void tabGranja_Click();
    void cboQuien_Click();
    void lblWeb_DblClick();
    void cmdPersonalizar_Click();

    // The places (frmGranjaLugares.cpp).
    void PrepararTablasFinca();
    void CargarPaises();
    void cboPais_Click();
    void cboDepto_Click();
    void cboPais_LostFocus();
    void cboDepto_LostFocus();
    void cboMpio_LostFocus();
    void CrearPais(const QString& nombre);

    // The page of a tab (1 to 6) now in front.
    int paginaVisible() const;
    // The recordset of the grid tab chosen last; none on the other tabs.
    std::shared_ptr<db::Recordset> recordsetGrilla() const { return m_rsGrilla; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* crearGenerales();
    QWidget* crearPropietario();
    QWidget* crearClima();
    QWidget* crearAgua();
    QWidget* crearGrilla(grid::DataGrid*& grilla, const QString& nombre, QWidget* extra = nullptr);
    void ValidarDatos();
    // Applies one stored value to the control of its key; false when no control has that name.
    bool aplicarValor(const QString& control, const QString& valor);
    // The value that the save writes for a control: none when its row stays unchanged.
    std::optional<QString> valorParaGuardar(QWidget* control) const;
    void seleccionarPais(int indice);
    void seleccionarDepto(int indice);
    void cerrarGrilla();
    void abrirGrilla(grid::DataGrid* grilla, const QString& sql);

    controls::TabStrip* m_tab;
    QStackedLayout* m_paginas;
    QPushButton* m_cmdAplicar;
    controls::ComboBox* m_cboPais;
    controls::ComboBox* m_cboDepto;
    controls::ComboBox* m_cboMpio;
    controls::ComboBox* m_cboExplotacion;
    controls::ComboBox* m_cboQuien;
    QLineEdit* m_txtAliasFinca;
    QLabel* m_lblWeb;
    QStackedLayout* m_claveOCodigo;
    QStackedLayout* m_personas;
    grid::DataGrid* m_grdTopografia = nullptr;
    grid::DataGrid* m_grdEquipos = nullptr;
    grid::DataGrid* m_grdAdicionales = nullptr;
    QPushButton* m_cmdPersonalizar;
    std::shared_ptr<db::Recordset> m_rsGrilla;
    grid::DataGrid* m_grillaAbierta = nullptr;

    int m_idPais = 0;
    int m_idDepto = 0;
    int m_idMpio = 0;
    QString m_paisCreado;
    bool m_validacion = false;
    bool m_enFoco = false;
};
