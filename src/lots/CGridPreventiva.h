// Grid controller of the preventive treatments of animals.
#pragma once

#include "lots/CGridBase.h"

class CGridPreventiva : public CGridBase {
public:
    CGridPreventiva() : CGridBase(0) {}
};
