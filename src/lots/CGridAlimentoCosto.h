// Grid controller of the feeding-plan references and costs by age.
#pragma once

#include "lots/CGridBase.h"

class CGridAlimentoCosto : public CGridBase {
public:
    CGridAlimentoCosto() : CGridBase(0) {}
};
