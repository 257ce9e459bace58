// Grid controller of the piglet sale price by age band.
#pragma once

#include "lots/CGridBase.h"

class CGridPrecioVentaLechon : public CGridBase {
public:
    CGridPrecioVentaLechon() : CGridBase(0) {}
};
