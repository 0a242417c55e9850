// What the channel throws. The gateway's frame turns each into a Scilab error.
#pragma once

namespace kelbry {

/// A request or a reply breaks the limits of the block, or the wait itself failed.
/// The script sees the reason after the function's name.
struct ChannelError {
    const char* reason;
};

/// The unit operation answered with an error, or the user gave up waiting.
/// The script sees replyErrorText as it stands.
struct ExchangeFailed {};

inline constexpr const char* outOfMemoryText = "out of memory";

}  // namespace kelbry
