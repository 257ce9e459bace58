// The breed composition dialog: the user states an animal's or a lot's composition as up to
// four breeds, each a fraction numerator over denominator, and may add a breed to the
// catalogue. It never writes the composition itself: an accepted composition is handed to the
// opener through `Aceptar` and, for an animal, left as the pending breed write with its text
// in `strRazaN`. A refused one raises `Error` with the messages, which the opener shows.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class CAnimalRaza;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace controls {
class ComboBox;
}

class frmRazas : public QDialog {
    Q_OBJECT
public:
    explicit frmRazas(QWidget* parent = nullptr);
    ~frmRazas() override;

    // The `IDAnimal` whose composition is edited (an animal's, a parent's or a lot's number);
    // kept from one showing to the next until set again.
    int32_t Animal() const { return m_animal; }
    void setAnimal(int32_t animal) { m_animal = animal; }

    // Heights of the window with the new-breed frame hidden and shown, in twips.
    static constexpr int AltoCerrado = 3360;
    static constexpr int AltoAbierto = 4665;

    void done(int resultado) override;

signals:
    // The accepted composition, a new object for the opener to keep.
    void Aceptar(std::shared_ptr<CAnimalRaza> raza);
    // A message for the opener to show.
    void Error(const QString& mensaje);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Activate();
    void cmdAceptar_Click();
    void cmdCrear_Click();
    void chkNuevaRaza_Click();
    void cboRaza_Click(int k);
    void txtNumero_GotFocus();
    void txtNumero_LostFocus();
    void teclaFraccion(QLineEdit* caja, bool aceptaRetroceso, int tecla, const QString& texto);
    std::shared_ptr<CAnimalRaza> ObtenerObjetoCAnimalRaza();
    QString CalcularRaza();
    // Empties the boxes and lists and puts the captions back, as a closed window shows.
    void limpiar();
    void agregarRaza(const QString& nombre, int idRaza);
    void ajustarAlto();

    int32_t m_animal = 0;
    QLabel* m_lblTitulo;
    QLineEdit* m_txtNombre;
    QLineEdit* m_txtNumero;
    controls::ComboBox* m_cbo[4];
    QLineEdit* m_num[4];
    QLineEdit* m_den[4];
    QCheckBox* m_chkNuevaRaza;
    QGroupBox* m_fraRazas;
    QLineEdit* m_txtRaza;
    QLineEdit* m_txtAbreviacion;
};
