// The internal login window: a user name and a password for recording supplies movements.
// "Aceptar" checks them through the window's login object and hides the window whatever the
// result (the caller reports a refusal); "Cancelar" or closing the window refuses.
#pragma once

#include <QDialog>
#include <memory>

class CLoginInterno;
class QLineEdit;

class frmLoguinInterno : public QDialog {
    Q_OBJECT
public:
    explicit frmLoguinInterno(QWidget* padre = nullptr);
    ~frmLoguinInterno() override;

    // The window's login object, created at first use.
    std::shared_ptr<CLoginInterno> LoginInterno();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    std::shared_ptr<CLoginInterno> m_login;
    QLineEdit* m_txtUsuario;
    QLineEdit* m_txtPassword;
};
