// What is particular to real Scilab on Linux.
#include <gtest/gtest.h>

#include "example/scilab_host.h"
#include "example/scilab_string.h"
#include "tests/support/examples.h"
#include "tests/support/scripted_unit.h"

namespace kelbry::test {
namespace {

TEST(Linux, UlinkUnloadsAndAddinterStartsAfresh) {
    example::ScilabHost host(channelName(), 4096);
    ScriptedUnit unit(host.block(), host.folder());
    unit.expect(callOf("getNumberOfFeeds"));
    const auto [failure, console] = host.run(
        "exec(" + example::scilabString(KELBRY_RELOAD_SCRIPT) + ", -1);", [&] { unit.serve(); });
    EXPECT_EQ(failure, "") << console;
    EXPECT_FALSE(unit.expectsRequest());
}

TEST(Linux, BlockEndsAtItsExactSize) {
    const std::string noRoom = "request does not fit in the shared memory block";
    play({call("logMessage", "1234567890").sends(18, "1234567890"),
          call("logMessage", "12345678901").abandonsRequest().fails(noRoom),
          call("getParameter", "")
              .sends(4, "")
              .receives(0, 0)
              .fails("reply reaches past the end of the shared memory block")},
         {.blockSize = 15});
    play({call("getNumberOfFeeds").fails(noRoom)}, {.blockSize = 3});
}

}  // namespace
}  // namespace kelbry::test
