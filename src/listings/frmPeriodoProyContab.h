// The period dialog of the biological-asset accounting listings: the projection date alone,
// opening on the last day of the month. "Aceptar" stores the first day of the next month as
// the end and projection of the period, with a start far in the past, and sets the listing
// options; it raises no event.
#pragma once

#include "listings/VentanaPeriodoListado.h"

#include <QDate>

class frmPeriodoProyContab : public VentanaPeriodoListado {
    Q_OBJECT
public:
    explicit frmPeriodoProyContab(QWidget* padre = nullptr);
    frmPeriodoProyContab(const QDate& hoy, QWidget* padre);

protected:
    void guardarPeriodo() override;
    void terminarAceptar() override;

private:
    void Form_Load(const QDate& hoy);
};
