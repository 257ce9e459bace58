// The parameters dialog of the four sire reports: the breed-report parameters (main breed, up
// to three secondary breeds ticked in their list, start and projection dates, number of
// intervals), with the criteria always applied, since the sire criteria dialog always follows.
// The opening command gives it its caption.
#pragma once

#include "animals/frmGenetica.h"

class FrmToro : public frmGenetica {
    Q_OBJECT
public:
    explicit FrmToro(QWidget* parent = nullptr);
};
