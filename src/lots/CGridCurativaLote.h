// Grid controller of the curative treatments of lots; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridCurativaLote : public CGridBase {
public:
    CGridCurativaLote() : CGridBase(1) {}
};
