// The picker of the animal history listing: the selected animals that are still on the farm, of
// which the user chooses the one whose history page is written. Shown modally; it only chooses,
// writing nothing to the farm file.
#pragma once

#include <QDialog>

class QPushButton;

namespace controls {
class ListBox;
}

class frmIncluidos : public QDialog {
    Q_OBJECT
public:
    explicit frmIncluidos(QWidget* padre = nullptr);

    // True when the user cancelled: the caller then writes no page. Any other way of leaving
    // the window has chosen an animal into `gIDAnimalHistoria`.
    bool bCancel = false;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void lstIncluidos_DblClick();

    // Shows the picker and, unless it was cancelled, leaves the animal chosen in
    // `gIDAnimalHistoria`; a cancel raises `gCancelado`.
    static void Elegir();

    controls::ListBox* lstIncluidos;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    // Esc and the close box cancel.
    void reject() override;
};
