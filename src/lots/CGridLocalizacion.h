// Grid controller of the stays of an animal or lot in the installations; reads its host as `ILote`.
#pragma once

#include "lots/CGridBase.h"

class CGridLocalizacion : public CGridBase {
public:
    CGridLocalizacion() : CGridBase(1) {}
};
