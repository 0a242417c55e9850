// The language of the cases. A case is a list of steps, played on a freshly loaded library by
// whichever host it is linked with: real Scilab, the stand-ins, or the Windows test host.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/value.h"

namespace kelbry::test {

/// How a wait ends when no reply comes. Only hosts with stand-ins can play these.
enum class Stall {
    retry,     // It times out, and the user answers Retry.
    cancel,    // It times out, and the user answers Cancel.
    noPrompt,  // It times out, and the prompt cannot be shown.
    failure,   // The wait itself fails.
};

struct Error {
    int code;
    std::string message;

    bool operator==(const Error&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Error& error);

/// One call of a Scilab function and all that should come of it. Unless it says otherwise, nothing
/// is written or sent, and there is no output and no error.
struct Step {
    std::string function;
    std::vector<Value> arguments;
    std::optional<int> variables;
    std::optional<Bytes> request;
    std::optional<std::string> report;
    Bytes reply = pack(0);
    std::vector<Stall> stalls;
    std::vector<Value> outputs;
    std::optional<Error> error;
    bool touchesBlock = false;

    /// The whole request, its code included.
    Step& sends(const auto&... fields) { return set(request, pack(fields...)); }
    /// The content of the report file while the request is served.
    Step& reports(std::string content) { return set(report, std::move(content)); }
    /// The whole reply, its status included. The rest of the block has no NUL in it.
    Step& receives(const auto&... fields) { return set(reply, pack(fields...)); }
    Step& stalled(std::vector<Stall> waits) { return set(stalls, std::move(waits)); }
    Step& gives(const auto&... values) {
        return set(outputs, std::vector<Value>{Value(values)...});
    }
    /// The number of variables that the script assigns, if it is not the number of outputs.
    Step& into(int count) { return set(variables, count); }
    Step& raises(std::string text, int code = 999) { return set(error, Error{code, text += '\n'}); }
    /// Raises the text after the function's name.
    Step& fails(const std::string& text, int code = 999) {
        return raises(function + ": " + text, code);
    }
    /// Leaves the beginning of a request in the block, unsent.
    Step& abandonsRequest() { return set(touchesBlock, true); }

    int variableCount() const { return variables.value_or(static_cast<int>(outputs.size())); }
    /// The same call with another argument, refused before it touches the block.
    Step refusing(int position, Value argument, const std::string& text) const;

private:
    Step& set(auto& member, auto value) {
        member = std::move(value);
        return *this;
    }
};

/// Writes the call as a Scilab statement that assigns y1, y2 and so on.
std::ostream& operator<<(std::ostream& out, const Step& step);

Step call(std::string function, const auto&... arguments) {
    Step step;
    step.function = std::move(function);
    step.arguments = {Value(arguments)...};
    return step;
}

/// With `view`, the mapping opens but cannot be mapped.
enum class Missing { nothing, idFile, mapping, view, requestEvent, replyEvent };

/// What the library finds when it is loaded.
struct Setting {
    /// Windows rounds it up to a multiple of 4096.
    std::size_t blockSize = 4096;
    Missing missing = Missing::nothing;
    /// What follows the channel's name in the "ID" file.
    std::string afterName = "";
    /// A folder has taken the report file's name.
    bool reportBlocked = false;
};

/// Defined by the host.
void play(const std::vector<Step>& steps, const Setting& setting = {});

}  // namespace kelbry::test
