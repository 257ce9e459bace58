// The microchip assignment dialog: a chip that no animal of the farm carries is given to an
// animal chosen from the list. The caller sets `Microchip`, shows the dialog modally, reads
// `Exito` and, when true, takes the animal from `oAnimalMicro`.
#pragma once

#include <QDialog>
#include <memory>

class CAnimal;
class QPushButton;
namespace controls {
class ComboBox;
}

class frmAnimalLista : public QDialog {
    Q_OBJECT
public:
    explicit frmAnimalLista(QWidget* parent = nullptr);
    ~frmAnimalLista() override;

    // The chip to give, stored unchanged.
    QString Microchip;
    // True once the chip was given and the animal stored; false on load and at the start of
    // each assignment.
    bool Exito() const { return m_exito; }
    // The animal of the last assignment, as stored; a fresh animal after loading.
    std::unique_ptr<CAnimal> oAnimalMicro;

    // "Asignar Microchip": gives the chip to the chosen animal and hides the dialog.
    void cmdAsignar_Click();
    // "Cancelar": hides the dialog; `Exito` keeps its value.
    void cmdCancelar_Click();

private:
    void LeeIdentificaciones();

    controls::ComboBox* cboIdentifica;
    QPushButton* cmdAsignar;
    QPushButton* cmdCancelar;
    bool m_exito = false;
};
