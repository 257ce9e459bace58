// Grid controller of the reference feed curve.
#pragma once

#include "lots/CGridBase.h"

class CGridAlimentacionNormal : public CGridBase {
public:
    CGridAlimentacionNormal() : CGridBase(0) {}
};
