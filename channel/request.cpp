/*
 * Packs a request's fields end to end, with no padding. offset_ is both the length so far and the
 * place of the next field, and append alone moves it.
 */
#include "channel/request.h"

#include <cstring>

#include "channel/errors.h"

namespace kelbry {

RequestWriter& RequestWriter::integer(std::int32_t value) {
    return append(&value, sizeof value);
}

RequestWriter& RequestWriter::real(const double& value) {
    return append(&value, sizeof value);
}

RequestWriter& RequestWriter::reals(std::span<const double> values) {
    return append(values.data(), values.size_bytes());
}

RequestWriter& RequestWriter::text(const std::string& value) {
    // The offset is tested first so that the subtraction cannot wrap. At offset 2040 a text of 7
    // characters fits with its NUL, and one of 8 throws.
    if (offset_ >= textBound || value.size() >= textBound - offset_) {
        throw ChannelError{"text does not fit in the first 2048 bytes of the request"};
    }
    return append(value.c_str(), value.size() + 1);
}

RequestWriter& RequestWriter::append(const void* bytes, std::size_t count) {
    const std::span<std::byte> room = block_.subspan(offset_);
    if (count > room.size()) {
        throw ChannelError{"request does not fit in the shared memory block"};
    }
    std::memcpy(room.data(), bytes, count);
    offset_ += count;
    return *this;
}

}  // namespace kelbry
