#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelbry::test {

/// Points one of a loaded module's imports at another function of the same type.
template <typename Function>
void redirectImport(HMODULE module, std::string_view name, Function* replacement) {
    char* const base = reinterpret_cast<char*>(module);
    const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);

    for (; library->Name != 0; ++library) {
        const auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slot = reinterpret_cast<Function**>(base + library->FirstThunk);
        for (; entry->u1.AddressOfData != 0; ++entry, ++slot) {
            const auto* import =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + entry->u1.AddressOfData);
            if (name == reinterpret_cast<const char*>(import->Name)) {
                DWORD protection = 0;
                VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
                *slot = replacement;
                VirtualProtect(slot, sizeof *slot, protection, &protection);
                return;
            }
        }
    }
    throw std::runtime_error("the module does not import " + std::string(name));
}

}  // namespace kelbry::test
