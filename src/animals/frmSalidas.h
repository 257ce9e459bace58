// The multiple exit dialog: one and the same exit (date, motive, destination) for every animal
// selected in the installations window's animal list when the user accepts. A motive or
// destination typed that names no stored one can be added to its list on the spot. Accepting
// hides the dialog, which keeps its date and choices for the next showing; cancelling closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace controls {
class ComboBox;
class DatePicker;
class ListView;
} // namespace controls

class frmSalidas : public QDialog {
    Q_OBJECT
public:
    explicit frmSalidas(QWidget* padre = nullptr);

    // Shows the dialog for the animals selected in the list when the user accepts: the one
    // hidden by its last acceptance as it was left, or else a new one, loaded.
    static frmSalidas* mostrar(const controls::ListView* lista);

    // The animal list whose selected items leave the farm.
    void setListaAnimales(const controls::ListView* lista) { m_lista = lista; }

    // Centres the dialog, takes today's date and loads both lists.
    void Form_Load();
    void CargarComboMotivo();
    void CargarComboDestino();
    void cboMotivo_LostFocus();
    void cboDestino_LostFocus();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    QLabel* lblTitulo;
    controls::ComboBox* cboMotivo;
    controls::ComboBox* cboDestino;
    controls::DatePicker* dpFecha;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A typed name looked up in its list, and added to it when missing and the user agrees.
    void validarNombre(controls::ComboBox& combo, const QString& tabla, const QString& campoId, const QString& campoTexto,
                       const QString& pregunta);

    const controls::ListView* m_lista = nullptr;
};
