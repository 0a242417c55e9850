// Fails every step in turn. The sanitizers watch for leaks and for stray accesses.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include "tests/support/examples.h"
#include "tests/support/rig.h"

namespace kelbry::test {
namespace {

/// Every function, and the kinds of argument and reply that take another path.
std::vector<Step> everyPath() {
    std::vector<Step> steps = everyFunction();
    steps.insert(
        steps.end(),
        {
            call("vexoInit", 2, strings(1, 2, {"A phase with a long name", "Another"})),
            call("setParameter", "p", int32(1)).sends(5, "p", 1, 1),
            call("setParameter", "p", 1.5).sends(5, "p", 0, 1.5),
            call("setParameter", "p", boolean(1)).sends(5, "p", 2, 1),
            callOf("getParameter").receives(0, 1, 4).gives(int32(4)),
            callOf("getParameter").receives(0, 2, 1).gives(boolean(1)),
            callOf("logMessage").receives(1, "The log is not open").raises("The log is not open"),
        });
    return steps;
}

/// Runs `attempt` with the first occasion failing, then the second and so on, each time in a fresh
/// library, until it reports that the fault did not strike. Gives the number of faults.
int failInTurn(const Step& step, const std::function<bool(Rig&, Fault)>& attempt) {
    for (int occasion = 0;; ++occasion) {
        SCOPED_TRACE(testing::Message() << step << " fault " << occasion);
        Rig rig(libraries().front());
        rig.perform(init(2));
        if (!attempt(rig, {.countdown = occasion})) {
            return occasion;
        }
        rig.machine().unit().forget();
        rig.perform(step);
    }
}

void expectFunctionsStopped(Rig& rig) {
    rig.perform(call("getNumberOfFeeds").fails("Failed to initialize script DLL"));
}

TEST(Faults, EveryFailureOfTheApiIsRaised) {
    for (const Step& step : everyPath()) {
        if (step.error) {
            continue;
        }
        const int faults = failInTurn(step, [&](Rig& rig, Fault fault) {
            const Rig::Outcome outcome = rig.attempt(step, step.variableCount(), fault);
            if (!outcome.apiFaultStruck) {
                return false;
            }
            EXPECT_EQ(outcome.errors.size(), 1U);
            EXPECT_LT(outcome.outputs.size(), std::max<std::size_t>(step.outputs.size(), 1));
            if (outcome.errors.at(0).code == 999) {  // The others are Scilab's, about counts.
                EXPECT_EQ(outcome.errors[0].message, step.function + ": the API failed, 100%s\n");
                if (step.function == "vexoInit") {
                    expectFunctionsStopped(rig);
                }
            }
            return true;
        });
        EXPECT_GT(faults, 2) << step;
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

TEST(Faults, EveryLackOfMemoryIsRaised) {
    int faults = 0;
    for (const Step& step : everyPath()) {
        faults += failInTurn(step, [&](Rig& rig, Fault fault) {
            allocationFault = fault;
            const Rig::Outcome outcome = rig.attempt(step, step.variableCount());
            if (!std::exchange(allocationFault, {}).struck) {
                return false;
            }
            EXPECT_EQ(outcome.errors,
                      (std::vector<Error>{{999, step.function + ": out of memory\n"}}));
            EXPECT_TRUE(outcome.outputs.empty());
            if (step.function == "vexoInit") {
                expectFunctionsStopped(rig);
            }
            return true;
        });
    }
    EXPECT_GT(faults, 19);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

TEST(Faults, LackOfMemoryDoesNotStopTheLoad) {
    for (int occasion = 0;; ++occasion) {
        allocationFault = {.countdown = occasion};
        Rig rig(libraries().front());
        if (!std::exchange(allocationFault, {}).struck) {
            EXPECT_GT(occasion, 0);
            return;
        }
        rig.perform(call("getNumberOfFeeds").fails("out of memory"));
    }
}

TEST(Faults, FailedOutputEndsAnEquilibriumButNotATwoPhaseProperty) {
    const auto outputsAfterFault = [](const Step& step, int fromLast) {
        Rig rig(libraries().front());
        rig.perform(init(2));
        // The last calls of the API are those that create the outputs.
        int calls = 0;
        while (rig.attempt(step, step.variableCount(), {.countdown = calls}).apiFaultStruck) {
            rig.machine().unit().forget();
            ++calls;
        }
        return rig.attempt(step, step.variableCount(), {.countdown = calls - fromLast}).outputs;
    };
    const Step equilibrium = callOf("getEquilibrium");
    EXPECT_EQ(outputsAfterFault(equilibrium, 4), std::vector{equilibrium.outputs[0]});
    const Step pair = callOf("getTwoPhaseProperty");
    EXPECT_EQ(outputsAfterFault(pair, 2), std::vector{pair.outputs[1]});
}

TEST(Faults, ReportThatCannotBeWrittenIsRemovedAndNotSent) {
    Rig rig(libraries().front());
    // A short report fails when it is closed, a long one while it is written.
    for (const std::string& line : {std::string("short"), std::string(100000, 'x')}) {
        std::filesystem::create_symlink("/dev/full", "Report.txt");
        rig.perform(call("setReport", "R", line).fails("failed to write temporary report file"));
        EXPECT_FALSE(std::filesystem::is_symlink("Report.txt"));
    }
    rig.perform(callOf("setReport"));
}

}  // namespace
}  // namespace kelbry::test
