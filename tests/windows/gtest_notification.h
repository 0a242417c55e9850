// GoogleTest builds its Notification on std::mutex, which MinGW's Win32 runtime lacks, and lets a
// port supply its own. Only its ThreadWithParam waits for one, and no test here uses that.
#pragma once

#include <cstdlib>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

struct Notification {
    [[noreturn]] void WaitForNotification() { std::abort(); }
};

}  // namespace testing::internal
