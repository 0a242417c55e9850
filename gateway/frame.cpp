#include "gateway/frame.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "channel/channel.h"
#include "channel/errors.h"

namespace kelbry {
namespace {

/// 1 for Scilab 6.0, which counts one output even in a call that assigns none, and 0 since.
/// This is the only difference between the variants of the library.
constexpr int fewestOutputs = KELBRY_FEWEST_OUTPUTS;

/// Scilab raises the error for a wrong count itself.
bool countsFit(const Function& function, const Call& call) {
    if (checkInputArgument(call.context, function.inputs, function.inputs) == 0) {
        return false;
    }
    return !function.mostOutputs ||
           checkOutputArgument(call.context, fewestOutputs,
                               std::max(*function.mostOutputs, fewestOutputs)) != 0;
}

void run(const Function& function, const Call& call) {
    if (!countsFit(function, call)) {
        return;
    }
    if (function.needs == Needs::channel && initErrorText != nullptr) {
        call.refuse("%s: %s\n", initErrorText);
    }
    function.body(call);
}

}  // namespace

int runInFrame(const Function& function, const Call& call) {
    try {
        run(function, call);
    } catch (const ErrorRaised&) {
        // Scilab has the error already.
    } catch (const ExchangeFailed&) {
        Scierror(scilabErrorCode, "%s\n", replyErrorText.c_str());
    } catch (const ChannelError& error) {
        call.raise("%s: %s\n", error.reason);
    } catch (const std::bad_alloc&) {
        call.raise("%s: %s\n", outOfMemoryText);
    } catch (const std::length_error&) {
        call.raise("%s: %s\n", outOfMemoryText);
    } catch (...) {
        call.raise("%s: internal error\n");
    }
    return 0;
}

}  // namespace kelbry
