/*
 * Turns the arguments of a Scilab call into C++ values, and ends the call with an error when one
 * does not fit. An Argument first looks up the address of its position, which the type tests and
 * value readers then pass to Scilab. The free functions build an Argument and choose the reader
 * for it. Reals stay in Scilab's storage, while strings are copied into the caller's buffer or
 * into phaseNames. readComposition compares with compoundCount, so vexoInit must have set that
 * first.
 */
#include "gateway/arguments.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "gateway/state.h"

namespace kelbry {
namespace {

std::int32_t roundToInteger(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // 2.5 gives 3 and -2.5 gives -2. The range is tested after rounding, because 2147483647.5
    // becomes 2147483648, which no longer fits.
    const double rounded = std::floor(value + 0.5);
    const bool fits = rounded >= Limits::min() && rounded <= Limits::max();  // False for NaN too.
    return fits ? static_cast<std::int32_t>(rounded) : Limits::min();
}

}  // namespace

Argument::Argument(const Call& call, int position) : call_(call), position_(position) {
    call.require(getVarAddressFromPosition(call.context, position, &address_));
    // Scilab counts `name = value` as an argument but gives it a null address, on which some of its
    // own queries crash. It moves such arguments to the end, so the position would tell nothing.
    if (address_ == nullptr) {
        call.refuse("%s: arguments cannot be passed by name\n");
    }
}

template <typename Element>
Matrix<Element> Argument::fetch(Getter<Element> getter) const {
    Shape shape{.hasPages = hasPages()};
    Element* elements = nullptr;
    call_.require(getter(call_.context, address_, &shape.rows, &shape.columns, &elements));
    return {shape, elements};
}

std::int32_t Argument::integer() const {
    int precision = 0;
    call_.require(getMatrixOfIntegerPrecision(call_.context, address_, &precision));
    switch (precision) {
    case SCI_INT8:
        // The 8-bit getter delivers plain char, which is unsigned on some platforms; without the
        // cast, -1 would become 255 there.
        return static_cast<std::int8_t>(scalarOf(fetch(getMatrixOfInteger8)));
    case SCI_INT16:
        return scalarOf(fetch(getMatrixOfInteger16));
    case SCI_INT32:
        return scalarOf(fetch(getMatrixOfInteger32));
    case SCI_INT64:
        // 4294967297 gives 1, as only the low 32 bits remain.
        return static_cast<std::int32_t>(scalarOf(fetch(getMatrixOfInteger64)));
    case SCI_UINT8:
        return scalarOf(fetch(getMatrixOfUnsignedInteger8));
    case SCI_UINT16:
        return scalarOf(fetch(getMatrixOfUnsignedInteger16));
    case SCI_UINT32:
        return static_cast<std::int32_t>(scalarOf(fetch(getMatrixOfUnsignedInteger32)));
    case SCI_UINT64:
        return static_cast<std::int32_t>(scalarOf(fetch(getMatrixOfUnsignedInteger64)));
    default:
        refuse("%s: unknown/unsupported integer precision input argument %d\n");
    }
}

const double& Argument::number() const {
    if (isComplex()) {
        refuse("%s: unexpected complex data for input argument %d; integer data expected\n");
    }
    // The reference points into Scilab's storage and not into the temporary Matrix, so it outlives
    // this statement.
    return scalarOf(fetch(getMatrixOfDouble));
}

std::int32_t Argument::boolean() const {
    const Matrix<int> matrix = fetch(getMatrixOfBoolean);
    if (!matrix.shape.isScalar()) {
        refuse("%s: expected scalar for argument %d\n");
    }
    return *matrix.elements;
}

Matrix<double> Argument::reals() const {
    int type = 0;
    call_.require(getVarType(call_.context, address_, &type));
    if (type != sci_matrix) {
        refuse("%s: unexpected data type for input argument %d\n");
    }
    if (isComplex()) {
        refuse("%s: unexpected complex data for input argument %d; real data expected\n");
    }
    return fetch(getMatrixOfDouble);
}

// Strings come in three queries: the shape, then the lengths, then the bytes with their NULs.
void Argument::queryStrings(Shape& shape, int* lengths, char** texts) const {
    call_.require(
        getMatrixOfString(call_.context, address_, &shape.rows, &shape.columns, lengths, texts));
}

Shape Argument::stringShape() const {
    Shape shape{.hasPages = hasPages()};
    // Null pointers for the lengths and the texts make Scilab report the shape alone.
    queryStrings(shape, nullptr, nullptr);
    return shape;
}

void Argument::string(std::string& buffer) const {
    Shape shape = stringShape();
    if (!shape.isScalar()) {
        refuse("%s: expected string for argument %d\n");
    }
    int length = 0;
    queryStrings(shape, &length, nullptr);
    // The length leaves out the closing NUL, for which std::string keeps a place of its own behind
    // the last character.
    buffer.resize(static_cast<std::size_t>(length));
    // An empty string is complete after the resize, so the query for the bytes is left out.
    if (length != 0) {
        char* text = buffer.data();
        queryStrings(shape, &length, &text);
    }
}

void Argument::strings(Shape shape, std::vector<std::string>& buffers, std::vector<int>& lengths,
                       std::vector<char*>& texts) const {
    // The shape must be that of a vector: 1 by 3 gives 3 strings, 4 by 1 gives 4.
    const auto count = static_cast<std::size_t>(shape.rows == 1 ? shape.columns : shape.rows);
    texts.resize(count);
    buffers.resize(count);
    lengths.resize(count);
    queryStrings(shape, lengths.data(), nullptr);
    // The list of buffers has its final size before a pointer is taken. Growing it later could
    // move short strings, and texts would then point to freed memory.
    for (std::size_t i = 0; i < count; ++i) {
        buffers[i].resize(static_cast<std::size_t>(lengths[i]));
        texts[i] = buffers[i].data();
    }
    queryStrings(shape, lengths.data(), texts.data());
}

std::int32_t readIntegerArgument(const Call& call) {
    const Argument argument(call, 1);
    if (argument.isInteger()) {
        return argument.integer();
    }
    if (!argument.isDouble()) {
        argument.refuse("%s: wrong type for input argument %d: an integer was expected\n");
    }
    return roundToInteger(argument.number());
}

const double& readRealArgument(const Call& call, int position) {
    const Argument argument(call, position);
    return argument.scalarOf(argument.reals());
}

Matrix<double> readRealMatrixArgument(const Call& call, int position) {
    const Argument argument(call, position);
    // An empty argument skips the type test and gets the shape 0 by 0 with null elements, so
    // callers must look at the shape before they read.
    return argument.isEmpty() ? Matrix<double>{} : argument.reals();
}

std::span<const double> readComposition(const Call& call, int position, const char* refusal) {
    const Matrix<double> matrix = readRealMatrixArgument(call, position);
    // An empty argument is refused here whatever the count, since 0 by 0 is no vector.
    if (!matrix.shape.isVectorOf(compoundCount)) {
        call.refuse(refusal, compoundCount, compoundCount == 1 ? ' ' : 's');
    }
    return {matrix.elements, static_cast<std::size_t>(compoundCount)};
}

void readStringArgument(const Call& call, int position, std::string& buffer) {
    const Argument argument(call, position);
    if (!argument.isString()) {
        argument.refuse("%s: wrong type for input argument %d: a string was expected\n");
    }
    argument.string(buffer);
}

void readStringVectorArgument(const Call& call) {
    const Argument argument(call, 2);
    if (argument.isEmpty()) {
        phaseNames.clear();
        return;
    }
    // Anything but strings gets the shape 0 by 0, so the one test below refuses both a wrong type
    // and a wrong shape.
    const Shape shape = argument.isString() ? argument.stringShape() : Shape{};
    if (!shape.isVector()) {
        argument.refuse("%s: wrong type for input argument %d: a string vector was expected\n");
    }
    std::vector<int> lengths;
    std::vector<char*> texts;
    argument.strings(shape, phaseNames, lengths, texts);
}

}  // namespace kelbry
