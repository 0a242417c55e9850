// A unit operation that is slow to answer. The stand-ins make the minutes pass at once.
#include <gtest/gtest.h>

#include "tests/support/examples.h"

namespace kelbry::test {
namespace {

const std::string cancelled = "Function call canceled on time-out";
const std::string waitFailed = "the wait for the unit operation failed";

/// A request that is answered only when a later call waits for it.
Step abandoned(Stall stall) {
    return call("getNumberOfProducts").sends(14).receives(0, 99).stalled({stall});
}

TEST(Waiting, RetryWaitsAgainWithoutSendingAgain) {
    play({callOf("getNumberOfFeeds").stalled({Stall::retry, Stall::retry}),
          callOf("getNumberOfProducts")});
}

TEST(Waiting, PromptThatCannotBeShownCancels) {
    play({abandoned(Stall::noPrompt).raises(cancelled), callOf("getNumberOfFeeds")});
}

TEST(Waiting, EveryFunctionLetsALateReplyPassFirst) {
    std::vector<Step> steps{init(2)};
    for (const Step& step : everyFunction()) {
        if (step.request) {
            steps.push_back(abandoned(Stall::cancel).raises(cancelled));
            steps.push_back(step);
        }
    }
    play(steps);
}

TEST(Waiting, RequestStaysOutstandingUntilItIsAnswered) {
    play({
        abandoned(Stall::cancel).receives(1, "a late error").raises(cancelled),
        call("setParameter", "p", 1).stalled({Stall::retry, Stall::cancel}).raises(cancelled),
        call("setReport", "R", "a").stalled({Stall::failure}).fails(waitFailed),
        // Neither of these needs the block, so neither waits.
        init(2),
        call("logMessage", 1).fails("wrong type for input argument 1: a string was expected"),
        callOf("getNumberOfFeeds").stalled({Stall::retry}),
        callOf("getUnitOperationName"),
    });
}

TEST(Waiting, FailedWaitIsNoAnswer) {
    play({abandoned(Stall::failure).fails(waitFailed), callOf("getNumberOfFeeds")});
}

TEST(Waiting, CancelledReportIsRemovedAndNotReplacedBeforeItsReply) {
    play({call("setReport", "R", "a").sends(3, "R").stalled({Stall::cancel}).raises(cancelled),
          callOf("setReport")});
}

}  // namespace
}  // namespace kelbry::test
