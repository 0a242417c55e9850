// One request and its reply. All of this needs an open channel, and throws what errors.h declares.
#pragma once

#include "channel/reply.h"
#include "channel/request.h"

namespace kelbry {

/// The block is the unit operation's from a request until its reply, even if the user cancelled in
/// between. Waits for that reply, if one is owed.
void reclaimBlock();

/// Reclaims the block and writes the code; the caller appends the payload.
RequestWriter beginRequest(RequestCode code);

/// Announces the request in the block, waits for the reply and gives a reader of its results.
ReplyReader callUnitOperation();

}  // namespace kelbry
