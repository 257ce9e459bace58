// The exit dialog: the exit of one animal (opened by the animal window after it saved an exit date
// for an animal that had none), or of every animal selected in the installations window's animal
// list, with motive, date, customer or destination, movement guide, weight, value, cause of death,
// death certificate and remarks. The fields shown follow the motive; each animal's exit is
// recorded as one user action and reported in one line; the dialog closes when every exit was
// recorded.
#pragma once

#include <QDialog>
#include <memory>

class CAnimal;
class CSalidaAnimal;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct DatosSalida;

namespace controls {
class ComboBox;
class DatePicker;
class ListView;
} // namespace controls

class frmSalida : public QDialog {
    Q_OBJECT
public:
    explicit frmSalida(QWidget* padre = nullptr);
    ~frmSalida() override;

    // Not modal, for the exit of one animal: the exit date text, the animal and the motive's name.
    static frmSalida* mostrarUnAnimal(const QString& fecha, int idAnimal, const QString& motivo);
    // What the animal window hands over when it saved an exit date for an animal that had none:
    // kept for the exits grid's new rows, and the dialog shown for that one animal.
    static frmSalida* alGrabarAnimal(const QString& fecha, int idAnimal, const QString& motivo);
    // Not modal, for the animals selected in the list when the user accepts.
    static frmSalida* mostrarSeleccionados(const controls::ListView* lista);

    // The exit being prepared; an opener fills it before showing the dialog.
    CSalidaAnimal& oSalida();
    // 0: the one animal of `oSalida`; 1: every selected animal of the animal list.
    int iTipoSalida = 0;
    void setListaAnimales(const controls::ListView* lista) { m_lista = lista; }
    // The report of the last acceptance: validation messages or one line per animal.
    QString sMensaje;

    // Loads the animal and the lists and shows the fields of the motive.
    void Form_Load();
    // Runs the exits: true when every one was recorded.
    bool RealizarSalida();
    bool RealizarSalidaMultiple();
    bool RealizarSalidaUnica();

    QLabel* lblTitulo;
    QLineEdit* txtNombreAnimal;
    controls::ComboBox* cboMotivoSalida;
    controls::DatePicker* dpFecha;
    QLineEdit* txtGuiaMovilizacion;
    controls::ComboBox* cboDestino;
    QLineEdit* txtPeso;
    QLineEdit* txtValor;
    controls::ComboBox* cboCausaMuerte;
    QLineEdit* txtActaDefuncion;
    QPlainTextEdit* txtObservaciones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void cboMotivoSalida_Click();
    bool ValidarFormulario();
    void cmdAceptar_Click();
    void UbicarControles();
    void CargarAnimal();
    void CargarListas();
    void ConfigurarControlesMotivo();
    void QuitarMotivosMuerte();
    DatosSalida datos() const;
    // A new field with its label on the left, stacked by its tab position.
    template <typename T>
    T* campo(const char* nombre, const char* etiqueta, int tabIndex, int alto = 315);
    // Loads the dialog and shows it not modal, in the main window when there is one.
    static frmSalida* mostrar(frmSalida* f);

    std::unique_ptr<CSalidaAnimal> m_salida;
    std::unique_ptr<CAnimal> m_animal;
    const controls::ListView* m_lista = nullptr;
    bool m_configurando = false;
};
