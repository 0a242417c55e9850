/*
 * Splits a feed into vapour and liquid at a given temperature and pressure. Each compound's ratio
 * k of vapour to liquid fraction is its vapour pressure over the total pressure, and flash
 * searches for the vapour fraction at which both compositions have the same sum.
 */
#include "example/ideal_mixture.h"

#include <cmath>
#include <limits>

namespace kelbry::example {
namespace {

double vapourPressure(const Compound& compound, double temperature) {
    constexpr double pascalsPerBar = 1e5;
    const double celsius = temperature - 273.15;
    return pascalsPerBar * std::pow(10.0, compound.a - compound.b / (celsius + compound.c));
}

}  // namespace

Split flash(const Composition& feed, double temperature, double pressure) {
    const auto splitAt = [&](double vapourFraction) {
        Split split{vapourFraction, {}, {}};
        for (std::size_t i = 0; i < compounds.size(); ++i) {
            const double k = vapourPressure(compounds[i], temperature) / pressure;
            // The balance feed = (1 - V) * liquid + V * vapour, with vapour = k * liquid, solved
            // for liquid.
            split.liquid[i] = feed[i] / (1 + vapourFraction * (k - 1));
            split.vapour[i] = k * split.liquid[i];
        }
        return split;
    };
    // Falls as the vapour fraction rises, and is zero at equilibrium.
    const auto rachfordRice = [&](double vapourFraction) {
        const Split split = splitAt(vapourFraction);
        double sum = 0;
        for (std::size_t i = 0; i < compounds.size(); ++i) {
            sum += split.vapour[i] - split.liquid[i];
        }
        return sum;
    };

    double low = 0;
    double high = 1;
    if (rachfordRice(low) <= 0) {
        return splitAt(low);
    }
    if (rachfordRice(high) >= 0) {
        return splitAt(high);
    }
    // The bracket starts at 1 and halves each time, so it reaches epsilon, 2^-52, after 52 steps.
    while (high - low > std::numeric_limits<double>::epsilon()) {
        const double middle = (low + high) / 2;
        (rachfordRice(middle) > 0 ? low : high) = middle;
    }
    return splitAt(low);
}

}  // namespace kelbry::example
