// The ribbon style applied last, so that a rebuilt ribbon takes it again. Every run starts in
// "Office 2013" (2899); the choice is not kept between runs.
#pragma once

extern int gEstiloActual;
