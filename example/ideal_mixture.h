// Vapour-liquid equilibrium of three alkanes by Raoult's law.
#pragma once

#include <array>
#include <cstddef>

namespace kelbry::example {

/// log10(vapour pressure / bar) = a - b / (temperature / degrees Celsius + c)
struct Compound {
    const char* name;
    double a;
    double b;
    double c;
};

// Antoine constants from Poling, Prausnitz and O'Connell, The Properties of Gases and Liquids.
inline constexpr auto compounds = std::to_array<Compound>({
    {"n-pentane", 3.97786, 1064.840, 232.014},
    {"n-hexane", 4.00139, 1170.875, 224.317},
    {"n-heptane", 4.02023, 1263.909, 216.432},
});

using Composition = std::array<double, compounds.size()>;

struct Split {
    /// 0 at or below the bubble point, 1 at or above the dew point.
    double vapourFraction;
    Composition vapour;
    Composition liquid;
};

/// Takes mole fractions, kelvins and pascals.
Split flash(const Composition& feed, double temperature, double pressure);

}  // namespace kelbry::example
