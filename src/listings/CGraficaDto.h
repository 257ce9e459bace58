// One series of a chart as the chart windows hand it over: its title and its values, y by x in
// the order they were added.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <utility>
#include <vector>

struct CGraficaDto {
    QString Titulo;
    std::vector<std::pair<Variant, Variant>> SerieValor;
};
