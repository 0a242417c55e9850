#include "tests/support/examples.h"

#include <stdexcept>

namespace kelbry::test {

Step init(int compounds) {
    return call("vexoInit", compounds, strings(1, 3, {"Vapour", "Liquid", "Solid"}));
}

const std::vector<Step>& everyFunction() {
    // No two fields of a call are alike, so that a swap shows, and each call that takes a text has
    // one that is long enough to need an allocation.
    static const std::vector<Step> steps{
        init(2),
        call("getUnitOperationName").sends(12).receives(0, "Drum 1").gives("Drum 1"),
        call("getNumberOfFeeds").sends(13).receives(0, 3).gives(int32(3)),
        call("getNumberOfProducts").sends(14).receives(0, -1).gives(int32(-1)),
        call("getFeedProp", 7, "overallMoleFraction")
            .sends(1, 7, "overallMoleFraction")
            .receives(0, 1, 0.25, 0.75)
            .gives(row({0.25, 0.75})),
        call("getCompoundConstant", "casRegistryNumber")
            .sends(6, "casRegistryNumber")
            .receives(0, 1, "7732-18-5", "64-17-5")
            .gives(strings(2, 1, {"7732-18-5", "64-17-5"})),
        call("getTDependentProperty", "heatOfVaporization", 350.5)
            .sends(7, 350.5, "heatOfVaporization")
            .receives(0, 41e3, 38e3)
            .gives(row({41e3, 38e3})),
        call("getPDependentProperty", "boilingPointTemperature", 1e5)
            .sends(8, 1e5, "boilingPointTemperature")
            .receives(0, 372.8, 351.1)
            .gives(row({372.8, 351.1})),
        call("getPropertyUnitOfMeasure", "thermalConductivity")
            .sends(11, "thermalConductivity")
            .receives(0, "W/m/°C")
            .gives("W/m/°C"),
        call("getSinglePhaseProperty", "diffusionCoefficient", "Liquid", 300, 2e5, row({0.1, 0.9}))
            .sends(9, 300.0, 2e5, 0.1, 0.9, "diffusionCoefficient", "Liquid")
            .receives(0, 2, 11.0, 21.0, 12.0, 22.0)
            .gives(matrix({{11, 12}, {21, 22}})),
        call("getTwoPhaseProperty", "kvalue.DmolFraction", "Vapour", "Liquid", 310, 3e5,
             row({0.2, 0.8}), column({0.3, 0.7}))
            .sends(10, 310.0, 3e5, 0.2, 0.8, 0.3, 0.7, "kvalue.DmolFraction", "Vapour", "Liquid")
            .receives(0, 4, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0)
            .gives(matrix({{1, 3}, {2, 4}}), matrix({{5, 7}, {6, 8}})),
        call("getFeedEquilibrium", 2)
            .sends(15, 2)
            .receives(0, 1, 2, 1.0, 0.4, 0.6, 320.0, 4e5)
            .gives("Liquid", 1, row({0.4, 0.6}), 320, 4e5),
        call("getEquilibrium", row({0.45, 0.55}), "vapourPhaseFraction", 0.125, "pressure", 5e5)
            .sends(16, 0.45, 0.55, 0.125, 5e5, "vapourPhaseFraction", "pressure")
            .receives(0, 3, 3, 1, 2, 0.5, 0.125, 0.375, 0.1, 0.2, 0.3, 0.9, 0.8, 0.7, 330.0, 5e5)
            .gives(strings(3, 1, {"Solid", "Vapour", "Liquid"}), column({0.5, 0.125, 0.375}),
                   matrix({{0.1, 0.9}, {0.2, 0.8}, {0.3, 0.7}}), 330, 5e5),
        call("getEquilibriumProperty", "heatCapacityCpMolar", column({0.35, 0.65}), "temperature",
             340, "pressure", 6e5)
            .sends(17, 0.35, 0.65, 340.0, 6e5, "temperature", "pressure", "heatCapacityCpMolar")
            .receives(0, 75.3)
            .gives(75.3),
        call("setProduct", 4, 12.5, row({0.15, 0.85}), "enthalpyOfTheStream", -900, "pressure", 7e5)
            .sends(2, 4, 12.5, 0.15, 0.85, -900.0, 7e5, "enthalpyOfTheStream", "pressure"),
        call("getParameter", "Method of solution")
            .sends(4, "Method of solution")
            .receives(0, 3, "Newton")
            .gives("Newton"),
        call("setParameter", "Status", "Converged in 4 iterations")
            .sends(5, "Status", 3, "Converged in 4 iterations"),
        call("setReport", "Summary", strings(2, 1, {"The first line of the report", ""}))
            .sends(3, "Summary")
            .reports("The first line of the report\r\n\r\n"),
        call("logMessage", "100% of \"A\" at 25 °C").sends(18, "100% of \"A\" at 25 °C"),
    };
    return steps;
}

Step callOf(std::string_view function) {
    for (const Step& step : everyFunction()) {
        if (step.function == function) {
            return step;
        }
    }
    throw std::invalid_argument("no such function");
}

}  // namespace kelbry::test
