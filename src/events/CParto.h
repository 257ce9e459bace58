// A farrowing of a female: one row of `Partos`, keyed by the female and the parity number.
// Every female carries a parity-0 placeholder row with no date, created with her.
#pragma once

#include <cstdint>

class CParto {
public:
    int32_t IDAnimal = 0;

    // Inserts the female's parity-0 row when she has none; calling it again changes nothing.
    // True when she has it afterwards; a refused insert goes to the handler and answers false.
    bool CrearPartoCero();
};
