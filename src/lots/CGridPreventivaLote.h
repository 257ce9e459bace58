// Grid controller of the preventive treatments of lots; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridPreventivaLote : public CGridBase {
public:
    CGridPreventivaLote() : CGridBase(1) {}
};
