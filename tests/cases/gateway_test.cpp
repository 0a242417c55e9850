// What only a host in Scilab's place can see or bring about.
#include <gtest/gtest.h>

#include "tests/support/examples.h"
#include "tests/support/rig.h"

namespace kelbry::test {
namespace {

// Checks the libraries from the host's side: which names they register, how many outputs they
// accept, and whether values keep their bits. Where a test uses a Rig, forEachLibrary gives each
// variant its own, so no state passes between variants. There enter collects the registrations
// made for a name, perform plays a step with its expectations, and attempt hands back the errors
// and outputs for the test to judge.
TEST(Registration, TakesExactNamesOnly) {
    forEachLibrary([](const Library& library) {
        Rig rig(library);
        for (const Step& step : everyFunction()) {
            const std::wstring name(step.function.begin(), step.function.end());
            const std::vector<Registration> made = rig.enter(name);
            ASSERT_EQ(made.size(), 1U);
            EXPECT_EQ(made[0].name, name);
            EXPECT_EQ(made[0].module, L"TobraneFunctions");
        }
        // Near misses for a strict comparison: empty, cut short, one letter too long, and in the
        // wrong case.
        for (const wchar_t* name : {L"", L"getNumberOf", L"logMessages", L"LOGMESSAGE"}) {
            EXPECT_TRUE(rig.enter(name).empty());
        }
    });
}

TEST(Registration, OtherNotificationsLeaveTheChannelAlone) {
    forEachLibrary([](const Library& library) {
        Rig rig(library);
        for (const unsigned reason : {2U, 3U, 4U}) {
            EXPECT_EQ(rig.machine().notify(reason), 1);
        }
        // Proves that the channel is still attached. A DllMain gets 2 and 3 when threads start and
        // end, which must not be taken for the unload, which is 0.
        rig.perform(callOf("getNumberOfFeeds"));
    });
}

void expectOutputCountRefused(Rig& rig, const Step& good, int count) {
    SCOPED_TRACE(good.function + " with " + std::to_string(count) + " outputs");
    // Built anew from name and arguments, so it scripts no request: the count must be refused
    // before anything is sent.
    Step step = call(good.function);
    step.arguments = good.arguments;
    const Rig::Outcome outcome = rig.attempt(step, count);
    ASSERT_EQ(outcome.errors.size(), 1U);
    EXPECT_EQ(outcome.errors[0].code, 78);
    EXPECT_TRUE(outcome.outputs.empty());
}

TEST(Counts, OnlyScilab60RequiresAnOutput) {
    forEachLibrary([](const Library& library) {
        Rig rig(library);
        for (const Step& step : everyFunction()) {
            if (step.function == "getTwoPhaseProperty") {
                continue;  // Its reply decides, in every variant.
            }
            const int least = library.isForScilab60 ? 1 : 0;
            // A step with five outputs accepts at most 5, and one with none still accepts 1. A
            // function without a request accepts exactly the least: 1 for Scilab 6.0, otherwise 0.
            const int most = step.request ? std::max(step.variableCount(), 1) : least;
            EXPECT_TRUE(rig.attempt(step, least).errors.empty()) << step;
            EXPECT_TRUE(rig.attempt(step, most).errors.empty()) << step;
            expectOutputCountRefused(rig, step, most + 1);
            if (library.isForScilab60) {
                expectOutputCountRefused(rig, step, 0);
            }
        }
    });
}

TEST(Values, PassBitForBit) {
    // A signalling NaN changes its bits when floating-point arithmetic or a conversion quiets it,
    // so only copied bytes pass. The booleans 7 and -1 below must likewise not become 1.
    const Raw signalling{bytesOf(std::uint64_t{0x7ff0000000000001})};
    const Value nan = numeric(Type::real, 1, 1, signalling.bytes);
    const auto& n = signalling;
    play({
        init(1),
        call("setProduct", 1, nan, nan, "", nan, "", nan).sends(2, 1, n, n, n, n, "", ""),
        call("setParameter", "", nan).sends(5, "", 0, n),
        call("getPDependentProperty", "", nan).sends(8, n, "").receives(0, n).gives(nan),
        call("getSinglePhaseProperty", "", "", nan, nan, -0.0)
            .sends(9, n, n, -0.0, "", "")
            .receives(0, 0, n)
            .gives(nan),
        call("getTwoPhaseProperty", "", "", "", nan, nan, nan, nan)
            .sends(10, n, n, n, n, "", "", "")
            .receives(0, 0, -0.0)
            .gives(-0.0),
        call("getEquilibrium", nan, "", nan, "", nan)
            .sends(16, n, n, n, "", "")
            .receives(0, 1, 1, n, n, n, n)
            .gives("Vapour", nan, nan, nan, nan),
        call("setParameter", "", boolean(7)).sends(5, "", 2, 7),
        call("getParameter", "").sends(4, "").receives(0, 2, -1).gives(boolean(-1)),
    });
}

TEST(Values, UnknownIntegerPrecisionIsRefused) {
    Value odd = int32(1);
    // Only the precision is spoilt, so the type check still sees an integer.
    odd.precision = 3;
    const std::string text = "unknown/unsupported integer precision input argument ";
    play({callOf("getFeedProp").refusing(1, odd, text + "1"),
          callOf("setParameter").refusing(2, odd, text + "2")});
}

}  // namespace
}  // namespace kelbry::test
