#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kelbry {

/// Doubles as they lie in the block: column by column, and not necessarily aligned.
struct PackedMatrix {
    int rows;
    int columns;
    const std::byte* elements;
};

/// Takes packed fields from the block; texts and matrices are left in place, and stay valid until
/// the next request. A field that does not end within the block throws ChannelError. No count or
/// dimension may be negative.
class ReplyReader {
public:
    explicit ReplyReader(std::span<const std::byte> bytes) : unread_(bytes) {}

    std::int32_t integer();
    /// Takes `count` integers at once, and gives a reader of just those.
    ReplyReader integers(int count);
    PackedMatrix reals(int rows, int columns);
    const char* text();
    /// Replaces the content of `list`, which grows only if the block can hold that many texts.
    void texts(int count, std::vector<const char*>& list);

private:
    void require(std::uint64_t count, std::size_t width) const;
    std::span<const std::byte> take(std::uint64_t count, std::size_t width);

    std::span<const std::byte> unread_;
};

}  // namespace kelbry
