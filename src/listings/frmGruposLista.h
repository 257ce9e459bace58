// The choice of groups: the groups of animals (or lots) with a check box each. "Aceptar" needs at
// least one ticked and answers `DialogResult` 1 with the ticked groups' ids in `ListaGrupos`;
// "Cancelar", Escape and the close box answer 0.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

namespace controls {
class CheckListBox;
}

class frmGruposLista : public QDialog {
    Q_OBJECT
public:
    explicit frmGruposLista(QWidget* padre = nullptr);

    int DialogResult = 0;
    std::vector<int32_t> ListaGrupos;
    controls::CheckListBox* lstGrupos;

    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void reject() override;
};
