// Each of these creates output `number`, counted from 1, and hands it to the script. Scilab copies
// the data. If it cannot, its error is raised and the result is false; the call is not ended.
#pragma once

#include <cstdint>

#include "channel/reply.h"
#include "gateway/call.h"

namespace kelbry {

bool outputReals(const Call& call, int number, PackedMatrix matrix);
bool outputInteger(const Call& call, int number, std::int32_t value);
bool outputBoolean(const Call& call, int number, std::int32_t value);
bool outputString(const Call& call, int number, const char* text);

/// Creates a column of the strings in outputTexts.
bool outputStringColumn(const Call& call, int number);

}  // namespace kelbry
