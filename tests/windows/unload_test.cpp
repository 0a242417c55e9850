// Scilab may load and unload the library any number of times.
#include <gtest/gtest.h>
#include <malloc.h>
#include <windows.h>

#include "tests/support/examples.h"
#include "tests/support/rig.h"

namespace kelbry::test {
namespace {

DWORD firstFreeTlsIndex() {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

std::size_t heapInUse() {
    std::size_t bytes = 0;
    for (_HEAPINFO entry{}; _heapwalk(&entry) == _HEAPOK;) {
        bytes += entry._useflag == _USEDENTRY ? entry._size : 0;
    }
    return bytes;
}

TEST(Unloading, GivesBackWhatTheRuntimeTook) {
    forEachLibrary([](const Library& library) {
        const auto loadFailAndUnload = [&] {
            Rig(library).perform(callOf("getNumberOfFeeds").receives(1, "no").gives().raises("no"));
        };
        loadFailAndUnload();
        const DWORD index = firstFreeTlsIndex();
        const std::size_t heap = heapInUse();
        ASSERT_GT(heap, 0U);
        for (int cycle = 0; cycle < 10; ++cycle) {
            loadFailAndUnload();
        }
        EXPECT_EQ(firstFreeTlsIndex(), index);
        EXPECT_LT(heapInUse(), heap + 10000);  // Allows for the host's own buffers.
    });
}

}  // namespace
}  // namespace kelbry::test
