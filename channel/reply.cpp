/*
 * Reads a reply from front to back. The getters go through take, which checks the length and drops
 * the bytes from unread_, so they must be called in the order in which the fields lie. Integers
 * are copied out, while texts and matrices are pointers into the block.
 */
#include "channel/reply.h"

#include <algorithm>
#include <cstring>

#include "channel/errors.h"

namespace kelbry {

std::int32_t ReplyReader::integer() {
    std::int32_t value = 0;
    std::memcpy(&value, take(1, sizeof value).data(), sizeof value);
    return value;
}

ReplyReader ReplyReader::integers(int count) {
    return ReplyReader(take(static_cast<std::uint64_t>(count), sizeof(std::int32_t)));
}

PackedMatrix ReplyReader::reals(int rows, int columns) {
    // Multiplied in 64 bits: 65536 by 65536 would overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{rows} * columns);
    return {rows, columns, take(count, sizeof(double)).data()};
}

const char* ReplyReader::text() {
    const auto terminator = std::find(unread_.begin(), unread_.end(), std::byte{0});
    if (terminator == unread_.end()) {
        throw ChannelError{"text in the reply does not end within the shared memory block"};
    }
    const auto length = static_cast<std::size_t>(terminator - unread_.begin());
    // The NUL is taken too, so "ab" uses three bytes and the next field starts after it.
    return reinterpret_cast<const char*>(take(length + 1, 1).data());
}

void ReplyReader::texts(int count, std::vector<const char*>& list) {
    const auto size = static_cast<std::size_t>(count);
    require(size, 1);  // Even an empty text takes a byte.
    list.resize(size);
    for (const char*& entry : list) {
        entry = text();
    }
}

// With 20 bytes unread and a width of 8, two fit and three throw.
void ReplyReader::require(std::uint64_t count, std::size_t width) const {
    // A division, because count * width can overflow even 64 bits.
    if (count > unread_.size() / width) {
        throw ChannelError{"reply reaches past the end of the shared memory block"};
    }
}

std::span<const std::byte> ReplyReader::take(std::uint64_t count, std::size_t width) {
    require(count, width);
    const auto field = unread_.first(static_cast<std::size_t>(count) * width);
    unread_ = unread_.subspan(field.size());
    return field;
}

}  // namespace kelbry
