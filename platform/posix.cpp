// The block is the shared-memory object "/name" and an event is the named semaphore "/name".
#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/platform.h"

namespace kelbry::platform {

// Provides the platform functions with POSIX shared memory, named semaphores and the terminal. A
// Mapping is a heap object that owns a descriptor, from openMapping until closeMapping, and
// mapView needs it open. Event has no definition here: its pointer is a sem_t pointer under
// another type, which semaphoreOf turns back.
struct Mapping {
    int descriptor;
};

namespace {

sem_t* semaphoreOf(Event* event) {
    return reinterpret_cast<sem_t*>(event);
}

// Gives an absolute time, with the nanoseconds carried into the seconds because tv_nsec must stay
// below one second. At 5 s and 800,000,000 ns, a timeout of 500 ms gives 6 s and 300,000,000 ns.
timespec deadlineAfter(std::chrono::milliseconds timeout) {
    using std::chrono::nanoseconds;
    using std::chrono::seconds;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const nanoseconds deadline = seconds(now.tv_sec) + nanoseconds(now.tv_nsec) + timeout;
    return {.tv_sec = deadline / seconds(1), .tv_nsec = (deadline % seconds(1)).count()};
}

/// Consumes a line of the terminal and gives its first visible character, or NUL if it has none.
/// It reads byte by byte, because whatever follows the line is Scilab's.
char readInitial() {
    char initial = '\0';
    for (;;) {
        char typed = '\0';
        const ssize_t count = read(STDIN_FILENO, &typed, 1);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // End of input and a read error end the line too, and give whatever was found so far.
        if (count != 1 || typed == '\n' || typed == '\r') {
            return initial;
        }
        if (initial == '\0' && typed > ' ') {
            initial = typed;
        }
    }
}

}  // namespace

Mapping* openMapping(const std::string& name) {
    auto mapping = std::make_unique<Mapping>();
    // Without O_CREAT the object must already exist. On failure the unique_ptr frees the Mapping.
    mapping->descriptor = shm_open(("/" + name).c_str(), O_RDWR, 0);
    return mapping->descriptor < 0 ? nullptr : mapping.release();
}

void closeMapping(Mapping* mapping) {
    close(mapping->descriptor);
    delete mapping;
}

std::span<std::byte> mapView(Mapping* mapping) {
    struct stat status {};
    if (fstat(mapping->descriptor, &status) != 0) {
        return {};
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // An object of size zero makes mmap fail, so it too gives an empty span.
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, mapping->descriptor, 0);
    if (view == MAP_FAILED) {
        return {};
    }
    return {static_cast<std::byte*>(view), size};
}

void unmapView(std::span<std::byte> view) {
    munmap(view.data(), view.size());
}

Event* openEvent(const std::string& name) {
    // With no O_CREAT flag this opens only an existing semaphore.
    sem_t* semaphore = sem_open(("/" + name).c_str(), 0);
    return semaphore == SEM_FAILED ? nullptr : reinterpret_cast<Event*>(semaphore);
}

void closeEvent(Event* event) {
    sem_close(semaphoreOf(event));
}

void signalEvent(Event* event) {
    sem_post(semaphoreOf(event));
}

WaitResult waitForEvent(Event* event, std::chrono::milliseconds timeout) {
    const timespec deadline = deadlineAfter(timeout);
    // The deadline is absolute, so a wait resumed after a signal does not start the timeout again.
    // The clock must be the one deadlineAfter reads.
    while (sem_clockwait(semaphoreOf(event), CLOCK_MONOTONIC, &deadline) != 0) {
        if (errno != EINTR) {
            return errno == ETIMEDOUT ? WaitResult::timedOut : WaitResult::failed;
        }
    }
    return WaitResult::signalled;
}

Answer askRetryOrCancel(const char* caption, const char* text) {
    // Without a terminal on standard input nobody can answer.
    if (isatty(STDIN_FILENO) == 0) {
        return Answer::cancel;
    }
    dprintf(STDERR_FILENO, "\n%s %s\nRetry or Cancel? [r/C] ", caption, text);
    const char initial = readInitial();
    // An empty line or end of input gives NUL, which counts as Cancel, the default shown in the
    // prompt.
    return initial == 'r' || initial == 'R' ? Answer::retry : Answer::cancel;
}

File openFile(const char* name, const char* mode) {
    return File(std::fopen(name, mode));
}

void removeFile(const char* name) {
    unlink(name);
}

}  // namespace kelbry::platform
