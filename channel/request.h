#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kelbry {

enum class RequestCode : std::int32_t {
    getFeedProp = 1,
    setProduct = 2,
    setReport = 3,
    getParameter = 4,
    setParameter = 5,
    getCompoundConstant = 6,
    getTDependentProperty = 7,
    getPDependentProperty = 8,
    getSinglePhaseProperty = 9,
    getTwoPhaseProperty = 10,
    getPropertyUnitOfMeasure = 11,
    getUnitOperationName = 12,
    getNumberOfFeeds = 13,
    getNumberOfProducts = 14,
    getFeedEquilibrium = 15,
    getEquilibrium = 16,
    getEquilibriumProperty = 17,
    logMessage = 18,
};

/// Appends packed fields to the block. A field that does not fit throws ChannelError, and no byte
/// of it is written.
class RequestWriter {
public:
    /// Every text ends, with its NUL, within this many bytes from the start of the block.
    static constexpr std::size_t textBound = 2048;

    explicit RequestWriter(std::span<std::byte> block) : block_(block) {}

    RequestWriter& integer(std::int32_t value);
    /// By reference, because on 32 bits a trip through an x87 register alters a signalling NaN.
    RequestWriter& real(const double& value);
    RequestWriter& reals(std::span<const double> values);
    RequestWriter& text(const std::string& value);

private:
    RequestWriter& append(const void* bytes, std::size_t count);

    std::span<std::byte> block_;
    std::size_t offset_ = 0;
};

}  // namespace kelbry
