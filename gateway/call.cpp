#include "gateway/call.h"

#include <array>
#include <string_view>

namespace kelbry {
namespace {

// printError raises nothing and may print nothing, so the script would go on as if all were well.
// It also frees the record's texts: hence the copy, on the stack, as memory may be what is lacking.
void raiseApiError(const Call& call, SciErr& error) {
    const bool hasText = error.iMsgCount > 0 && error.pstMsg[0] != nullptr;
    const std::string_view text = hasText ? error.pstMsg[0] : "Scilab API error";
    std::array<char, bsiz> message{};
    text.copy(message.data(), message.size() - 1);

    printError(&error, 0);
    call.raise("%s: %s\n", message.data());
}

}  // namespace

bool Call::succeeded(SciErr result) const {
    if (result.iErr == 0) {
        return true;
    }
    raiseApiError(*this, result);
    return false;
}

void Call::require(SciErr result) const {
    if (!succeeded(result)) {
        throw ErrorRaised{};
    }
}

}  // namespace kelbry
