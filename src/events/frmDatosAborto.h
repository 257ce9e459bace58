// The foetal age and remarks of an abortion that a farrowing entry records ("Edad"): the caller
// sets the message and the proposed age, shows the window modally and reads both boxes back.
// "Aceptar" closes it only when the age is a whole number; the close box leaves the age read as
// 0 and the remarks empty.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDatosAborto : public QDialog {
    Q_OBJECT
public:
    explicit frmDatosAborto(QWidget* padre = nullptr);

    // What the caller reads after the window closed: the age as typed (empty after the close
    // box) and the remarks.
    QString edad() const;
    QString observaciones() const;

    QLabel* lblMensaje;
    QLineEdit* txtEdadAborto;
    QLineEdit* txtObservaciones;
    QPushButton* cmdAceptar;

private:
    void ValidarEdad();
};
