// Grid controller of the weighings of a lot; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridPesajesLote : public CGridBase {
public:
    CGridPesajesLote() : CGridBase(1) {}
};
