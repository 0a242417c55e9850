// What the gateway keeps from load to unload. The buffers are reused so that a call need not
// allocate, and nothing is locked, because Scilab makes one call at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "channel/channel.h"  // Its objects are constructed before these and destroyed after.

namespace kelbry {

/// Set by vexoInit and never negative. It sizes every composition, sent or received.
inline std::int32_t compoundCount = 0;

// The string arguments of the current call.
inline std::string textBuffer1;
inline std::string textBuffer2;
inline std::string textBuffer3;

/// The texts of a string output. They lie in the block or in phaseNames.
inline std::vector<const char*> outputTexts;

// The lines of the last report are in reportBuffers; Scilab copies them there by way of
// reportTexts and reportLengths.
inline std::vector<char*> reportTexts;
inline std::vector<std::string> reportBuffers;

/// Set by vexoInit. Replies name a phase by its place in this list, counted from 1.
inline std::vector<std::string> phaseNames;

inline std::vector<int> reportLengths;

}  // namespace kelbry
