// The parities of one animal for its milk charts ("Partos"): the user selects one or more and
// accepts; the caller reads `bAceptar` and the selected entries.
#pragma once

#include <QDialog>
#include <cstdint>

namespace controls {
class ListBox;
}

class frmPartoNumero : public QDialog {
    Q_OBJECT
public:
    explicit frmPartoNumero(QWidget* padre = nullptr);

    int32_t lIDAnimal = 0;
    bool bAceptar = false;
    controls::ListBox* ListPartos;

    // Lists the animal's parities above 0, lowest first.
    void CargarDatos();

    void reject() override;

private:
    void CmdOK_Click();
};
