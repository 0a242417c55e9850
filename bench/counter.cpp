// Linked with the library's own objects and a private C++ runtime, so that every allocation that
// the library makes, and none of Scilab's, comes through here.
#include <cstddef>

#include "gateway/scilab.h"

namespace {

double allocations = 0;

int allocationCount(char* /*name*/, void* context) {
    createMatrixOfDouble(context, 1, 1, 1, &allocations);
    *assignOutputVariable(context, 1) = 1;
    return 0;
}

}  // namespace

extern "C" {

// The linker's --wrap gives these their names.
void* realMalloc(std::size_t size) asm("__real_malloc");
void* countedMalloc(std::size_t size) asm("__wrap_malloc");

void* countedMalloc(std::size_t size) {
    ++allocations;
    return realMalloc(size);
}

int Counter(const wchar_t* name) {
    addCStackFunction(name, allocationCount, L"Counter");
    return 1;
}
}
