// A farm file with five breeds A to E, and the helpers that store and read breed compositions as
// lists of (breed letter, numerator, denominator) slots, for the tests of offspring composition.
#pragma once

#include "FincaPrueba.h"

#include <QMap>
#include <string>
#include <vector>

// A breed and its share; the letter '0' is an empty slot.
struct Parte {
    char raza;
    double num;
    double den;
};

// Expects the four slots to be `esperado` followed by empty slots.
void esperarPartes(const std::vector<Parte>& real, const std::vector<Parte>& esperado, const std::string& caso);

class RazasPrueba : public FincaPrueba {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores an animal's composition in up to four slots.
    void composicion(int animal, const std::vector<Parte>& partes);
    // The four stored slots of the row whose `clave` column is `id` in a composition table.
    std::vector<Parte> guardado(const QString& tabla, const QString& clave, int id);

    QMap<char, int> m_id;  // breed id by letter
};
