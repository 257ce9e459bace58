// Grid controller of the reference feed curve (`DatoNormalAlimento`: feed per animal and day by
// age).
#pragma once

#include "lots/CGridCurvaNormal.h"

class CGridAlimentacionNormal : public CGridCurvaNormal {
public:
    CGridAlimentacionNormal()
        : CGridCurvaNormal({"DatoNormalAlimento", "Alimento", "Kg alimento", "GuidDatoNormalAlimento", 34}) {}
};
