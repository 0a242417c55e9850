#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <span>
#include <string>

#include "tests/support/step.h"

namespace kelbry::test {

/// Unique to this process. Its blanks and its DEL are all part of the name.
std::string channelName();

/// Writes the "ID" file, and whatever else the setting puts into the folder.
void furnish(const std::filesystem::path& folder, const Setting& setting);

/// A unit operation that knows which requests to expect. It compares the whole block, so it also
/// notices a byte that is written beyond a request.
class ScriptedUnit {
public:
    ScriptedUnit(std::span<std::byte> block, std::filesystem::path folder);

    void expect(const Step& step);
    /// Checks the request in the block and the report file, and writes the reply.
    void serve();
    /// Stops expecting requests, and allows for a half-written one.
    void forget();

    bool expectsRequest() const { return !expected_.empty(); }
    /// Checks that nothing was written since the last reply, unless a step said that it would be.
    void checkBlockAtRest() const;

private:
    void checkBlock(const Bytes& request, bool restIsKnown) const;
    void writeReply(const Bytes& reply);

    std::span<std::byte> block_;
    std::filesystem::path folder_;
    /// In these, touchesBlock tells whether a request was abandoned before this one.
    std::deque<Step> expected_;
    bool abandoned_ = false;
    Bytes lastReply_;
};

}  // namespace kelbry::test
