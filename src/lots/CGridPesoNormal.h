// Grid controller of the reference growth curve (`DatoNormalPeso`: live weight by age).
#pragma once

#include "lots/CGridCurvaNormal.h"

class CGridPesoNormal : public CGridCurvaNormal {
public:
    CGridPesoNormal() : CGridCurvaNormal({"DatoNormalPeso", "Peso", "Kg peso vivo", "GuidDatoNormalPeso", 35}) {}
};
