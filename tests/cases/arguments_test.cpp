// Argument counts, conversions and refusals.
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/examples.h"

namespace kelbry::test {
namespace {

using Refusals = std::vector<std::pair<Value, std::string>>;

// The number expected for reals that do not fit in 32 bits, for infinity and for NaN.
constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Plays one bad call for each entry, with only the argument at this position replaced, after
// setting two compounds. The ordinary call at the end shows that the refusals left the function
// usable.
void refuseEach(const char* function, int position, const Refusals& refusals) {
    std::vector<Step> steps{init(2)};
    for (const auto& [argument, text] : refusals) {
        steps.push_back(callOf(function).refusing(position, argument, text));
    }
    steps.push_back(callOf(function));
    play(steps);
}

// Expects the feed number as the integer after the request code. In the reply, the first 0 means
// no error and the second is the kind for a scalar, so 1.5 comes back as a single real.
Step sendsFeedNumber(const Value& argument, int number) {
    return call("getFeedProp", argument, "T").sends(1, number, "T").receives(0, 0, 1.5).gives(1.5);
}

// Tries each function with one argument too many and, where it takes any, with one too few.
TEST(Counts, EveryFunctionTakesExactlyItsInputs) {
    std::vector<Step> steps;
    for (const Step& good : everyFunction()) {
        Step step = call(good.function);
        step.fails("Wrong number of input argument(s): " + std::to_string(good.arguments.size()) +
                       " expected.",
                   77);
        // The arguments are all plain ones, whatever types the function wants: the count has to be
        // refused before any argument is looked at.
        step.arguments.assign(good.arguments.size() + 1, 1);
        steps.push_back(step);
        if (!good.arguments.empty()) {
            // The step still expects the same message, which names the right count and not the one
            // given.
            step.arguments.resize(good.arguments.size() - 1);
            steps.push_back(step);
        }
    }
    // A wrong count in vexoInit is not the failure that stops everything.
    steps.push_back(callOf("getNumberOfFeeds"));
    play(steps);
}

// Values outside the 32-bit range wrap: 4294967294 is 2^32 - 2 and arrives as -2, -4294967299 is
// -2^32 - 3 and arrives as -3, and 4294967303 is 2^32 + 7 and arrives as 7.
TEST(Arguments, IntegersOfEveryPrecisionAreSentAsTheirLow32Bits) {
    std::vector<Step> steps;
    for (const auto& [argument, number] : std::vector<std::pair<Value, int>>{
             {integer<std::int8_t>(-5), -5},
             {integer<std::uint8_t>(200), 200},
             {integer<std::int16_t>(-300), -300},
             {integer<std::uint16_t>(60000), 60000},
             {integer<std::int32_t>(-70000), -70000},
             {integer<std::uint32_t>(4294967294), -2},
             {integer<std::int64_t>(-4294967299), -3},
             {integer<std::uint64_t>(4294967303), 7},
         }) {
        steps.push_back(sendsFeedNumber(argument, number));
        // The 1 before the number is the integer type word, expected for every width and sign.
        steps.push_back(call("setParameter", "N", argument).sends(5, "N", 1, number));
    }
    play(steps);
}

// Halves go up, as in the floor of the value plus 0.5: 2.5 becomes 3, but -2.5 becomes -2. For
// 2147483647.4 the sum is still below 2^31, while 2147483647.5 reaches it and gives lowest.
TEST(Arguments, RealsAreRoundedWhereAnIntegerIsWanted) {
    play({
        sendsFeedNumber(2.5, 3),
        sendsFeedNumber(-2.5, -2),
        sendsFeedNumber(-3.7, -4),
        sendsFeedNumber(0.49999999999999994, 1),  // The sum with 0.5 is 1, unless on an x87.
        sendsFeedNumber(2147483647.4, 2147483647),
        sendsFeedNumber(2147483647.5, lowest),
        sendsFeedNumber(-1e10, lowest),
        sendsFeedNumber(infinity, lowest),
        sendsFeedNumber(notANumber, lowest),
    });
}

// Reals are accepted as integers, so the real column fails on its size and not on its type. The
// same holds for the empty Value().
TEST(Arguments, IntegerRefusals) {
    const std::string type = "wrong type for input argument 1: an integer was expected";
    const std::string size = "expected a scalar for input argument 1";
    refuseEach(
        "getFeedProp", 1,
        {
            {"1", type},
            {boolean(1), type},
            {complex(1), "unexpected complex data for input argument 1; integer data expected"},
            {twice(int32(1)), size},
            {column({1, 2}), size},
            {Value(), size},
            {twoPages(int32(1)), size},
        });
}

// The conversion works one way only: a real may stand for an integer, but an int32 is refused
// where a real is wanted.
TEST(Arguments, RealRefusals) {
    const std::string size = "expected a scalar for input argument 5";
    refuseEach("setProduct", 5,
               {
                   {int32(3), "unexpected data type for input argument 5"},
                   {complex(1), "unexpected complex data for input argument 5; real data expected"},
                   {row({1, 2}), size},
                   {Value(), size},
                   {twoPages(1), size},
               });
}

// The type is tested before the size, so the empty Value() gets the type message here, unlike in
// the numeric tests.
TEST(Arguments, StringRefusals) {
    const std::string type = "wrong type for input argument 4: a string was expected";
    const std::string size = "expected string for argument 4";
    refuseEach("setProduct", 4,
               {{1, type}, {Value(), type}, {twice("a"), size}, {twoPages("a"), size}});
}

// With two compounds set, the int32 pair and the complex row have the right number of elements, so
// only their type can be at fault. The entries after them are real, and fail on their size.
TEST(Arguments, CompositionRefusals) {
    const std::string size = "invalid number of values for argument 3";
    refuseEach("setProduct", 3,
               {
                   {twice(int32(1)), "unexpected data type for input argument 3"},
                   {complex(row({1, 2})),
                    "unexpected complex data for input argument 3; real data expected"},
                   {1, size},
                   {column({1, 2, 3}), size},
                   {Value(), size},
                   {twoPages(row({1, 2})), size},
               });
}

TEST(Arguments, CompositionIsMeasuredAgainstTheCompoundCount) {
    const Step single = callOf("getSinglePhaseProperty");
    const Step pair = callOf("getTwoPhaseProperty");
    const std::string length = "unexpected length of mole fraction ";
    // The first step comes before any init, so the count is still 0. The message for one compound
    // ends in a space, where the plural s would stand. The 2 by 2 matrix is refused although it
    // has the four elements asked for, so the shape counts as well. In the first pair step both
    // compositions are wrong, and only the earlier one is reported.
    play({
        single.refusing(5, Value(), length + "array, expected 0 elements"),
        init(1),
        single.refusing(5, row({1, 2}), length + "array, expected 1 element "),
        call("getSinglePhaseProperty", "", "L", 1, 2, 3)
            .sends(9, 1.0, 2.0, 3.0, "", "L")
            .receives(0, 0, 4.0)
            .gives(4),
        init(4),
        single.refusing(5, matrix({{1, 2}, {3, 4}}), length + "array, expected 4 elements"),
        init(2),
        pair.refusing(6, 1, "").refusing(7, "unread", length + "1 array, expected 2 elements"),
        pair.refusing(7, 1, length + "2 array, expected 2 elements"),
        callOf("getEquilibrium").refusing(1, 1, "invalid number of values for argument 1"),
        callOf("getEquilibriumProperty").refusing(2, 1, "invalid number of values for argument 2"),
    });
}

TEST(Arguments, AreReadInOrderAndNamedArgumentsAreRefused) {
    std::vector<Step> steps{init(2)};
    for (const Step& good : everyFunction()) {
        // A function without inputs has nothing to spoil, and vexoInit is kept out of the loop.
        if (good.arguments.empty() || good.function == "vexoInit") {
            continue;
        }
        const int last = static_cast<int>(good.arguments.size());
        steps.push_back(good.refusing(last, named(), "arguments cannot be passed by name"));

        // Spoil the strings and the reals from the last to the first: the earliest is reported.
        Step step = good;
        // Each round keeps the arguments spoilt before it, so the message must move to the new
        // position while the later ones are still wrong. The loop stops at position 2, leaving the
        // first argument good.
        for (int position = last; position > 1; --position) {
            const Value& argument = good.arguments[static_cast<std::size_t>(position) - 1];
            const std::string number = std::to_string(position);
            if (argument.type == Type::real) {
                step = step.refusing(position, list(),
                                     "unexpected data type for input argument " + number);
                steps.push_back(step);
            } else if (argument.type == Type::string && last > 2) {
                // Functions with two inputs are left out because setParameter and setReport refuse
                // a list in second place with other words.
                step = step.refusing(
                    position, list(),
                    "wrong type for input argument " + number + ": a string was expected");
                steps.push_back(step);
            }
        }
    }
    play(steps);
}

// The value's type picks the branch in setParameter, and each branch words its size refusal
// differently: numbers, strings and booleans have a message each. A list fits no branch and gets
// the message that names all the accepted types.
TEST(Arguments, ParameterValueRefusals) {
    const std::string size = "expected a scalar for input argument 2";
    refuseEach(
        "setParameter", 2,
        {
            {twice(int32(1)), size},
            {column({1, 2}), size},
            {Value(), size},
            {twice("a"), "expected string for argument 2"},
            {twice(boolean(1)), "expected scalar for argument 2"},
            {twoPages(boolean(1)), "expected scalar for argument 2"},
            {complex(1), "unexpected complex data for input argument 2; integer data expected"},
            {list(),
             "wrong type for input argument 2: an integer, real, bool or string value was "
             "expected"},
        });
}

// Strings of the wrong shape pass the type test and are then refused by the vector test: a 2 by 2
// matrix has neither a single row nor a single column, and an array of two pages is no vector
// either.
TEST(Arguments, ReportLineRefusals) {
    const std::string type = "wrong type for input argument 2: a string vector was expected";
    const std::string size = "expected vector string for argument 2";
    refuseEach("setReport", 2,
               {
                   {1, type},
                   {Value(), type},
                   {strings(2, 2, {"a", "b", "c", "d"}), size},
                   {twoPages(twice("a")), size},
               });
}

}  // namespace
}  // namespace kelbry::test
