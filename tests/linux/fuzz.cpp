// Calls any function with any arguments, against a block of any size that answers anything.
// It runs in a scratch folder, so give it a corpus by its absolute path.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "channel/channel.h"
#include "tests/stand_in/platform.h"
#include "tests/stand_in/scilab.h"
#include "tests/support/examples.h"
#include "tests/support/scratch_folder.h"

extern "C" int TobraneFunctions(const wchar_t* name);

namespace kelbry::test {
namespace {

// Aborting makes the fuzzer keep the input as a crash, also in builds without assertions.
void check(bool condition, const char* rule) {
    if (!condition) {
        std::fprintf(stderr, "Broken rule: %s\n", rule);
        std::abort();
    }
}

class Input : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    int upTo(int most) { return ConsumeIntegralInRange(0, most); }
    // One value in eight, and false once the input is used up, as the lowest value is then drawn.
    bool rarely() { return upTo(7) == 7; }

    /// Mostly small, as only small counts get far.
    int count() {
        if (!rarely()) {
            return upTo(4);
        }
        // The second choice spans all ints, so negative counts and sizes that would overflow are
        // tried.
        return ConsumeBool() ? upTo(600) : ConsumeIntegral<int>();
    }

    Bytes bytes(std::size_t size) {
        Bytes result = ConsumeBytesAsString(size);
        // Fewer bytes come back when the input runs out; zeros make up the size.
        result.resize(size);
        return result;
    }

    std::string text() {
        if (rarely()) {
            return std::string(static_cast<std::size_t>(upTo(2100)), 'x');
        }
        return ConsumeRandomLengthString(24).c_str();  // Scilab's strings have no NUL in them.
    }

    Value anyValue() {
        const auto type = static_cast<Type>(upTo(static_cast<int>(Type::named)));
        Value value = numeric(type, upTo(3), 0, {});
        value.columns = value.rows == 0 ? 0 : 1 + upTo(2);
        value.pages = rarely() ? 2 : 1;
        value.precision = type == Type::integer ? upTo(19) : 0;
        const auto size = static_cast<std::size_t>(value.rows * value.columns * value.pages);
        // The last digit of an integer precision gives its width in bytes, so 4 and 14 both take
        // four. Impossible ones such as 3 are drawn too.
        const int width = type == Type::integer   ? value.precision % 10
                          : type == Type::boolean ? 4
                                                  : 8;
        if (type == Type::string) {
            std::generate_n(std::back_inserter(value.texts), size, [this] { return text(); });
        } else {
            value.numbers = bytes(size * static_cast<std::size_t>(width));
        }
        return value;
    }

    /// Mostly a value that is good in the place of the given one.
    Value valueLike(const Value& good, int compounds) {
        if (rarely()) {
            return anyValue();
        }
        if (good.type == Type::string) {
            return good.texts.size() == 1 ? Value(text()) : good;
        }
        // The number of compounds may be negative or huge: -5 gives length 1, and a million gives
        // 600.
        const int length = good.rows * good.columns == 1 ? 1 : std::clamp(compounds, 1, 600);
        return row(std::vector(static_cast<std::size_t>(length), 2.0));
    }

