#pragma once

#include "gateway/scilab.h"

namespace kelbry {

inline constexpr int scilabErrorCode = 999;

/// Ends a call whose error has already been raised in Scilab. The frame catches it.
struct ErrorRaised {};

/// One call of a Scilab function, and the ways in which it can fail.
struct Call {
    const char* name;
    void* context;

    /// Raises an error in Scilab. The function's name is the format's first argument.
    void raise(const char* format, auto... values) const {
        Scierror(scilabErrorCode, format, name, values...);
    }

    /// Raises an error and ends the call.
    [[noreturn]] void refuse(const char* format, auto... values) const {
        raise(format, values...);
        throw ErrorRaised{};
    }

    /// Tells whether a call of Scilab's API succeeded, and raises its error if not.
    bool succeeded(SciErr result) const;

    /// Ends the call unless a call of Scilab's API succeeded.
    void require(SciErr result) const;
};

}  // namespace kelbry
