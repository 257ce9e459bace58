// Grid controller of the exits of a lot; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridSalidaLote : public CGridBase {
public:
    CGridSalidaLote() : CGridBase(1) {}
};
