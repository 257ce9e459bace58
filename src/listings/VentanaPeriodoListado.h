// The two listing period dialogs share their controls and most of their behaviour: a heading,
// the interval pickers (start and end), the projection picker in the place of the start, the
// three option boxes (criteria, alternate identification, spreadsheet) and the buttons. What each
// stores on "Aceptar" and how it lays itself out for a listing number is its own.
//
// Every showing is a new window: the boxes start unticked and "Excel" hidden. "Cancelar", Escape
// and the close box all cancel: `gCancelado` is set and nothing is stored.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
namespace controls {
class DatePicker;
}

class VentanaPeriodoListado : public QDialog {
    Q_OBJECT
public:
    QLabel* lblExplica;
    QLabel* Label1;
    QLabel* Image1;
    QLabel* lblPrimera;
    controls::DatePicker* Fecha1;
    QLabel* lblSegunda;
    controls::DatePicker* Fecha2;
    QLabel* lblTercera;
    controls::DatePicker* Fecha3;
    QCheckBox* chkFiltro;
    QCheckBox* chkIdentAlterna;
    QCheckBox* chkExcel;
    QPushButton* cmdIntervalo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdIntervalo_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void reject() override;

protected:
    explicit VentanaPeriodoListado(const QString& nombre, QWidget* padre);

    // Hides the interval fields and the interval button (the projection date alone shows).
    void soloProyeccion();
    // Hides the projection date and the interval button (the interval alone shows).
    void soloIntervalo();
    // Stores the period of the shown fields; a failed store is passed over (the listing then
    // runs with the period the row holds).
    virtual void guardarPeriodo() = 0;
    // What follows the stored period and the flags: the general dialog hides itself and tells
    // its opener; both then close.
    virtual void terminarAceptar() = 0;

private:
    // True when an interval picker is shown and holds no date (the message has been shown).
    bool intervaloIncompleto();
    void ponerOpciones();
};
