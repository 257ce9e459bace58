// The general listing period dialog. It lays itself out for the listing number `gNumeroListado`
// holds when it is made (the projection date, the interval, or all fields) and fills its
// pickers. "Aceptar" stores the projection period when the projection date is shown, else the
// interval, through the shared `CFechasListados`; sets the listing options from the boxes; and
// tells its opener through `Aceptar` before it closes.
#pragma once

#include "listings/VentanaPeriodoListado.h"

#include <QDate>

class CFechasListados;

class frmPeriodoProyeccion : public VentanaPeriodoListado {
    Q_OBJECT
public:
    // Lays the window out for `gNumeroListado`, with today as the picker's day.
    explicit frmPeriodoProyeccion(QWidget* padre = nullptr);
    // The same with another day as today (tests).
    frmPeriodoProyeccion(const QDate& hoy, QWidget* padre);

signals:
    // Raised on acceptance, after the period and the options are stored.
    void Aceptar(CFechasListados& periodo, bool filtro, bool identAlterna, bool excel, short numero);

protected:
    void guardarPeriodo() override;
    void terminarAceptar() override;

private:
    void Form_Load(const QDate& hoy);
};
