// The date calculator: a date plus or minus some days, the days between two dates, the
// expected farrowing from a service, and the service from a farrowing. It reads only the
// farm's gestation length and writes nothing.
#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;

class frmFechas : public QDialog {
    Q_OBJECT
public:
    explicit frmFechas(QWidget* parent = nullptr);

    // Computes the five results from the fields as they stand.
    void cmdCalcular_Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Form_Load();
    QDateEdit* selectorFecha(const char* nombre);
    QLineEdit* cajaDias(const char* nombre);
    // Empties a day box that does not hold a number.
    void alSalirDeCaja(QLineEdit* caja);

    QDateEdit* dpFecha;
    QDateEdit* dpFechaAnt;
    QDateEdit* dpFechaPos;
    QDateEdit* dpFechaInicial;
    QDateEdit* dpFechaFinal;
    QDateEdit* dpFechaServ;
    QDateEdit* dpPartoEsp;
    QDateEdit* dpPartoEsp2;
    QDateEdit* dpFechaServ2;
    QLineEdit* txtRestar;
    QLineEdit* txtSumar;
    QLineEdit* txtDias;
    QLineEdit* txtDiasGest;
    QLineEdit* txtDiasGest2;
    bool m_cargada = false;
};
