// A small modal window in which the user picks one animal (one lot on a fattening farm) from
// the list of all of them by name; the pick is reported through `Buscar` with its number. The
// window opens nothing itself. A pick only hides it, so the list is built once per load; the
// close box unloads it (the opener then makes a new one).
#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
namespace controls {
class ComboBox;
}

class frmBuscarAnimal : public QDialog {
    Q_OBJECT
public:
    explicit frmBuscarAnimal(QWidget* parent = nullptr);

    // Stores the chosen entry's number, hides the window and reports the number (the last
    // one chosen, 0 before any, when nothing is chosen).
    void BuscarAnimal();

    int32_t numeroElegido() const { return m_elegido; }

signals:
    void Buscar(int32_t numero);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void ConfigurarFormulario();
    void CargarLista();

    QLabel* lblTitulo;
    controls::ComboBox* cboIdentifica;
    QPushButton* cmdAbrirAnimal;
    int32_t m_elegido = 0;
    bool m_centrada = false;
};
