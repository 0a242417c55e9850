// Readers of Scilab arguments. One that cannot deliver raises a single error and ends the call.
//
// Reals are given as references into Scilab's own storage, valid throughout the call. Keep them so:
// on 32 bits a double that is returned by value passes through an x87 register, which alters a
// signalling NaN.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gateway/call.h"

namespace kelbry {

struct Shape {
    int rows = 0;
    int columns = 0;
    /// The getters show only the first page of a hypermatrix. To take that for the whole argument
    /// would drop the rest in silence, so a hypermatrix is neither a vector nor a scalar.
    bool hasPages = false;

    bool isVector() const { return !hasPages && (rows == 1 || columns == 1); }
    bool isVectorOf(int length) const { return isVector() && rows * columns == length; }
    bool isScalar() const { return isVectorOf(1); }
};

template <typename Element>
struct Matrix {
    Shape shape;
    const Element* elements = nullptr;
};

/// One argument, for the readers below and for the functions that read one in a way of their own.
/// Whoever asks for a value has tested the type.
class Argument {
public:
    Argument(const Call& call, int position);

    bool isEmpty() const { return isEmptyMatrix(call_.context, address_) != 0; }
    bool isInteger() const { return isIntegerType(call_.context, address_) != 0; }
    bool isDouble() const { return isDoubleType(call_.context, address_) != 0; }
    bool isString() const { return isStringType(call_.context, address_) != 0; }
    bool isBoolean() const { return isBooleanType(call_.context, address_) != 0; }

    /// A scalar of any integer type; of a wider one, the low 32 bits.
    std::int32_t integer() const;
    /// A real scalar in a place that also takes an integer, which is what its messages ask for.
    const double& number() const;
    std::int32_t boolean() const;
    void string(std::string& buffer) const;

    /// A real matrix of any shape. This one tests the type itself.
    Matrix<double> reals() const;

    template <typename Element>
    const Element& scalarOf(const Matrix<Element>& matrix) const {
        if (!matrix.shape.isScalar()) {
            refuse("%s: expected a scalar for input argument %d\n");
        }
        return *matrix.elements;
    }

    Shape stringShape() const;
    /// Copies a string vector into `buffers`. The other two lists are scratch space for Scilab.
    void strings(Shape shape, std::vector<std::string>& buffers, std::vector<int>& lengths,
                 std::vector<char*>& texts) const;

    /// The format takes the function's name and the argument's position.
    [[noreturn]] void refuse(const char* format) const { call_.refuse(format, position_); }

private:
    template <typename Element>
    using Getter = SciErr (*)(void*, int*, int*, int*, Element**);

    template <typename Element>
    Matrix<Element> fetch(Getter<Element> getter) const;
    void queryStrings(Shape& shape, int* lengths, char** texts) const;
    bool isComplex() const { return isVarComplex(call_.context, address_) != 0; }
    bool hasPages() const { return isHypermatType(call_.context, address_) != 0; }

    Call call_;
    int position_;
    int* address_ = nullptr;
};

/// Reads argument 1. A real is rounded, halves upward; one that no int32 holds gives the lowest.
std::int32_t readIntegerArgument(const Call& call);

const double& readRealArgument(const Call& call, int position);

Matrix<double> readRealMatrixArgument(const Call& call, int position);

/// Reads a row or a column with one value per compound. The format for any other shape takes the
/// function's name and, if it wishes, the compound count and the plural ending of "element".
std::span<const double> readComposition(const Call& call, int position, const char* refusal);

void readStringArgument(const Call& call, int position, std::string& buffer);

/// Reads argument 2, a string vector or the empty matrix, into phaseNames.
void readStringVectorArgument(const Call& call);

}  // namespace kelbry
