#pragma once

#include <string_view>
#include <vector>

#include "tests/support/step.h"

namespace kelbry::test {

/// vexoInit with the phases "Vapour", "Liquid" and "Solid".
Step init(int compounds);

/// A successful call of each of the nineteen functions. The first is vexoInit, for two compounds.
const std::vector<Step>& everyFunction();

/// That function's entry in everyFunction, to be varied.
Step callOf(std::string_view function);

}  // namespace kelbry::test
