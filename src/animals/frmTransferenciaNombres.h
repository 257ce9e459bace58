// The question of a transfer of animals into another farm file when the destination already holds
// an animal of the incoming animal's name: whether the two are the same animal or, if not, under
// which name the incoming one is to be written there. The name given is looked up in the farm
// file that receives the animals; a name an animal already bears there is refused.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Conexion;
}

class frmTransferenciaNombres : public QDialog {
    Q_OBJECT
public:
    explicit frmTransferenciaNombres(QWidget* padre = nullptr);
    ~frmTransferenciaNombres() override;

    // The farm file whose names the destination name must not repeat; the open one when none is
    // given.
    void setFincaDestino(std::shared_ptr<db::Conexion> finca) { m_destino = std::move(finca); }

    // Fills the question and both name boxes, for one clash.
    void preparar(const QString& pregunta, const QString& nombre);
    // The answer once the dialog is closed: true only when it was closed by "Aceptar".
    bool aceptado() const { return m_aceptado; }
    bool mismoAnimal() const;
    // The destination name without the blanks around it.
    QString nombreDestino() const;

    QLabel* Label;
    QCheckBox* chkMismoAnimal;
    QGroupBox* Frame2;
    QLineEdit* txtNombreAnimalOrigen;
    QLineEdit* txtNombreAnimalDestino;
    QPushButton* cmdAceptar;

private:
    void chkMismoAnimal_Click();
    void cmdAceptar_Click();
    bool ValidarNombreDestino();

    std::shared_ptr<db::Conexion> m_destino;
    bool m_aceptado = false;
};
