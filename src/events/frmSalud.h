// The multi-animal health window ("Salud Múltiple"): one treatment, on one day, for every animal
// selected in the installations window's animal list. The first tab records a preventive
// application of a treatment of the catalogue, the second a curative treatment of a diagnosis.
// Treatments and diagnoses typed into the lists are created on the spot. Accepting checks the
// fields and the inventory login, records the rows with their supply exits and shows them,
// read-only, in the data-entry grid.
#pragma once

#include <QDialog>
#include <memory>

class CLoginInterno;
class QLabel;
class QLineEdit;
namespace controls {
class ComboBox;
class DatePicker;
class ListView;
class TabStrip;
} // namespace controls

class frmSalud : public QDialog {
    Q_OBJECT
public:
    explicit frmSalud(QWidget* padre = nullptr);
    ~frmSalud() override;

    // The animal list whose selected items the treatment is for.
    void setListaAnimales(const controls::ListView* lista) { m_lista = lista; }

    // Asks whether the typed text is a new event (Yes) or a new supply (No), creates it, reloads
    // the lists of the kind (1 the preventive tab's, 2 the curative tab's) and selects it in the
    // combo box: 6 an event, 7 a supply, 2 cancelled.
    int CrearEventoInsumo(const QString& descripcion, controls::ComboBox& combo, int tipo);

    // The focus leaving the lists where new names are typed.
    void cboTratamientoDiagnostico_LostFocus();
    void cboTratamiento_LostFocus();

    controls::TabStrip* tabSalud;
    controls::DatePicker* dpFecha;
    controls::ComboBox* cboTratamientoDiagnostico;
    controls::ComboBox* cboCuenta;
    QLineEdit* txtValor;
    controls::ComboBox* cboTratamiento;
    QLineEdit* txtDetalle;
    QLineEdit* txtUsuario;
    QLineEdit* txtPassword;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void tabSalud_Click();
    void cargarCboTratamiento(int tipo);
    QString ValidarCampos();
    void cmdAceptar_Click();
    bool curativa() const;

    const controls::ListView* m_lista = nullptr;
    std::shared_ptr<CLoginInterno> m_login;
    bool m_bTextoCambiado = false;
    QLabel* m_titulo;
    QLabel* m_lblTrat;
    QLabel* m_lblTratCurativa;
    QLabel* m_lblDetalle;
};
