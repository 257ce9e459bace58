// The foetal age of an abortion ("Edad"): the caller sets its message and a proposed age in days,
// shows the window and reads back the age and the remarks. Only digits (and "/") can be typed in
// the age; "Aceptar" closes the window only when the age is a whole number. Closing it by its
// title bar leaves both boxes empty.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

class frmDatosAborto : public QDialog {
    Q_OBJECT
public:
    explicit frmDatosAborto(QWidget* padre = nullptr);

    QLabel* lblMensaje;
    QLineEdit* txtEdadAborto;
    QLineEdit* txtObservaciones;

    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cmdAceptar_Click();
};
