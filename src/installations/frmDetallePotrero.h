// The installation record card, shown modally for a new installation or an existing one: its
// header (name, type, parent shed and pen chained by the type rules), and the tabs of its body:
// the review fields, the labour and forage-yield grids, and the animals present at a date.
// "Grabar" stores the header and the review fields; the grids store each row as it is left,
// after the checks of its cells and of the whole row.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

class AccionUsuario;
class CLoginInterno;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class frmPotreros;
namespace controls {
class ComboBox;
class DatePicker;
class ListView;
class TabStrip;
} // namespace controls
namespace grid {
class DataGrid;
}

class frmDetallePotrero : public QDialog {
    Q_OBJECT
public:
    explicit frmDetallePotrero(QWidget* padre = nullptr);
    ~frmDetallePotrero() override;

    // The installation whose header the card loads; 0 for a new one.
    int32_t IDPotreroActual = 0;
    // The installations window that a save reloads.
    QPointer<frmPotreros> ventanaPotreros;

    // Header.
    QLabel* lblNombreInstalacion;
    QLineEdit* txtPotrero;
    QLabel* lblTipoInstalacion;
    controls::ComboBox* cboTipoInstalacion;
    QLineEdit* txtTipoInstalacion;
    QLabel* lblGalpon;
    controls::ComboBox* cboGalpon;
    QLabel* lblCorral;
    controls::ComboBox* cboCorral;
    QPushButton* cmdApply;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdActualizarJerarquias;
    controls::TabStrip* tabPotrero;
    // The three panels below the tab strip, one in front at a time: review, grid, animals.
    QStackedWidget* paneles;
    QWidget* picPotrero[4] = {};
    // Review panel.
    QLineEdit* txtArea;
    QLineEdit* txtFuentes;
    QLineEdit* txtPasto;
    QLineEdit* txtTopografia;
    QLineEdit* txtTipoPiso;
    controls::ComboBox* cboSensorITH;
    controls::ComboBox* cboPastoreo;
    // Grid panel.
    grid::DataGrid* grdPotreros;
    // Animals-at-a-date panel.
    controls::DatePicker* dtFecha;
    QLineEdit* txtTotalAnimales;
    controls::ListView* lvwAnimales;

    // Opening and header.
    void Form_Load();
    void Form_Activate();
    void CargarDatosPotrero();
    void CargarComboTipoInstalacion();
    void CargarComboGalpon();
    void CargarComboCorral();
    void MarcarCambio();
    void cboTipoInstalacion_LostFocus();
    void cboGalpon_LostFocus();
    void cmdActualizarJerarquias_Click();

    // Tabs and panels.
    void tabPotrero_Click();
    void CargarDatosResena(int32_t numPotrero);
    void CargarComboSensorITH();
    void AlistarRejillaLabores();
    void AlistarRejillaAforos();
    void AlistarRejillaPastoreo();

    // Saving.
    void cmdApply_Click();

    // Grid events and checks.
    void grdPotreros_BeforeColEdit(int col, int tecla, bool& cancel);
    void grdPotreros_BeforeColUpdate(int col, bool& cancel);
    void grdPotreros_BeforeUpdate(bool& cancel);
    void ValidaLabores(int col);
    void ValidaAforos(int col);
    void ValidaFila(int ultimaColumna, const QString& pestana);
    // Fills a list column's drop-down from a list table, id and text by column position.
    void CargarComboGeneral(const QString& tabla, int col, int posicionId, int posicionTexto);
    // Adds the list table's last row to the column's drop-down and returns its id.
    int32_t AdicionaDatosCombo(const QString& tabla, int col, int posicionId, int posicionTexto);

    // Set by every refusal of a cell or row check.
    bool rechazado() const { return m_rechazo; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    QWidget* construirResena();
    QWidget* construirPastoreo();
    void conectar();
    void alFrente(int panel);
    void reglasDeTipo(int tipo);
    QString pestanaActual() const;
    void Form_Unload();

    bool m_cargada = false;
    bool m_rechazo = false;
    std::shared_ptr<CLoginInterno> m_login;
    // What a labour row writes (the row and its supplies exit), kept from its row check until
    // the grid has written it.
    std::unique_ptr<AccionUsuario> m_accionFila;
};
