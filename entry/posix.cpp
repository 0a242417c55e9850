#include "channel/channel.h"
#include "gateway/state.h"

namespace {

constexpr unsigned processDetach = 0;
constexpr unsigned processAttach = 1;

}  // namespace

extern "C" int DllMain(void* /*instance*/, unsigned reason, void* /*reserved*/) {
    if (reason == processAttach) {
        kelbry::attachChannel();
    } else if (reason == processDetach) {
        kelbry::detachChannel();
    }
    return 1;
}

namespace {

// The loader here knows nothing of DllMain. This object does its part, and because it is defined
// after the state objects, it is constructed after them and destroyed before them.
const struct Attachment {
    Attachment() noexcept { kelbry::attachChannel(); }
    ~Attachment() { kelbry::detachChannel(); }
} attachment;

}  // namespace
