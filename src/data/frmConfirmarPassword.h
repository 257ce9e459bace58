// The window in which a user's password is defined: the password typed twice. When both
// fields pass, `Aceptar` is raised with the typed password (the host stores its protected
// form) and the window closes; otherwise the collected messages are shown in one box.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

class frmConfirmarPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmConfirmarPassword(QWidget* padre = nullptr);

    const QString& Usuario() const { return m_usuario; }
    void setUsuario(const QString& usuario);

signals:
    // Carries the typed password; connect directly, and never keep or log the text.
    void Aceptar(QString& password);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void cmdAceptar_Click();
    // The messages of the checks, each followed by CR LF; empty when the fields pass.
    QString ValidarCampos() const;
    void AsignarPassword();

    QString m_usuario;
    QLabel* m_lblUsuario;
    QLineEdit* m_txtContrasena;
    QLineEdit* m_txtContrasenaConfirmar;
};
