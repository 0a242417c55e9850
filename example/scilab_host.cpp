/*
 * Sets up the files, shared block and semaphores of a channel, starts Scilab on a generated script
 * and serves its requests until a signal says to stop. The constructor's steps add their reversal
 * to undo_ as they succeed, and it also runs if a later step throws. The end of Scilab, the time
 * limit and an interruption all arrive as signals: onSignal records the first and posts the
 * request event, so the loop in run has a single place to wait.
 */
#include "example/scilab_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "example/scilab_string.h"

namespace kelbry::example {
namespace {

constexpr mode_t ownerOnly = 0600;
constexpr const char* scriptFile = "run.sce";
constexpr const char* consoleFile = "console.txt";

// The serving loop sleeps on the request event, so a signal that should end it posts that event.
std::atomic<int> caughtSignal = 0;
std::atomic<sem_t*> eventToWake = nullptr;

void onSignal(int signal) {
    int none = 0;
    // Keeps the first signal only. After a SIGALRM, killing Scilab raises SIGCHLD as well, and the
    // timeout must remain the reported cause.
    caughtSignal.compare_exchange_strong(none, signal);
    if (sem_t* event = eventToWake) {
        sem_post(event);
    }
}

void require(bool succeeded, const std::string& action) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), "cannot " + action);
    }
}

/// Ends Scilab, if it still runs, with all that it started, and gives its wait status.
int stopScilab(pid_t scilab) {
    // Cancelled so that no late SIGALRM strikes once the former handlers are back.
    alarm(0);
    kill(-scilab, SIGKILL);
    int status = 0;
    // If Scilab had already ended, it was not yet reaped, so this still gives its own status and
    // not that of the kill.
    waitpid(scilab, &status, 0);
    return status;
}

std::string describeFailure(int signal, int status) {
    if (signal == SIGALRM) {
        return "Scilab did not finish in time";
    }
    // SIGCHLD means that Scilab ended before this process stopped it, so just then does its status
    // tell the outcome.
    if (signal != SIGCHLD) {
        return "interrupted";
    }
    if (WIFSIGNALED(status)) {
        return "Scilab died of signal " + std::to_string(WTERMSIG(status));
    }
    if (WEXITSTATUS(status) != 0) {
        return "Scilab ended with status " + std::to_string(WEXITSTATUS(status));
    }
    return "";
}

}  // namespace

ScilabHost::Undo::~Undo() {
    for (; !steps.empty(); steps.pop_back()) {
        steps.back()();
    }
}

ScilabHost::ScilabHost(const std::string& channelName, std::size_t blockSize) {
    catchSignals();
    createFolder();
    createBlock("/" + channelName, blockSize);
    requestEvent_ = createEvent("/" + channelName + "_in");
    replyEvent_ = createEvent("/" + channelName + "_out");
    // From here on a signal can wake the loop. One caught earlier needs no post, since run tests
    // caughtSignal before it first waits.
    eventToWake = requestEvent_;
    undo_.steps.emplace_back([] { eventToWake = nullptr; });
    require((std::ofstream(folder_ / "ID") << channelName << std::flush).good(), "write ID");
}

void ScilabHost::catchSignals() {
    // Reset here alone, so each run needs a new host.
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = onSignal;
    // SA_RESTART lets sem_wait resume after the handler, so the post in onSignal is what wakes the
    // loop. SA_NOCLDSTOP keeps a merely suspended Scilab from passing for an ended one.
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGCHLD}) {
        struct sigaction former {};
        sigaction(signal, &action, &former);
        undo_.steps.emplace_back([=] { sigaction(signal, &former, nullptr); });
    }
}

void ScilabHost::createFolder() {
    std::string path = std::filesystem::absolute(std::filesystem::temp_directory_path());
    path += "/kelbry-XXXXXX";
    require(mkdtemp(path.data()) != nullptr, "create a temporary folder");
    folder_ = path;
    undo_.steps.emplace_back([path] {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    });
}

void ScilabHost::createBlock(const std::string& name, std::size_t size) {
    const int descriptor = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, ownerOnly);
    require(descriptor >= 0, "create " + name);
    // Registered before the size and the mapping are tried, so that a failure there still removes
    // the name.
    undo_.steps.emplace_back([=] {
        close(descriptor);
        shm_unlink(name.c_str());
    });
    require(ftruncate(descriptor, static_cast<off_t>(size)) == 0, "size " + name);
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    require(view != MAP_FAILED, "map " + name);
    undo_.steps.emplace_back([=] { munmap(view, size); });
    block_ = {static_cast<std::byte*>(view), size};
}

sem_t* ScilabHost::createEvent(const std::string& name) {
    sem_t* event = sem_open(name.c_str(), O_CREAT | O_EXCL, ownerOnly, 0);
    require(event != SEM_FAILED, "create " + name);
    undo_.steps.emplace_back([=] {
        sem_close(event);
        sem_unlink(name.c_str());
    });
    return event;
}

pid_t ScilabHost::startScilab() const {
    // Scilab's own temporary files and settings go into the folder too.
    const std::string temporaryFiles = "TMPDIR=" + folder_.string();
    const auto command = std::to_array<const char*>(
        {"env", temporaryFiles.c_str(), "scilab-cli", "-nb", "-nouserstartup", "-nocolor",
         "-scihome", folder_.c_str(), "-quit", "-f", scriptFile, nullptr});

    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    // The actions run in the order added, so the console file below is created in the folder.
    posix_spawn_file_actions_addchdir_np(&files, folder_.c_str());
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, consoleFile, O_WRONLY | O_CREAT,
                                     ownerOnly);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A process group of its own, because scilab-cli is a shell script around the real process.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    // The new session makes the child lead a group numbered by its own pid, which kill(-scilab) in
    // stopScilab relies on.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t scilab = 0;
    const int error = posix_spawnp(&scilab, command[0], &files, &attributes,
                                   const_cast<char* const*>(command.data()), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error and need not set errno, which require reads.
    errno = error;
    require(error == 0, "start Scilab");
    return scilab;
}

ScilabHost::Outcome ScilabHost::run(const std::string& code, const std::function<void()>& serve,
                                    std::chrono::seconds timeLimit) {
    std::ofstream script(folder_ / scriptFile);
    script << "ilib_verbose(0);\n"
           << "kelbryLibrary = " << scilabString(KELBRY_LIBRARY) << ";\n"
           << "kelbryLoader = " << scilabString(KELBRY_LOADER) << ";\n"
           << "exec(kelbryLoader, -1);\n"
           << code << std::endl;
    require(script.good(), "write the script");

    const pid_t scilab = startScilab();
    alarm(static_cast<unsigned>(timeLimit.count()));
    try {
        while (caughtSignal == 0) {
            // Tested again, because the post may have come from onSignal with no request in the
            // block.
            if (sem_wait(requestEvent_) == 0 && caughtSignal == 0) {
                serve();
                sem_post(replyEvent_);
            }
        }
    } catch (...) {
        // An exception from serve must not leave Scilab running and waiting for a reply.
        stopScilab(scilab);
        throw;
    }
    const int status = stopScilab(scilab);

    std::ostringstream console;
    console << std::ifstream(folder_ / consoleFile).rdbuf();
    return {describeFailure(caughtSignal, status), console.str()};
}

}  // namespace kelbry::example