    /// Mostly small words, which make statuses, kinds and indices; then bytes of any kind.
    void reply(std::span<std::byte> block) {
        Bytes content;
        for (int words = upTo(7); words > 0; --words) {
            content += pack(count());
        }
        content += ConsumeRandomLengthString(64);
        // Cuts or pads to the exact size of the block. A padding byte other than zero can leave
        // texts without an end.
        content.resize(block.size(), ConsumeIntegral<char>());
        std::memcpy(block.data(), content.data(), block.size());
    }
};

/// The errors that are raised once a request has been sent. Any other is a refusal.
bool followsRequest(const Step& step, const Error& error, bool statusWasError) {
    const auto says = [&](const char* text) {
        return error.message.find(text) != std::string::npos;
    };
    // The text of an error reply is arbitrary, so its status decides first. getTwoPhaseProperty
    // needs the reply to know its number of outputs, so its error 78 comes late.
    return statusWasError || says("reply") || says(": internal error") ||
           (step.function == "getTwoPhaseProperty" && error.code == 78);
}

void callAndCheck(Input& input, const Step& step, int outputCount) {
    int requests = 0;
    bool statusWasError = false;
    // Both hooks refer to locals of this call, so every call must set them before the gateway
    // runs.
    standInPlatform.onRequest = [&] { ++requests; };
    standInPlatform.onWait = [&](auto /*timeout*/) {
        input.reply(standInPlatform.block);
        statusWasError = std::memcmp(standInPlatform.block.data(), pack(0).data(), 4) != 0;
        return platform::WaitResult::signalled;
    };

    TobraneFunctions(std::wstring(step.function.begin(), step.function.end()).c_str());
    // Taking the list leaves it empty for the next call, and at() throws if the name registered
    // nothing.
    const Gateway gateway = std::exchange(registrations(), {}).at(0).gateway;
    Context context{step.function, step.arguments, outputCount};
    check(gateway(context.function.data(), &context) == 0, "the result is 0");

    const std::vector<Error> errors = std::exchange(raisedErrors(), {});
    if (errors.empty()) {
        // Five outputs with a count of 0 give one, two with a count of 1 give one, and a function
        // without outputs gives none.
        const auto due = std::min<std::size_t>(step.outputs.size(),
                                               static_cast<std::size_t>(std::max(outputCount, 1)));
        check(context.outputs().size() == due, "a call without an error gives its outputs");
        check(requests == (step.request ? 1 : 0), "a call without an error sends its request");
        check(!statusWasError, "an error reply is raised");
    } else {
        check(errors.size() == 1, "a call raises one error at most");
        check(context.created.empty(), "a call with an error creates no output");
        check(requests == (followsRequest(step, errors[0], statusWasError) ? 1 : 0),
              "a refused call signals nothing");
        // The text of an error reply may itself contain these words, so it is exempt here and
        // below.
        check(statusWasError || errors[0].message.find("API") == std::string::npos,
              "the API is used as it should be");
        check(statusWasError || !errors[0].message.ends_with("out of memory\n"),
              "nothing large is allocated");
    }
    check(step.function != "setReport" || !std::filesystem::exists("Report.txt"),
          "no report file stays behind");
}

void run(Input& input) {
    std::vector<std::byte> block(1 +
                                 static_cast<std::size_t>(input.upTo(input.rarely() ? 64 : 6000)));
    standInPlatform.channelName = "fuzz";
    standInPlatform.block = block;
    attachChannel();

    const int compounds = input.count();
    // The first init gives every input the same start; the second is refused if the number is
    // negative.
    callAndCheck(input, init(0), 0);
    callAndCheck(input, init(compounds), 0);
    for (int calls = 1 + input.upTo(2); calls > 0; --calls) {
        Step step = everyFunction()[static_cast<std::size_t>(input.upTo(18))];
        for (Value& argument : step.arguments) {
            argument = input.valueLike(argument, compounds);
        }
        // One time in 64 the number of arguments becomes anything from 0 to 8.
        if (input.rarely() && input.rarely()) {
            step.arguments.resize(static_cast<std::size_t>(input.upTo(8)));
        }
        callAndCheck(input, step, input.rarely() ? input.upTo(6) : step.variableCount());
    }

    detachChannel();
    check(standInPlatform.held == 0, "the channel is released");
}

}  // namespace
}  // namespace kelbry::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kelbry::test::ScratchFolder folder;
    // The temporary stream closes at the end of this expression, so the ID is written before run
    // attaches. Its text must match channelName, and the folder must be made first.
    [[maybe_unused]] static const bool hasId = (std::ofstream("ID") << "fuzz").good();
    kelbry::test::Input input(data, size);
    kelbry::test::run(input);
    return 0;
}
