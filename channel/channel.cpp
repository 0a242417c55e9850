/*
 * Connects the library to a unit operation through a shared block and two events. attachChannel
 * reads the channel's name, opens the mapping, its view and the events in turn, and leaves them in
 * the globals that the exchange code uses; detachChannel releases them. A failure ends the
 * sequence and becomes a text in initErrorText, not an exception.
 */
#include "channel/channel.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <utility>

#include "channel/errors.h"

namespace kelbry {
namespace {

/// The name ends at the first control or non-ASCII byte; nothing is trimmed.
std::optional<std::string> readChannelName() {
    const platform::File file = platform::openFile("ID", "r");
    if (!file) {
        return std::nullopt;
    }
    std::string name;
    unsigned char byte = 0;
    while (std::fread(&byte, 1, 1, file.get()) == 1 && byte >= 0x20 && byte < 0x80) {
        name += static_cast<char>(byte);
    }
    return name;
}

/// Gives the reason for a failure, or null. What was opened before the failure stays held.
const char* openChannel() {
    const std::optional<std::string> name = readChannelName();
    if (!name) {
        return "Internal error: Failed to open ID file";
    }
    mappingHandle = platform::openMapping(*name);
    if (mappingHandle == nullptr) {
        return "Internal error: failed to open shared memory object to communicate with unit "
               "operation";
    }
    requestBlock = platform::mapView(mappingHandle);
    if (requestBlock.empty()) {
        return "Internal error: failed to map shared memory object to communicate with unit "
               "operation";
    }
    // With the ID "abc", the block is named "abc" and the events "abc_in" for requests and
    // "abc_out" for replies.
    requestEvent = platform::openEvent(*name + "_in");
    replyEvent = platform::openEvent(*name + "_out");
    if (requestEvent == nullptr || replyEvent == nullptr) {
        return "Internal error: failed to create events for communication with unit operation";
    }
    return nullptr;
}

}  // namespace

void attachChannel() noexcept {
    try {
        initErrorText = openChannel();
    } catch (const std::exception&) {
        initErrorText = outOfMemoryText;
    }
}

void detachChannel() noexcept {
    // Each global is reset before its object is released, so a second call finds nothing to do.
    // The view goes before the mapping it was made from.
    if (!requestBlock.empty()) {
        platform::unmapView(std::exchange(requestBlock, {}));
    }
    if (mappingHandle != nullptr) {
        platform::closeMapping(std::exchange(mappingHandle, nullptr));
    }
    if (requestEvent != nullptr) {
        platform::closeEvent(std::exchange(requestEvent, nullptr));
    }
    if (replyEvent != nullptr) {
        platform::closeEvent(std::exchange(replyEvent, nullptr));
    }
}

}  // namespace kelbry
