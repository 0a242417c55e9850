// What each function sends, and what it makes of each kind of reply.
#include <gtest/gtest.h>

#include "tests/support/examples.h"

namespace kelbry::test {
namespace {

// Plays scripted steps: each holds the arguments of a call, the request it should send, the reply
// it gets, and the outputs or error that should come of it. callOf starts from a ready example
// whose parts a test replaces, call from the arguments alone. The steps of one play share the
// library's state, so order matters: init sets the number of compounds and the phase names by
// which later replies are read.
const std::string stopped = "Failed to initialize script DLL";

/// A feed that is all of one phase, with one compound.
Step feedInPhase(int index) {
    // After status 0 come the number of phases, their indices, a number per phase, one per
    // compound in each phase, and the two numbers that end the outputs. Indices count from 1 in
    // vexoInit's list.
    return call("getFeedEquilibrium", 1).sends(15, 1).receives(0, 1, index, 1.0, 1.0, 300.0, 1e5);
}

std::string unknownPhase(int index) {
    return "reply names phase " + std::to_string(index) +
           ", which is not in the list given to vexoInit";
}

TEST(Functions, AllNineteen) {
    // The fuzz target picks examples by an index from 0 to 18, so it relies on this count too.
    ASSERT_EQ(everyFunction().size(), 19U);
    play(everyFunction());
}

TEST(Functions, BytesArePackedAndLittleEndian) {
    using namespace std::string_literals;
    // Four bytes of request number and eight of the double come first, with no padding between
    // them, then the text with its closing NUL. The s suffix keeps the zeros, at which a plain
    // literal would be cut.
    play({
        init(1),
        call("getTDependentProperty", "cp", -2)
            .sends(Raw{"\x07\0\0\0\0\0\0\0\0\0\0\xc0"s + "cp\0"s})
            .receives(Raw{"\0\0\0\0\0\0\0\0\0\0\xf8\x3f"s})
            .gives(1.5),
    });
}

TEST(Functions, FirstOutputIsGivenEvenIfNoneIsAssigned) {
    play({
        init(1),
        callOf("getNumberOfFeeds").into(0),
        feedInPhase(2).into(0).gives("Liquid"),
    });
}

TEST(Initialisation, ReplacesThePhaseNames) {
    // Each vexoInit replaces the whole list, which starts empty. Blank and repeated names keep
    // their places, so index 4 still finds d; after the single name, index 2 is unknown.
    play({
        feedInPhase(1).fails(unknownPhase(1)),
        call("vexoInit", 1, strings(4, 1, {"a", "", "a", "d"})),
        feedInPhase(2).gives(""),
        feedInPhase(4).gives("d"),
        call("vexoInit", int32(1), "only"),
        feedInPhase(1).gives("only"),
        feedInPhase(2).fails(unknownPhase(2)),
        call("vexoInit", 1, Value()),
        feedInPhase(1).fails(unknownPhase(1)),
    });
}

TEST(Initialisation, FailureStopsEveryOtherFunctionForGood) {
    const std::string names = "wrong type for input argument 2: a string vector was expected";
    for (const Step& failure : {
             init(2).refusing(1, "2", "wrong type for input argument 1: an integer was expected"),
             init(2).refusing(1, -1, "the number of compounds must be from 0 to 2147483647"),
             init(2).refusing(2, 1, names),
             init(2).refusing(2, strings(2, 2, {"a", "b", "c", "d"}), names),
             init(2).refusing(2, twoPages("a"), names),
             init(2).refusing(2, named(), "arguments cannot be passed by name"),
         }) {
        // The second init succeeds, yet it does not bring the other functions back.
        std::vector<Step> steps{failure, init(2)};
        for (const Step& good : everyFunction()) {
            if (good.request) {
                // This check comes before that of the arguments.
                steps.push_back(call(good.function).fails(stopped));
                // Lists have the wrong type but keep the right number, so a check of the arguments
                // that came first would show up as another error.
                steps.back().arguments.assign(good.arguments.size(), list());
            }
        }
        play(steps);
    }
}

TEST(Initialisation, FailureReplacesTheLoadError) {
    play({init(2).refusing(1, twice(1), "expected a scalar for input argument 1"),
          call("getNumberOfFeeds").fails(stopped)},
         {.missing = Missing::idFile});
}

TEST(Properties, KindShapesTheResult) {
    const auto ofKind = [](int kind) {
        return callOf("getFeedProp").receives(0, kind, 1.0, 2.0, 3.0, 4.0);
    };
    // The reply holds four numbers each time; kind and compounds decide how many are used. With no
    // compounds, kind 1 is empty. With two, a square is filled by columns, so 1 2 3 4 gives the
    // rows 1 3 and 2 4.
    play({
        ofKind(0).gives(1),
        ofKind(1).gives(Value()),
        init(2),
        ofKind(0).gives(1),
        ofKind(-1).gives(row({1, 2})),
        ofKind(2).gives(matrix({{1, 3}, {2, 4}})),
        ofKind(3).gives(matrix({{1, 3}, {2, 4}})),
    });
}

TEST(Properties, ConstantsAreARowOfNumbersOrAColumnOfTexts) {
    Step constant = callOf("getCompoundConstant");
    play({
        constant.receives(0, 1).gives(Value()),
        init(3),
        constant.receives(0, 0, 18.0, 46.0, 32.0).gives(row({18, 46, 32})),
        constant.receives(0, -7, "a", "", "b").gives(strings(3, 1, {"a", "", "b"})),
        call("getUnitOperationName").sends(12).receives(0, "").gives(""),
    });
}

TEST(Properties, TwoPhaseKindDecidesTheNumberOfOutputs) {
    const auto ofKind = [](int kind) {
        return callOf("getTwoPhaseProperty").receives(0, kind, 1.0, 2.0, 3.0, 4.0).gives();
    };
    // The number of outputs can be judged only from the reply, so error 78 comes after a request
    // here. Kind 3 splits the numbers that kind 2 keeps in one matrix, and -1 is an error although
    // getFeedProp reads it as a row.
    play({
        init(2),
        ofKind(0).gives(1),
        ofKind(1).gives(row({1, 2})),
        ofKind(2).gives(matrix({{1, 3}, {2, 4}})),
        ofKind(3).gives(row({1, 2}), row({3, 4})),
        ofKind(2).into(2).fails("Wrong number of output argument(s): 1 expected.", 78),
        ofKind(3).into(1).fails("Wrong number of output argument(s): 2 expected.", 78),
        ofKind(3).into(3).fails("Wrong number of output argument(s): 2 expected.", 78),
        ofKind(5).into(1).fails("internal error"),
        ofKind(-1).into(1).fails("internal error"),
    });
}

TEST(Equilibria, GiveOnlyTheOutputsAskedFor) {
    std::vector<Step> steps{init(2)};
    // Drops the last output each time while the reply stays whole, and ends before a step with
    // none.
    for (Step step = callOf("getEquilibrium"); !step.outputs.empty(); step.outputs.pop_back()) {
        steps.push_back(step);
    }
    play(steps);
}

TEST(Equilibria, NoPhasesGiveProperEmptyMatrices) {
    const Value empty;
    play({
        init(2),
        callOf("getFeedEquilibrium")
            .receives(0, 0, 300.0, 1e5)
            .gives(empty, empty, empty, 300, 1e5),
    });
}

TEST(Equilibria, ImpossiblePhasesAreRefused) {
    Step feed = call("getFeedEquilibrium", 1).sends(15, 1).into(5);
    // Index 0 is refused because counting starts at 1. Phase 3 passes and 4 does not, since init
    // supplies three names.
    play({
        init(1),
        feed.receives(0, -1).fails("reply has a negative number of phases (-1)"),
        feed.receives(0, 1, 0).fails(unknownPhase(0)),
        feed.receives(0, 2, 3, 4).fails(unknownPhase(4)),
    });
}

TEST(Parameters, KeepTheirTypeInBothDirections) {
    Step get = call("getParameter", "p").sends(4, "p");
    // A plain 3 is a real to Scilab, so it goes out as type 0 with 3.0; only an int32 would go out
    // as type 1.
    play({
        get.receives(0, 0, 2.5).gives(2.5),
        get.receives(0, 1, -4).gives(int32(-4)),
        get.receives(0, 2, 1).gives(boolean(1)),
        get.receives(0, 2, 0).gives(boolean(0)),
        get.receives(0, 4, 0).gives().fails("internal error"),
        get.receives(0, -1, 0).fails("internal error"),
        call("setParameter", "", 2.5).sends(5, "", 0, 2.5),
        call("setParameter", "abc", 3).sends(5, "abc", 0, 3.0),
        call("setParameter", "p", boolean(1)).sends(5, "p", 2, 1),
        call("setParameter", "p", boolean(0)).sends(5, "p", 2, 0),
        call("setParameter", "name", "").sends(5, "name", 3, ""),
    });
}

TEST(Report, LinesAreWrittenUnchanged) {
    play({
        call("setReport", "R", strings(1, 3, {"abc", "%d °C", "x\ny"}))
            .sends(3, "R")
            .reports("abc\r\n%d °C\r\nx\ny\r\n"),
        call("setReport", "", "a").sends(3, "").reports("a\r\n"),
    });
}

TEST(Report, IsNotSentIfTheFileCannotBeOpened) {
    // The logMessage that follows finds no reply owed, as the report was never announced.
    play({call("setReport", "R", "a").fails("failed to open temporary report file for writing"),
          callOf("logMessage")},
         {.reportBlocked = true});
}

}  // namespace
}  // namespace kelbry::test
