// Grid controller of the entries of a lot; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridEntradaLote : public CGridBase {
public:
    CGridEntradaLote() : CGridBase(1) {}
};
