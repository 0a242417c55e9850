// Opening the channel, error replies, and the limits of the block.
#include <gtest/gtest.h>

#include "tests/support/examples.h"

namespace kelbry::test {
namespace {

// Plays scripted calls and checks what happens when the channel cannot be opened, when the unit
// operation answers with an error, and when a request or reply reaches a limit. A step lists the
// words expected in the request, those of the reply, and the result or message that must follow.
// The limit tests work at exact byte counts, with 4 bytes for an integer, 8 for a real and one
// closing NUL for each text.
const std::string textTooLong = "text does not fit in the first 2048 bytes of the request";
const std::string pastTheEnd = "reply reaches past the end of the shared memory block";
const std::string unterminated = "text in the reply does not end within the shared memory block";

std::string letters(std::size_t count) {
    return std::string(count, 'x');
}

TEST(Channel, NameEndsAtTheFirstControlOrNonAsciiByte) {
    // The suffixes try a line ending, a tab, the last control byte before the space, and the first
    // byte beyond ASCII.
    for (const char* afterName : {"\r\n", "\tmore", "\x1fmore", "\x80more"}) {
        play({callOf("getNumberOfFeeds")}, {.afterName = afterName});
    }
}

TEST(Channel, FailureToOpenIsRaisedByRequestsAndOutlastsVexoInit) {
    const std::string peer = " shared memory object to communicate with unit operation";
    const std::string events = "failed to create events for communication with unit operation";
    for (const auto& [missing, text] : std::vector<std::pair<Missing, std::string>>{
             {Missing::idFile, "Failed to open ID file"},
             {Missing::mapping, "failed to open" + peer},
             {Missing::view, "failed to map" + peer},
             {Missing::requestEvent, events},
             {Missing::replyEvent, events},
         }) {
        // The init step is expected to succeed even though the channel is missing; the failure
        // shows only at the first call that makes a request.
        play({init(2), call("getNumberOfFeeds").fails("Internal error: " + text)},
             {.missing = missing});
    }
}

TEST(Channel, ErrorReplyIsRaisedAsItStandsByEveryFunction) {
    std::vector<Step> steps{init(2)};
    for (Step step : everyFunction()) {
        // A function that makes no request can get no error reply.
        if (step.request) {
            // The text contains %s to show that it is raised as data and not used as a format.
            steps.push_back(
                step.into(step.variableCount()).gives().receives(1, "50%s off").raises("50%s off"));
        }
    }
    // A negative first word is an error too, and its text may be empty.
    steps.push_back(call("getNumberOfFeeds").sends(13).receives(-1, "").raises(""));
    play(steps);
}

// For logMessage the code, 2043 letters and the NUL make 4 + 2043 + 1 = 2048 bytes, so one more
// letter is refused. In setParameter the name "a" takes 2 bytes and the type word 4, which leaves
// room for 2037 letters.
TEST(Limits, TextEndsWithin2048Bytes) {
    // With 253 values the numbers take 4 + 2024 + 16 = 2044 bytes, and two texts of one letter
    // fill the last 4. With 254 they reach 2052, so even an empty text no longer fits.
    const std::vector<double> z253(253, 0.5);
    const std::vector<double> z254(254, 0.5);
    play({
        call("logMessage", letters(2043)).sends(18, letters(2043)),
        call("logMessage", letters(2044)).abandonsRequest().fails(textTooLong),
        call("logMessage", "").sends(18, ""),
        call("getFeedProp", 1, letters(2040)).abandonsRequest().fails(textTooLong),
        call("setReport", letters(2044), "line").abandonsRequest().fails(textTooLong),
        call("setParameter", "a", letters(2037)).sends(5, "a", 3, letters(2037)),
        call("setParameter", "a", letters(2038)).abandonsRequest().fails(textTooLong),
        // Numbers may lie beyond the bound, but then no text can follow.
        call("setParameter", letters(2043), 2.5).sends(5, letters(2043), 0, 2.5),
        call("setParameter", letters(2043), "").abandonsRequest().fails(textTooLong),
        init(253),
        call("getEquilibrium", row(z253), "T", 1, "P", 2)
            .sends(16, z253, 1.0, 2.0, "T", "P")
            .receives(1, "served")
            .raises("served"),
        init(254),
        call("getEquilibrium", row(z254), "", 1, "", 2).abandonsRequest().fails(textTooLong),
    });
}

// The composition alone is 512 * 8 = 4096 bytes, so with the code before it the request passes the
// end of the block. The next call shows that an abandoned request does not spoil the channel.
TEST(Limits, RequestEndsWithinTheBlock) {
    play({
        init(512),
        call("getEquilibrium", row(std::vector(512, 1.0)), "T", 1, "P", 2)
            .abandonsRequest()
            .fails("request does not fit in the shared memory block"),
        callOf("getNumberOfFeeds"),
    });
}

TEST(Limits, ReplyEndsWithinTheBlock) {
    // Two words and 511 reals make 4 + 4 + 4088 = 4096 bytes, exactly the block.
    const std::vector<double> toTheEnd(511, 1.5);
    play({
        init(511),
        call("getFeedProp", 1, "").sends(1, 1, "").receives(0, 1, toTheEnd).gives(row(toTheEnd)),
        init(512),
        call("getFeedProp", 1, "").sends(1, 1, "").receives(0, 1).fails(pastTheEnd),
        call("getTDependentProperty", "", 1).sends(7, 1.0, "").fails(pastTheEnd),
        // Only the second result, and only the pressure that was not asked for, lie past the end.
        init(16),
        call("getTwoPhaseProperty", "", "", "", 1, 2, row(std::vector(16, 0.0)),
             row(std::vector(16, 0.0)))
            .sends(10, 1.0, 2.0, std::vector(32, 0.0), "", "", "")
            .receives(0, 4)
            .into(2)
            .fails(pastTheEnd),
        init(508),
        call("getFeedEquilibrium", 1).sends(15, 1).receives(0, 1, 1).into(1).fails(pastTheEnd),
    });
}

// The status word, 4091 letters and the NUL fill the 4096 bytes. The other replies leave out the
// end of a text: a name, a string parameter, an error message, and the second of two compound
// texts.
TEST(Limits, ReplyTextEndsWithinTheBlock) {
    play({
        call("getUnitOperationName").sends(12).receives(0, letters(4091)).gives(letters(4091)),
        call("getUnitOperationName").sends(12).receives(0).fails(unterminated),
        call("getParameter", "").sends(4, "").receives(0, 3).fails(unterminated),
        call("logMessage", "").sends(18, "").receives(1).fails(unterminated),
        init(2),
        call("getCompoundConstant", "").sends(6, "").receives(0, 1, "one").fails(unterminated),
    });
}

// A size that wrapped round would look small enough to pass the check against the end of the
// block.
TEST(Limits, SizesDoNotOverflow) {
    std::vector<Step> steps;
    // In 32 bits the first makes n * n wrap to 0, the second 8 * n, and the third n * n to 1.
    for (const int count : {65536, 536870912, 2147483647}) {
        // Even empty texts need a NUL each, so the smallest of these counts, 65536, cannot fit in
        // the block, and the reply is refused as too long and not as unterminated.
        steps.insert(
            steps.end(),
            {
                init(count),
                call("getFeedProp", 1, "").sends(1, 1, "").receives(0, 2).fails(pastTheEnd),
                call("getCompoundConstant", "").sends(6, "").receives(0, 0).fails(pastTheEnd),
                call("getCompoundConstant", "").sends(6, "").receives(0, 1, "").fails(pastTheEnd),
                call("getFeedEquilibrium", 1).sends(15, 1).receives(0, 1, 1).fails(pastTheEnd),
                call("getFeedEquilibrium", 1).sends(15, 1).receives(0, count).fails(pastTheEnd),
            });
    }
    play(steps);
}

}  // namespace
}  // namespace kelbry::test
