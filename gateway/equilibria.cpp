// Phase equilibria: of a feed, or of a composition under two specifications.
#include <cstddef>

#include "channel/exchange.h"
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/outputs.h"
#include "gateway/state.h"

namespace kelbry {
namespace {

/// Fills outputTexts with the names of the phases present, and gives their number.
int readPhases(const Call& call, ReplyReader& reply) {
    const std::int32_t count = reply.integer();
    if (count < 0) {
        call.refuse("%s: reply has a negative number of phases (%d)\n", count);
    }
    ReplyReader indices = reply.integers(count);
    outputTexts.resize(static_cast<std::size_t>(count));
    for (const char*& name : outputTexts) {
        const std::int32_t index = indices.integer();
        if (index < 1 || index > std::ssize(phaseNames)) {
            call.refuse("%s: reply names phase %d, which is not in the list given to vexoInit\n",
                        index);
        }
        name = phaseNames[static_cast<std::size_t>(index) - 1].c_str();
    }
    return count;
}

/// Checks the whole result before it creates the first output, however few the script asked for.
void outputEquilibriumResult(const Call& call, ReplyReader reply) {
    const int phases = readPhases(call, reply);
    const PackedMatrix fractions = reply.reals(phases, 1);
    const PackedMatrix compositions = reply.reals(phases, compoundCount);
    const PackedMatrix temperature = reply.reals(1, 1);
    const PackedMatrix pressure = reply.reals(1, 1);

    const int wanted = *getNbOutputArgument(call.context);
    int number = 1;
    if (!outputStringColumn(call, number)) {
        return;
    }
    for (const PackedMatrix& matrix : {fractions, compositions, temperature, pressure}) {
        ++number;
        if (number > wanted || !outputReals(call, number, matrix)) {
            return;
        }
    }
}

/// Reads five arguments from position `first` on, a composition and two pairs of a name and a
/// value, and begins a request with them.
RequestWriter beginEquilibriumRequest(const Call& call, RequestCode code, int first,
                                      const char* compositionRefusal) {
    const auto composition = readComposition(call, first, compositionRefusal);
    readStringArgument(call, first + 1, textBuffer1);
    const double& specification1 = readRealArgument(call, first + 2);
    readStringArgument(call, first + 3, textBuffer2);
    const double& specification2 = readRealArgument(call, first + 4);

    RequestWriter request = beginRequest(code);
    request.reals(composition).real(specification1).real(specification2);
    return request.text(textBuffer1).text(textBuffer2);
}

}  // namespace

void getFeedEquilibrium(const Call& call) {
    const std::int32_t feed = readIntegerArgument(call);

    beginRequest(RequestCode::getFeedEquilibrium).integer(feed);
    outputEquilibriumResult(call, callUnitOperation());
}

void getEquilibrium(const Call& call) {
    beginEquilibriumRequest(call, RequestCode::getEquilibrium, 1,
                            "%s: invalid number of values for argument 1\n");
    outputEquilibriumResult(call, callUnitOperation());
}

void getEquilibriumProperty(const Call& call) {
    readStringArgument(call, 1, textBuffer3);

    RequestWriter request =
        beginEquilibriumRequest(call, RequestCode::getEquilibriumProperty, 2,
                                "%s: invalid number of values for argument 2\n");
    request.text(textBuffer3);
    outputReals(call, 1, callUnitOperation().reals(1, 1));
}

}  // namespace kelbry
