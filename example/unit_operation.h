#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "example/ideal_mixture.h"

namespace kelbry::example {

struct Stream {
    double flow;         // mol/s
    double temperature;  // K
    double pressure;     // Pa
    Composition composition;
};

/// A unit operation with one feed, two products and one parameter. It serves the requests that a
/// flash drum makes, and answers any other with an error.
struct UnitOperation {
    Stream feed{.flow = 100, .temperature = 330, .pressure = 2e5, .composition = {0.4, 0.3, 0.3}};
    double pressureParameter = 8e4;

    // What the script has handed over.
    std::array<std::optional<Stream>, 2> products;
    std::string reportName;
    std::vector<std::string> report;
    std::vector<std::string> log;

    /// Replaces the request in the block by its reply. Scilab runs in `folder`.
    void serve(std::span<std::byte> block, const std::filesystem::path& folder);
};

}  // namespace kelbry::example
