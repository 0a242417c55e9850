// What the script tells the library before anything else.
#include "gateway/arguments.h"
#include "gateway/functions.h"
#include "gateway/state.h"

namespace kelbry {

void vexoInit(const Call& call) {
    try {
        const std::int32_t count = readIntegerArgument(call);
        if (count < 0) {
            call.refuse("%s: the number of compounds must be from 0 to 2147483647\n");
        }
        compoundCount = count;
        readStringVectorArgument(call);
    } catch (...) {
        // Replies cannot be read with a count or names that are in doubt, so nothing more is asked.
        initErrorText = "Failed to initialize script DLL";
        throw;
    }
}

}  // namespace kelbry
