// A Mapping* or an Event* is the kernel handle itself.
#include <windows.h>

#include "platform/platform.h"

namespace kelbry::platform {
namespace {

// Provides the platform functions with Win32 file mappings, events and a message box. Handles are
// void pointers, so a cast is all that turns one into a Mapping or Event pointer, and CloseHandle
// ends both. The same access rights serve to open the mapping and to map its view, which must
// agree.
constexpr DWORD readAndWrite = FILE_MAP_READ | FILE_MAP_WRITE;

}  // namespace

Mapping* openMapping(const std::string& name) {
    return static_cast<Mapping*>(OpenFileMappingA(readAndWrite, FALSE, name.c_str()));
}

void closeMapping(Mapping* mapping) {
    CloseHandle(mapping);
}

std::span<std::byte> mapView(Mapping* mapping) {
    // The zero offset and zero length map the object from its start to its end.
    void* view = MapViewOfFile(mapping, readAndWrite, 0, 0, 0);
    if (view == nullptr) {
        return {};
    }
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(view, &region, sizeof region) == 0) {
        // The caller would get only an empty span and could not unmap the view, so it is released
        // here.
        UnmapViewOfFile(view);
        return {};
    }
    return {static_cast<std::byte*>(view), region.RegionSize};
}

void unmapView(std::span<std::byte> view) {
    UnmapViewOfFile(view.data());
}

Event* openEvent(const std::string& name) {
    return static_cast<Event*>(OpenEventA(EVENT_ALL_ACCESS, FALSE, name.c_str()));
}

void closeEvent(Event* event) {
    CloseHandle(event);
}

void signalEvent(Event* event) {
    SetEvent(event);
}

WaitResult waitForEvent(Event* event, std::chrono::milliseconds timeout) {
    switch (WaitForSingleObject(event, static_cast<DWORD>(timeout.count()))) {
    case WAIT_OBJECT_0:
        return WaitResult::signalled;
    case WAIT_TIMEOUT:
        return WaitResult::timedOut;
    default:
        return WaitResult::failed;
    }
}

Answer askRetryOrCancel(const char* caption, const char* text) {
    const int button = MessageBoxA(nullptr, text, caption, MB_RETRYCANCEL | MB_ICONERROR);
    // MessageBoxA returns 0 when it cannot show the box, which falls to Cancel.
    return button == IDRETRY ? Answer::retry : Answer::cancel;
}

File openFile(const char* name, const char* mode) {
    std::FILE* file = nullptr;
    return File(fopen_s(&file, name, mode) == 0 ? file : nullptr);
}

void removeFile(const char* name) {
    DeleteFileA(name);
}

}  // namespace kelbry::platform
