// The options window ("Opciones"): the rows of a printed listing page, stored by "Aplicar" or
// "Aceptar" once the box was changed; each apply also writes the workstation's identification
// type to the registry. "Cancelar" and the close box store nothing.
#pragma once

#include <QDialog>

class QLineEdit;
namespace controls {
class TabStrip;
}

class frmOpciones : public QDialog {
    Q_OBJECT
public:
    explicit frmOpciones(QWidget* padre = nullptr);

    void Form_Load();
    void CargarFilasListado();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    bool filasModificadas() const { return m_bFilasModificadas; }

private:
    controls::TabStrip* m_tabOpciones = nullptr;
    QLineEdit* m_txtFilasListado = nullptr;
    bool m_bFilasModificadas = false;
};
