// The parity picker: lists a female's parity numbers above 0 and lets the user pick those to
// draw in a milk chart. The caller sets the female, fills the list, shows the window modally
// and reads `bAceptar` and the picked items afterwards.
#pragma once

#include <QDialog>
#include <vector>

class QListWidget;

class frmPartoNumero : public QDialog {
    Q_OBJECT
public:
    explicit frmPartoNumero(QWidget* padre = nullptr);

    int32_t lIDAnimal = 0;
    bool bAceptar = false;
    QListWidget* ListPartos;

    // Fills the list with her parity numbers above 0, ascending.
    void CargarDatos();
    // The parities picked, in the list's order.
    std::vector<int> seleccionados() const;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();
};
