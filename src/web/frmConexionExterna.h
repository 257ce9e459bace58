// The external login of the client mode ("Conexión externa"): a user name and a password,
// Aceptar and Cancelar. Aceptar asks the verdict (IValidadorIngreso) and hides the window;
// Cancelar hides it. The start-up reads `bCancelado` and `bAutorizado` afterwards. Closing the
// window by its title bar leaves both false.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmConexionExterna : public QDialog {
    Q_OBJECT
public:
    explicit frmConexionExterna(QWidget* padre = nullptr);

    bool bAutorizado = false;
    bool bCancelado = false;

    QLineEdit* txtUsuario;
    QLineEdit* txtPassword;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // What the verdict says of the typed user name and password; false outside the client mode.
    bool AutorizadoIngreso();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // Shows the window modally. Under the test script it is a question of kind
    // "ConexionExterna" whose answer is the user name and the password separated by a line
    // break, typed and accepted; an empty answer presses Cancelar.
    void mostrarModal();
};
