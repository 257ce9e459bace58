// The first-milking window ("Primer Ordeño"): the milk-recording reader grid opens it when a
// female's current lactation has no first milking yet. The caller sets the female, the chip code
// read and the date of the record, shows the window modally and reads `bolExito` after it.
#pragma once

#include <QDialog>

class QLineEdit;
namespace controls {
class ComboBox;
class DatePicker;
} // namespace controls

class frmPrimerOrdeno : public QDialog {
    Q_OBJECT
public:
    explicit frmPrimerOrdeno(QWidget* padre = nullptr);

    double IDAnimal = 0;
    QString strMicrochip;
    // The date of the record as "dd/MM/yyyy".
    QString strFecha;
    // True once the first milking was saved.
    bool bolExito = false;

    controls::ComboBox* cboAnimal;
    QLineEdit* txtMicrochip;
    controls::DatePicker* dpFecha;
    QLineEdit* txtLitros;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Form_Load();
    bool ValidarDatos();
    void btnGrabar_Click();
};
