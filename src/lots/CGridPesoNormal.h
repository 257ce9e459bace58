// Grid controller of the reference growth curve.
#pragma once

#include "lots/CGridBase.h"

class CGridPesoNormal : public CGridBase {
public:
    CGridPesoNormal() : CGridBase(0) {}
};
