// The progress window shown, without blocking, while a long operation runs on the interface
// thread: a bar from 0 to 100 and a line saying what is being done. Callers either keep a
// window of their own (through `CBarraProgreso`) or use the program's shared one.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

class frmBarra : public QDialog {
    Q_OBJECT
public:
    explicit frmBarra(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1() const { return m_barra; }
    QLabel* lbMensaje() const { return m_mensaje; }

    // Sets the bar (0 to 100); a value outside that range raises 380 and leaves the bar.
    void setValor(int valor);
    int valor() const;
    void setMensaje(const QString& texto);

    // Lets the window repaint before the caller's next step.
    static void ceder();

    // The program's shared progress window, loaded (hidden) on first use.
    static frmBarra* compartida();
    // Unloads the shared window; the next use loads a fresh one.
    static void descargarCompartida();

    static constexpr const char* MensajeInicial = "Avance del Proceso..";

private:
    QProgressBar* m_barra;
    QLabel* m_mensaje;
};
