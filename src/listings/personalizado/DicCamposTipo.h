// The fixed table of work-table column names and their field-type numbers (1 yes/no, 3 integer,
// 4 long integer, 5 currency, 7 double, 8 date/time, 10 text).
#pragma once

#include <QString>
#include <vector>

namespace DicCamposTipo {

struct Entrada {
    QString nombre;
    int tipo;
};

const std::vector<Entrada>& entradas();

} // namespace DicCamposTipo
