#pragma once

#include <optional>

#include "gateway/call.h"

namespace kelbry {

enum class Needs { channel, nothing };

/// A Scilab function: its own work, and what the frame checks beforehand.
struct Function {
    const wchar_t* name;
    void (*body)(const Call&);
    int inputs;
    /// Empty if only the reply tells, in which case the body checks.
    std::optional<int> mostOutputs;
    Needs needs = Needs::channel;
};

/// Checks the argument counts and the initialisation error, runs the body and turns whatever it
/// throws into a Scilab error. The result, for Scilab, is always 0.
int runInFrame(const Function& function, const Call& call);

}  // namespace kelbry
