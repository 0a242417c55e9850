/*
 * Runs one request at a time over the shared block. A caller starts with beginRequest, appends its
 * payload, then calls callUnitOperation, which signals, waits and checks the status.
 * requestOutstanding ties the calls together: while it is set, the block must not be written.
 */
#include "channel/exchange.h"

#include <chrono>

#include "channel/channel.h"
#include "channel/errors.h"

namespace kelbry {
namespace {

using platform::Answer;
using platform::WaitResult;

constexpr std::chrono::seconds replyTimeout{60};
constexpr std::int32_t statusSuccess = 0;

/// True from the announcement of a request until its reply has been signalled.
bool requestOutstanding = false;

[[noreturn]] void failExchange(const char* text) {
    replyErrorText = text;
    throw ExchangeFailed{};
}

}  // namespace

void reclaimBlock() {
    while (requestOutstanding) {
        switch (platform::waitForEvent(replyEvent, replyTimeout)) {
        case WaitResult::signalled:
            requestOutstanding = false;
            break;
        case WaitResult::timedOut:
            if (platform::askRetryOrCancel("Tobrane:", "Cape-Open interface is not responding.") !=
                Answer::retry) {
                // The throw leaves requestOutstanding set, so the next beginRequest waits for this
                // late reply before it writes.
                failExchange("Function call canceled on time-out");
            }
            break;
        case WaitResult::failed:
            throw ChannelError{"the wait for the unit operation failed"};
        }
    }
}

RequestWriter beginRequest(RequestCode code) {
    reclaimBlock();
    return RequestWriter(requestBlock).integer(static_cast<std::int32_t>(code));
}

ReplyReader callUnitOperation() {
    requestOutstanding = true;
    platform::signalEvent(requestEvent);
    reclaimBlock();

    ReplyReader reply(requestBlock);
    if (reply.integer() != statusSuccess) {
        // The text is copied out of the block, which the next request overwrites.
        failExchange(reply.text());
    }
    return reply;
}

}  // namespace kelbry
