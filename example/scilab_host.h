// The housekeeping of a unit operation on Linux. The tests and the benchmark use it too.
#pragma once

#include <semaphore.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kelbry::example {

/// Owns a temporary folder with an "ID" file and the channel that the file names, and runs Scilab
/// there. While it exists, Ctrl-C and its like end Scilab instead of this process, so that nothing
/// is left behind. There can be only one at a time.
class ScilabHost {
public:
    struct Outcome {
        /// Empty if the script ran to its end.
        std::string failure;
        std::string console;
    };

    /// Throws std::system_error if something cannot be created.
    ScilabHost(const std::string& channelName, std::size_t blockSize);

    const std::filesystem::path& folder() const { return folder_; }
    std::span<std::byte> block() const { return block_; }

    /// Loads the library, runs the code and calls `serve` for each request in the block.
    Outcome run(const std::string& code, const std::function<void()>& serve,
                std::chrono::seconds timeLimit = std::chrono::seconds(50));

private:
    /// Undoes, last first, as much as the constructor got done.
    struct Undo {
        std::vector<std::function<void()>> steps;

        Undo() = default;
        Undo(const Undo&) = delete;
        Undo& operator=(const Undo&) = delete;
        ~Undo();
    };

    void catchSignals();
    void createFolder();
    void createBlock(const std::string& name, std::size_t size);
    sem_t* createEvent(const std::string& name);
    pid_t startScilab() const;

    std::filesystem::path folder_;
    std::span<std::byte> block_;
    sem_t* requestEvent_ = nullptr;
    sem_t* replyEvent_ = nullptr;
    Undo undo_;
};

}  // namespace kelbry::example
