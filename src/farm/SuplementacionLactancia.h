// The feeding of a lactating sow as the farm's supplementation row (`ParamSup`, the first row)
// sets it: a base ration per sow and day, extra concentrate per piglet and day by band of days
// since farrowing, a feed by the number of piglets she is expected to wean, and grams of salt
// by the litres of her last milk control. The work-table columns and the supplementation
// listing read the row through these rules.
//
// Each group's limits ascend. A value lies in the first band whose limit is greater than it; a
// limit of 0 ends the group, its band before then covering everything above; with the first
// limit at 0 no band applies.
#pragma once

#include "platform/core/Variant.h"

#include <array>
#include <optional>

class SuplementacionLactancia {
public:
    // The first row of the open farm file; none when the table holds no row.
    static std::optional<SuplementacionLactancia> leer();

    std::array<double, 3> diasPostParto{};   // ends of the post-partum thirds
    std::array<double, 4> kgPorLechon{};     // concentrate per piglet and day, bands 1 to 4
    std::array<double, 5> lechones{};        // upper limits of the piglet bands
    std::array<Variant, 5> alimentos{};      // feed of each piglet band (Null when not set)
    std::array<double, 5> litrosSal{};       // upper limits of the salt bands; the first is also the base ration
    std::array<double, 5> gramosSal{};       // salt per day of each salt band

    // The post-partum band (1 to 4) of a number of days since farrowing; 0 for none.
    int bandaPostParto(double dias) const;
    // The feed of the band of a number of piglets; Null when no band applies.
    Variant alimento(double numeroLechones) const;
    // The grams of salt per day of the band of a milk control's litres; 0 when no band applies.
    double sal(double litros) const;
    // The sow's daily feed in kg: the base ration (a fifth more when her latest farrowing is her
    // first) plus the piglets she is to wean times the concentrate of her post-partum band; in
    // bands 2 and 3 a concentrate of 0 takes the band before's.
    double kgAlimento(double diasLactancia, double numeroLechones, bool primerParto) const;

private:
    // The band (1-based) of a value among ascending limits that end at the first 0; 0 for none.
    template <size_t N>
    static int banda(const std::array<double, N>& limites, double valor, bool bandaTrasElUltimo);
};
