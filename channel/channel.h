// The channel to the unit operation: opened when the library is loaded, held until it is unloaded.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/platform.h"

namespace kelbry {

/// Why no request can be made, or null while all is well. It is never cleared, and it is always a
/// literal, so that recording a failure cannot itself fail.
inline const char* initErrorText = nullptr;

/// The text of the last exchange that failed.
inline std::string replyErrorText;

// Each is null or empty exactly when its object is not held.
inline platform::Mapping* mappingHandle = nullptr;
inline std::span<std::byte> requestBlock;
inline platform::Event* requestEvent = nullptr;
inline platform::Event* replyEvent = nullptr;

/// Opens the channel named in the file "ID". A failure is kept in initErrorText and does not stop
/// the load, so that the script learns the reason from its first request.
void attachChannel() noexcept;

/// Releases whatever attachChannel got hold of.
void detachChannel() noexcept;

}  // namespace kelbry
