// The path of one animal through farms, chosen from every animal of the farm file, in a
// read-only grid. The animal window opens it on its own animal.
#pragma once

#include <QDialog>
#include <memory>

class QGroupBox;
class QPushButton;

namespace controls {
class ComboBox;
}
namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

class frmTrazabilidad : public QDialog {
    Q_OBJECT
public:
    explicit frmTrazabilidad(QWidget* padre = nullptr);
    ~frmTrazabilidad() override;

    // Loads the window, selects the first animal named as the animal window names it (none when
    // no entry has that text) and shows it, not modal.
    static frmTrazabilidad* mostrarAnimal(const QString& textoAnimal);

    // The grid's columns without rows, and every animal in the list.
    void Form_Load();
    // Selects the first entry with that text; false when none has it.
    bool seleccionarAnimal(const QString& texto);

    controls::ComboBox* cboAnimal;
    QGroupBox* Frame1;
    grid::DataGrid* grdTrazabilidad;
    QPushButton* cmdCerrar;

private:
    void CargaAnimales();
    void AlistaRejillaTrazabilidad(int32_t idAnimal);
    void cboAnimal_Click();

    std::shared_ptr<db::Recordset> m_rs;
    bool m_cargando = false;
};
