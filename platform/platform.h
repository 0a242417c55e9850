// What the library needs of the operating system. The build links windows.cpp or posix.cpp.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace kelbry::platform {

// Named objects belong to the unit operation: they are opened and closed, never created or removed.
struct Mapping;
struct Event;

/// Opens a shared-memory object for reading and writing; null on failure.
Mapping* openMapping(const std::string& name);
void closeMapping(Mapping* mapping);

/// Maps the whole object; empty on failure. Windows rounds the size up to whole pages.
std::span<std::byte> mapView(Mapping* mapping);
void unmapView(std::span<std::byte> view);

/// Null on failure.
Event* openEvent(const std::string& name);
void closeEvent(Event* event);
void signalEvent(Event* event);

enum class WaitResult { signalled, timedOut, failed };
WaitResult waitForEvent(Event* event, std::chrono::milliseconds timeout);

/// Asks the user Retry or Cancel. A question that cannot be put counts as Cancel.
enum class Answer { retry, cancel };
Answer askRetryOrCancel(const char* caption, const char* text);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Null on failure.
File openFile(const char* name, const char* mode);
void removeFile(const char* name);

}  // namespace kelbry::platform
