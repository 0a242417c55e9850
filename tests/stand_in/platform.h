// A stand-in for the platform layer, in one process and without a clock. Files are real.
#pragma once

#include <functional>

#include "platform/platform.h"
#include "tests/support/step.h"

namespace kelbry::test {

struct StandInPlatform {
    std::string channelName;
    Missing missing = Missing::nothing;
    std::span<std::byte> block;

    std::function<void()> onRequest;
    std::function<platform::WaitResult(std::chrono::milliseconds)> onWait;
    std::function<platform::Answer(const char* caption, const char* text)> onPrompt;

    /// The number of handles and views that are open.
    int held = 0;
};

inline StandInPlatform standInPlatform;

}  // namespace kelbry::test
