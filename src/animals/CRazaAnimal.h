// The breed composition of an animal: up to four breeds, each a fraction Num/Den, kept in one
// row of `RazaAnimales`.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

class CRazaAnimal {
public:
    int32_t IDAnimal = 0;
    std::array<double, 4> IDRaza{0, 0, 0, 0};
    std::array<double, 4> Num{0, 0, 0, 0};
    std::array<double, 4> Den{0, 0, 0, 0};

    // Loads the animal's row (zeros when it has none).
    void Init(int32_t idAnimal);
    // Inserts or updates the animal's row with the four breeds; false with a message on failure.
    bool RegistraRaza(int32_t idAnimal, int32_t idPadre, int32_t idMadre, QString& mensaje);
};
