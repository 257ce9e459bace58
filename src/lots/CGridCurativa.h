// Grid controller of the curative treatments of animals.
#pragma once

#include "lots/CGridBase.h"

class CGridCurativa : public CGridBase {
public:
    CGridCurativa() : CGridBase(0) {}
};
