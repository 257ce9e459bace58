// Grid controller of the feeding records of a lot; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridAlimento : public CGridBase {
public:
    CGridAlimento() : CGridBase(1) {}
};
