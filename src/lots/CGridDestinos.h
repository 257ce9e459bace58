// Grid controller of the destinations catalogue.
#pragma once

#include "lots/CGridBase.h"

class CGridDestinos : public CGridBase {
public:
    CGridDestinos() : CGridBase(0) {}
};
