#include "tests/stand_in/platform.h"

#include <cstdlib>

#include "tests/stand_in/scilab.h"

namespace kelbry::platform {

using namespace test;

struct Mapping {};
struct Event {};

namespace {

Mapping theMapping;
Event theRequestEvent;
Event theReplyEvent;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <typename Object>
Object* openIfNamed(Object& object, const std::string& name, const char* suffix, Missing role) {
    const Scope scope(Runs::host);
    if (name != standInPlatform.channelName + suffix || standInPlatform.missing == role) {
        return nullptr;
    }
    ++standInPlatform.held;
    return &object;
}

void release(bool isValid) {
    require(isValid && standInPlatform.held > 0);
    --standInPlatform.held;
}

}  // namespace

Mapping* openMapping(const std::string& name) {
    return openIfNamed(theMapping, name, "", Missing::mapping);
}

void closeMapping(Mapping* mapping) {
    release(mapping == &theMapping);
}

std::span<std::byte> mapView(Mapping* mapping) {
    require(mapping == &theMapping);
    if (standInPlatform.missing == Missing::view) {
        return {};
    }
    ++standInPlatform.held;
    return standInPlatform.block;
}

void unmapView(std::span<std::byte> view) {
    release(view.data() == standInPlatform.block.data());
}

Event* openEvent(const std::string& name) {
    return name.ends_with("_in") ? openIfNamed(theRequestEvent, name, "_in", Missing::requestEvent)
                                 : openIfNamed(theReplyEvent, name, "_out", Missing::replyEvent);
}

void closeEvent(Event* event) {
    release(event != nullptr);
}

void signalEvent(Event* event) {
    const Scope scope(Runs::host);
    require(event == &theRequestEvent);
    standInPlatform.onRequest();
}

WaitResult waitForEvent(Event* event, std::chrono::milliseconds timeout) {
    const Scope scope(Runs::host);
    require(event == &theReplyEvent);
    return standInPlatform.onWait(timeout);
}

Answer askRetryOrCancel(const char* caption, const char* text) {
    const Scope scope(Runs::host);
    return standInPlatform.onPrompt(caption, text);
}

File openFile(const char* name, const char* mode) {
    return File(std::fopen(name, mode));
}

void removeFile(const char* name) {
    std::remove(name);
}

}  // namespace kelbry::platform
