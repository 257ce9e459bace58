// The set-up of a report by parity groups ("Datos partos"): which parities become the report's
// columns (above, below or equal to a parity number), the initial date for movements, the
// projection date, and whether the criteria window opens next. A valid acceptance writes the
// program-wide report settings and stores the first parity as a criterion of `Filtro`; every
// showing starts with `Filtro` empty. The report builders add and remove the parity criterion of
// each column through the two criterion operations, which need no window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QLineEdit;
namespace controls {
class DatePicker;
}

class frmPartos : public QDialog {
    Q_OBJECT
public:
    explicit frmPartos(QWidget* padre = nullptr);

    // True after a valid acceptance; false after a cancel or a close by the title bar.
    bool bResponse = false;

    controls::DatePicker* DPInicial;
    controls::DatePicker* DPProyeccion;
    // "Parto mayor a", "Parto menor a", "Parto igual a".
    std::array<QLineEdit*, 3> txtNumeroParto{};
    QCheckBox* chkFiltro;

    // The validation's lines, each followed by CR LF; empty when every field is valid.
    QString ValidarCampos();

    // Adds a criterion row unless an identical one exists.
    static void AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo);
    // Deletes the rows of that subsystem, item and kind, whatever their value.
    static void EliminarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);

    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Form_Load();
    void txtNumeroParto_Change(int indice);
    void cmdAceptar_Click();

    int m_paso = 0;
};
