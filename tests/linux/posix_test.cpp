// The real wait and the real prompt, which no case can reach without waiting a minute.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <semaphore.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/platform.h"

namespace kelbry::platform {
namespace {

using namespace std::chrono_literals;

class Redirection {
public:
    Redirection(int stream, int target) : stream_(stream), former_(dup(stream)) {
        dup2(target, stream);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        dup2(former_, stream_);
        close(former_);
    }

private:
    int stream_;
    int former_;
};

void type(int descriptor, std::string_view text) {
    ASSERT_EQ(write(descriptor, text.data(), text.size()), std::ssize(text));
}

std::string readSome(int descriptor) {
    std::array<char, 256> text{};
    EXPECT_GT(read(descriptor, text.data(), text.size() - 1), 0);
    return text.data();
}

TEST(Posix, WaitGoesOnAfterSignalsAndKeepsItsDeadline) {
    const std::string name = "kelbry-wait-" + std::to_string(getpid());
    sem_t* owned = sem_open(("/" + name).c_str(), O_CREAT, 0600, 0);
    Event* event = openEvent(name);
    sem_unlink(("/" + name).c_str());
    ASSERT_NE(event, nullptr);

    // Were the deadline renewed after each of these signals, the wait would never end.
    std::signal(SIGALRM, [](int) {});
    const itimerval often{{0, 5000}, {0, 5000}};
    setitimer(ITIMER_REAL, &often, nullptr);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(waitForEvent(event, 1100ms), WaitResult::timedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1100ms);
    const itimerval never{};
    setitimer(ITIMER_REAL, &never, nullptr);

    signalEvent(event);
    EXPECT_EQ(waitForEvent(event, 60s), WaitResult::signalled);
    closeEvent(event);
    sem_close(owned);
}

TEST(Posix, PromptReadsOneLineOfTheTerminal) {
    int keyboard = -1;
    int terminal = -1;
    ASSERT_EQ(openpty(&keyboard, &terminal, nullptr, nullptr, nullptr), 0);
    const Redirection input(STDIN_FILENO, terminal);
    for (const auto& [typed, answer] : {
             std::pair{"r\n", Answer::retry},
             std::pair{" Retry\n", Answer::retry},
             std::pair{"cancel or\n", Answer::cancel},
             std::pair{"\n", Answer::cancel},
             std::pair{"\x04", Answer::cancel},
         }) {
        type(keyboard, typed);
        testing::internal::CaptureStderr();
        EXPECT_EQ(askRetryOrCancel("Caption:", "Text."), answer) << typed;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "\nCaption: Text.\nRetry or Cancel? [r/C] ");
    }
}

TEST(Posix, PromptWithoutATerminalCancelsAndReadsNothing) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe2(ends.data(), O_NONBLOCK), 0);
    const Redirection input(STDIN_FILENO, ends[0]);
    type(ends[1], "r\n");
    EXPECT_EQ(askRetryOrCancel("Caption:", "Text."), Answer::cancel);
    EXPECT_EQ(readSome(ends[0]), "r\n");
}

}  // namespace
}  // namespace kelbry::platform
