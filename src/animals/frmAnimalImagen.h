// The picture of one animal: shows the picture kept in the farm file (the animal's `Imagen`
// column) and replaces it with a chosen picture file, stored at once. The opener sets
// `lIDAnimal` before showing the window.
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class frmAnimalImagen : public QDialog {
    Q_OBJECT
public:
    explicit frmAnimalImagen(QWidget* parent = nullptr);

    int32_t lIDAnimal = 0;

    // Shows the stored picture; an animal without one (or not stored) shows an empty box.
    void CargarImagenAnimal();
    // "Buscar imagen": asks for a picture file, shows it and stores it; a cancel or a file
    // that is not a picture changes nothing.
    void cmdBuscar_Click();
    // Stores the shown picture as the animal's, touching no other column.
    void SalvarImagenAnimal();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* picAnimal;
    QPushButton* cmdBuscar;
    QPushButton* cmdCancelar;
    bool m_cargada = false;
};
