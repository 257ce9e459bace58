// What the four screen-password windows share: the password field `txtPassword` (shown as
// "*"), the optional confirmation field, a picture, a notice, and the buttons `cmdAceptar`
// (Enter) and `cmdCancelar` (Escape). `bAceptar` is false until a password was defined or
// accepted; "Cancelar" and closing the window leave it false.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

class frmClaveBase : public QDialog {
    Q_OBJECT
public:
    bool bAceptar() const { return m_bAceptar; }

    void reject() override;

protected:
    // `definir`: the window defines a password (adds the confirmation field).
    frmClaveBase(const QString& nombre, bool definir, QWidget* padre);

    virtual void cmdAceptar_Click() = 0;
    void showEvent(QShowEvent* e) override;

    // Message box with OK, the program's title and the given icon.
    static void Mensaje(const QString& texto, int icono);
    // The checks of a new password (outer blanks do not count for the length, the
    // confirmation must equal the password exactly); shows the message and moves the focus.
    bool ComprobarDefinicion();
    // The check of a typed password: not blank.
    bool ComprobarIngreso();
    // Password accepted or defined: remember it and hide.
    void Aceptado();

    QLineEdit* txtPassword() const { return m_txtPassword; }
    QLineEdit* txtConfirmacionPassword() const { return m_txtConfirmacion; }
    QLabel* aviso() const { return m_aviso; }

private:
    bool m_bAceptar = false;
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtConfirmacion = nullptr;
    QLabel* m_aviso = nullptr;
};
