#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace kelbry::test {

/// An empty folder that is the current directory for as long as the object lives.
class ScratchFolder {
public:
    ScratchFolder() {
        remove_all(path_);
        create_directory(path_);
        current_path(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        current_path(former_, ignored);
        remove_all(path_, ignored);
    }

private:
    std::filesystem::path former_ = std::filesystem::current_path();
    std::filesystem::path path_ = former_ / ("scratch-" + std::to_string(getpid()));
};

}  // namespace kelbry::test
