// What the tests of the inventory and movement listings share: a farm file from the template
// with the listing writers registered, a listing run driven as the user drives it (the period
// dialog answered with the fixture's period), and the road of a farm worked by lots.
#pragma once

#include "ApoyoCorrida.h"

#include <QString>

class CorridaMovimientos : public PruebaCorrida {
protected:
    CorridaMovimientos();
    void SetUp() override;

    // Runs a listing of the farm's catalogue through the listing run; the period dialog, when
    // the listing shows one, takes the interval 2024-01-01 to 2024-06-30 (projection 2024-06-30).
    // `dialogo` false: the listing shows no period dialog and uses the period stored last.
    // `casillas`: the dialog's boxes the user ticks ("chkIdentAlterna\n").
    void correr(int numero, bool dialogo = true, const QString& casillas = QString());
};
